/*
 * Runs a private dbus-daemon and answers the Secret Service calls on it from a map of items keyed
 * by object path. The constructor registers the D-Bus types, starts the daemon, waits for it to
 * speak, and then claims the service name. From then on calls arrive in handleMessage, which picks
 * a helper by member name and sends what it returns. create_item fills the map that search_items
 * and get_secrets read, and a Delete erases from it.
 */
#include "tests/platform/desktop/stand_in_keyring.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>

#include <algorithm>
#include <csignal>
#include <stdexcept>

#include <sys/prctl.h>

namespace orvanto {
namespace {

constexpr auto service_name = "org.freedesktop.secrets";
constexpr auto connection_name = "stand-in keyring";
const QString root = "/org/freedesktop/secrets";
const QString default_collection = root + "/aliases/default";
// The path "/" in a reply tells the caller that there is no prompt to wait for.
const QString no_prompt = "/";

// How the keyring service hands a secret over a session without encryption.
struct Secret {
    QDBusObjectPath session;
    QByteArray parameters;
    QByteArray value;
    QString content_type;
};

// Field order is the wire format: Qt derives the signature (oayays) from this operator, and the
// one below must read in the same order.
QDBusArgument& operator<<(QDBusArgument& argument, const Secret& secret)
{
    argument.beginStructure();
    argument << secret.session << secret.parameters << secret.value << secret.content_type;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, Secret& secret)
{
    argument.beginStructure();
    argument >> secret.session >> secret.parameters >> secret.value >> secret.content_type;
    argument.endStructure();
    return argument;
}

using Secrets = QMap<QDBusObjectPath, Secret>;
using Paths = QList<QDBusObjectPath>;
using Attributes = QMap<QString, QString>;

// Sends object paths (ao) where a bare QStringList would go out as strings (as). An empty list
// still carries its type.
QVariant paths(const QStringList& list)
{
    Paths paths;
    for (const QString& path : list)
        paths.append(QDBusObjectPath(path));
    return QVariant::fromValue(paths);
}

} // namespace

StandInKeyring::StandInKeyring()
{
    // Both types must be known before a message carries them, Secret first, since the map's
    // signature contains its own.
    qDBusRegisterMetaType<Secret>();
    qDBusRegisterMetaType<Secrets>();

    address_ = "unix:path=" + directory_.filePath("bus").toUtf8();
    // However the test process ends, the bus ends with it.
    bus_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    // With --nofork the daemon stays this QProcess's own child, which the death signal needs. The
    // address it prints is the sign of life awaited next.
    bus_.start("dbus-daemon", {"--session", "--nofork", "--print-address", "--address=" + QString(address_)});
    if (!bus_.waitForReadyRead(10'000))
        throw std::runtime_error("no session bus: " + bus_.errorString().toStdString());

    QDBusConnection connection = QDBusConnection::connectToBus(QString(address_), connection_name);
    // SubPath brings calls on the paths below the root here too, such as a Delete on an item.
    if (!connection.registerService(service_name) ||
        !connection.registerVirtualObject(root, this, QDBusConnection::SubPath))
        throw std::runtime_error("cannot serve on the bus: " + connection.lastError().message().toStdString());
}

StandInKeyring& StandInKeyring::of_this_process()
{
    // Never deleted, so no destructor stops the bus during exit. If the constructor throws, the
    // next call tries again.
    static auto* const keyring = new StandInKeyring;
    return *keyring;
}

QString StandInKeyring::introspect(const QString&) const
{
    return {};
}

// Returning false leaves the call to Qt, which answers it with an error.
bool StandInKeyring::handleMessage(const QDBusMessage& message, const QDBusConnection& connection)
{
    const QString member = message.member();
    QVariantList reply;
    if (member == "GetAll" && message.path() == root) {
        reply = {QVariantMap{{"Collections", paths({default_collection})}}};
    } else if (member == "OpenSession") {
        // The library asks for an encrypted session first, and takes a plain one when that is refused.
        if (message.arguments().value(0).toString() != "plain")
            return connection.send(message.createErrorReply("org.freedesktop.DBus.Error.NotSupported", "plain only"));
        reply = {QVariant::fromValue(QDBusVariant(QString())), QVariant::fromValue(QDBusObjectPath(root + "/session"))};
    } else if (member == "CreateItem") {
        reply = create_item(message);
    } else if (member == "SearchItems") {
        reply = search_items(message);
    } else if (member == "GetSecrets") {
        reply = get_secrets(message);
    } else if (member == "Delete" && items_.erase(message.path()) > 0) {
        // The condition has already erased the item. For an unknown path it erases nothing, and
        // the call goes unhandled.
        reply = {QVariant::fromValue(QDBusObjectPath(no_prompt))};
    } else {
        return false;
    }
    return connection.send(message.createReply(reply));
}

// An item with the same attributes is replaced when the call asks so, as the library's always does.
QVariantList StandInKeyring::create_item(const QDBusMessage& message)
{
    const auto properties = qdbus_cast<QVariantMap>(message.arguments().value(0));
    const auto attributes = qdbus_cast<Attributes>(properties.value("org.freedesktop.Secret.Item.Attributes"));
    const auto secret = qdbus_cast<Secret>(message.arguments().value(1));
    const bool replaces = message.arguments().value(2).toBool();

    QString path;
    // The search runs on to the end, so of several matches the last in path order is replaced.
    for (const auto& [item_path, item] : items_) {
        if (replaces && item.attributes == attributes)
            path = item_path;
    }
    if (path.isEmpty())
        path = root + "/collection/login/" + QString::number(++items_made_);
    // A replaced item keeps its path. New ones count up from 1, and a deleted item's number is not
    // used again.
    items_[path] = {attributes, secret.value};
    return {QVariant::fromValue(QDBusObjectPath(path)), QVariant::fromValue(QDBusObjectPath(no_prompt))};
}

// Every item is unlocked.
QVariantList StandInKeyring::search_items(const QDBusMessage& message) const
{
    const auto wanted = qdbus_cast<Attributes>(message.arguments().value(0));
    QStringList found;
    for (const auto& [path, item] : items_) {
        const Attributes& attributes = item.attributes;
        // Item attributes beyond those wanted do not matter: a search for a=1 finds an item with
        // a=1 and b=2. An empty search finds every item.
        if (std::ranges::all_of(wanted.keys(),
                                [&](const QString& key) { return attributes.value(key) == wanted[key]; }))
            found.append(path);
    }
    return {paths(found), paths({})};
}

QVariantList StandInKeyring::get_secrets(const QDBusMessage& message) const
{
    const auto session = qdbus_cast<QDBusObjectPath>(message.arguments().value(1));
    Secrets secrets;
    for (const QDBusObjectPath& path : qdbus_cast<Paths>(message.arguments().value(0))) {
        // A path without an item is left out of the reply and does not fail the call.
        if (const auto item = items_.find(path.path()); item != items_.end())
            secrets[path] = {session, {}, item->second.secret, "text/plain"};
    }
    return {QVariant::fromValue(secrets)};
}

} // namespace orvanto
