#include "platform/desktop/keyring_store.h"

#include "tests/platform/desktop/real_world.h"
#include "tests/platform/desktop/stand_in_keyring.h"
#include "tests/support/testing.h"

#include <QTemporaryDir>

namespace orvanto {
namespace {

// The outer optional tells "no answer yet" from "answered, but there is no value". A timeout
// throws, since returning an empty value would look like a missing key.
std::optional<QString> read_back(KeyringStore& store, const QString& key)
{
    std::optional<std::optional<QString>> answer;
    store.read(key, [&](const std::optional<QString>& value) { answer = value; });
    if (!eventually([&] { return answer.has_value(); }))
        throw std::runtime_error("the keyring never answered");
    return *answer;
}

TEST(KeyringStoreTest, WithoutAKeyringNothingIsKept)
{
    const QTemporaryDir home;
    // Points both directories at an empty one, so that no real session is found through them and a
    // file written there as a fallback would be noticed at the end.
    const ScopedVariable runtime_directory("XDG_RUNTIME_DIR", home.path().toUtf8());
    const ScopedVariable settings_directory("XDG_CONFIG_HOME", home.path().toUtf8());

    // First no address at all, then the address of a socket that does not exist.
    for (const QByteArray& bus : {QByteArray(), "unix:path=" + home.filePath("dead-bus").toUtf8()}) {
        SCOPED_TRACE(bus.toStdString());
        const ScopedVariable bus_address("DBUS_SESSION_BUS_ADDRESS", bus);
        // The store is destroyed at the end of the statement with its read still pending, and the
        // handler must not run then or later.
        KeyringStore().read("key", [](const auto&) { ADD_FAILURE() << "a handler outlived its store"; });
        KeyringStore().write("key", "secret");
        KeyringStore().remove("key");

        KeyringStore store;
        std::vector<std::optional<QString>> answers;
        store.write("key", "secret");
        store.read("key", [&](const std::optional<QString>& value) { answers.push_back(value); });
        // Even without a keyring the answer must not come from within read().
        EXPECT_THAT(answers, testing::IsEmpty());

        ASSERT_TRUE(eventually([&] { return !answers.empty(); }));
        EXPECT_THAT(answers, testing::ElementsAre(std::nullopt));
        EXPECT_TRUE(QDir(home.path()).isEmpty());
    }
}

// Each key has an item of its own, which holds the very text written and goes when it is removed.
TEST(KeyringStoreTest, KeepsEachTextAsItIsUnderItsOwnKey)
{
    const StandInKeyring& keyring = StandInKeyring::of_this_process();
    const ScopedVariable bus_address("DBUS_SESSION_BUS_ADDRESS", keyring.bus_address());
    // Mixes what a careless encoding could trip over: a number and colon at the front, a byte
    // order mark, letters beyond ASCII, a character that takes two UTF-16 units, and quotes and a
    // brace.
    const QString text = QString("7:") + QChar(0xFEFF) + "\u00c5sa \U0001f3b2" + R"(pw"})";
    const QString marked = QChar(0xFEFF) + QString("secret");

    KeyringStore store;
    store.write("password", "secret");
    store.write("login", "4:ashasecret");
    // Sent without waiting for the write before it, so the calls have to take effect in the order
    // they were made.
    store.write("login", text);
    store.write("marked", marked);
    store.remove("password");
    EXPECT_EQ(read_back(store, "login"), text);
    EXPECT_EQ(read_back(store, "marked"), marked);
    EXPECT_EQ(read_back(store, "password"), std::nullopt);
    // "login" and "marked" remain. The second write to "login" replaced its item instead of adding
    // one.
    EXPECT_EQ(keyring.item_count(), 2);
}

} // namespace
} // namespace orvanto
