#include "platform/desktop/keyring_store.h"

#include "tests/platform/desktop/real_world.h"
#include "tests/support/testing.h"

#include <QTemporaryDir>

namespace orvanto {
namespace {

TEST(KeyringStoreTest, WithoutAKeyringNothingIsKept)
{
    const QTemporaryDir home;
    const ScopedVariable runtime_directory("XDG_RUNTIME_DIR", home.path().toUtf8());
    const ScopedVariable settings_directory("XDG_CONFIG_HOME", home.path().toUtf8());

    for (const QByteArray& bus : {QByteArray(), "unix:path=" + home.filePath("dead-bus").toUtf8()}) {
        SCOPED_TRACE(bus.toStdString());
        const ScopedVariable bus_address("DBUS_SESSION_BUS_ADDRESS", bus);
        KeyringStore().read("key", [](const auto&) { ADD_FAILURE() << "a handler outlived its store"; });
        KeyringStore().write("key", "secret");
        KeyringStore().remove("key");

        KeyringStore store;
        std::vector<std::optional<QString>> answers;
        store.write("key", "secret");
        store.read("key", [&](const std::optional<QString>& value) { answers.push_back(value); });
        EXPECT_THAT(answers, testing::IsEmpty());

        ASSERT_TRUE(eventually([&] { return !answers.empty(); }));
        EXPECT_THAT(answers, testing::ElementsAre(std::nullopt));
        EXPECT_TRUE(QDir(home.path()).isEmpty());
    }
}

} // namespace
} // namespace orvanto
