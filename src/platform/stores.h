// What the app keeps between runs: named stores of text, and one password.
#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace orvanto {

class LocalStores {
public:
    virtual ~LocalStores() = default;

    virtual std::optional<QString> read(const QString& store, const QString& key) = 0;
    virtual void write(const QString& store, const QString& key, const QString& value) = 0;
    virtual void remove(const QString& store, const QString& key) = 0;
    // Puts the store's changes on disk now. Without it they get there when the app ends.
    virtual void flush(const QString& store) = 0;
};

// Where there is no protected place for the password, it is simply not remembered.
class ProtectedStore {
public:
    using Handler = std::function<void(const std::optional<QString>&)>;

    virtual ~ProtectedStore() = default;

    // `handler` runs on the event thread, never from within this call, and possibly much later.
    virtual void read_password(Handler handler) = 0;
    // Writes end in the order in which they were made. `ended` runs on the event thread once this one has ended,
    // whether or not the password was kept, and possibly much later; if the store ends first, it never runs.
    virtual void write_password(const QString& password, std::function<void()> ended) = 0;
};

} // namespace orvanto
