#include "platform/desktop/keyring_store.h"

#include "tests/platform/desktop/real_world.h"
#include "tests/support/testing.h"

#include <QTemporaryDir>

namespace orvanto {
namespace {

TEST(KeyringStoreTest, WithoutAKeyringThePasswordIsNotRemembered)
{
    const QTemporaryDir home;
    const ScopedVariable runtime_directory("XDG_RUNTIME_DIR", home.path().toUtf8());
    const ScopedVariable settings_directory("XDG_CONFIG_HOME", home.path().toUtf8());

    for (const QByteArray& bus : {QByteArray(), "unix:path=" + home.filePath("dead-bus").toUtf8()}) {
        SCOPED_TRACE(bus.toStdString());
        const ScopedVariable bus_address("DBUS_SESSION_BUS_ADDRESS", bus);
        KeyringStore().read_password([](const auto&) { ADD_FAILURE() << "a handler outlived its store"; });
        KeyringStore().write_password("secret", [] { ADD_FAILURE() << "a handler outlived its store"; });

        KeyringStore store;
        std::vector<std::optional<QString>> answers;
        int writes_ended = 0;
        store.write_password("secret", [&] { ++writes_ended; });
        store.read_password([&](const std::optional<QString>& password) { answers.push_back(password); });
        EXPECT_THAT(answers, testing::IsEmpty());
        EXPECT_EQ(writes_ended, 0);

        ASSERT_TRUE(eventually([&] { return !answers.empty() && writes_ended > 0; }));
        EXPECT_THAT(answers, testing::ElementsAre(std::nullopt));
        EXPECT_EQ(writes_ended, 1);
        EXPECT_TRUE(QDir(home.path()).isEmpty());
    }
}

} // namespace
} // namespace orvanto
