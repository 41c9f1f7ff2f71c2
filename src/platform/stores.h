// What the app keeps between runs: named stores of text, and a protected one for the password.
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

// Texts kept where only this user can read them, each under a key of its own. Where there is no such place, nothing is
// kept. A write or a removal may fail, or end much later, after the app has ended, or never, and no one hears when it
// does: what is kept must make sense whichever of them were kept.
class ProtectedStore {
public:
    using Handler = std::function<void(const std::optional<QString>&)>;

    virtual ~ProtectedStore() = default;

    // `handler` runs on the event thread, never from within this call, and possibly much later. It is given nothing
    // where nothing is kept under `key` or it cannot be read.
    virtual void read(const QString& key, Handler handler) = 0;
    virtual void write(const QString& key, const QString& value) = 0;
    virtual void remove(const QString& key) = 0;
};

} // namespace orvanto
