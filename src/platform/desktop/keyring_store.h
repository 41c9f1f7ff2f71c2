// Texts kept in the desktop's keyring, and nowhere else. The event thread never waits for the keyring.
#pragma once

#include "platform/stores.h"

#include <QObject>

#include <future>

namespace orvanto {

class KeyringStore final : public ProtectedStore {
public:
    // Gives a write that is still under way a moment to finish. Handlers that have not run by now never do.
    ~KeyringStore() override;

    void read(const QString& key, Handler handler) override;
    void write(const QString& key, const QString& value) override;
    void remove(const QString& key) override;

private:
    // Parent of a watcher for each read whose handler has not run.
    QObject pending_;
    std::future<void> last_change_; // jobs run in order, so the earlier ones have ended when this one has
};

} // namespace orvanto
