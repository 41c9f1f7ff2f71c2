/*
 * Gives back the identifier kept in the local store or, where none counts as kept, draws a new
 * one, writes it and flushes it at once.
 */
#include "session/device_identifier.h"

#include <string_view>

namespace orvanto {

namespace {

constexpr auto store = "orvantolastlogin";
constexpr auto exists_key = "orvantoremember";
constexpr auto identifier_key = "store_id";

QString make_identifier(System& system)
{
    constexpr std::string_view letters = "aqwertyuiopsdfghjklzxcvbnm";
    // Cuts a random fraction down to an index: 0.5 of the 26 letters gives 13, the letter f. The
    // fraction must stay below 1, or the index would pass the last letter.
    const auto draw = [&](std::size_t count) {
        return static_cast<std::size_t>(system.random() * static_cast<double>(count));
    };
    QString identifier;
    identifier += letters[draw(letters.size())];
    identifier += QString::number(system.epoch_ms());
    identifier += letters[draw(letters.size())];
    identifier += QString::number(draw(1000));
    return identifier;
}

} // namespace

QString device_identifier(LocalStores& stores, System& system)
{
    const std::optional<QString> stored = stores.read(store, identifier_key);
    // An identifier without the text "true" beside it counts as none and is replaced.
    if (stored && stores.read(store, exists_key) == "true")
        return *stored;

    QString identifier = make_identifier(system);
    stores.write(store, exists_key, "true");
    stores.write(store, identifier_key, identifier);
    stores.flush(store);
    return identifier;
}

} // namespace orvanto
