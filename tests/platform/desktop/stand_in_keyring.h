// A keyring service of our own on a session bus of our own. It answers, as the desktop's keyring service does, the few
// calls that the keyring library makes to keep, find and remove a text, and holds its items in memory.
#pragma once

#include <QDBusConnection>
#include <QDBusVirtualObject>
#include <QProcess>
#include <QTemporaryDir>

#include <map>

namespace orvanto {

class StandInKeyring : public QDBusVirtualObject {
public:
    // Started the first time, and then serving on the event thread. The keyring library holds on to the first session
    // bus that it reaches and ends the process when that bus closes, so the stand-in and its bus last as long as the
    // process. Throws if it cannot be started.
    static StandInKeyring& of_this_process();

    QByteArray bus_address() const { return address_; }
    int item_count() const { return static_cast<int>(items_.size()); }

    QString introspect(const QString& path) const override;
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;

private:
    StandInKeyring();

    struct Item {
        QMap<QString, QString> attributes;
        QByteArray secret;
    };

    QVariantList create_item(const QDBusMessage& message);
    QVariantList search_items(const QDBusMessage& message) const;
    QVariantList get_secrets(const QDBusMessage& message) const;

    QTemporaryDir directory_;
    QProcess bus_;
    QByteArray address_;
    std::map<QString, Item> items_; // by path
    int items_made_ = 0;
};

} // namespace orvanto
