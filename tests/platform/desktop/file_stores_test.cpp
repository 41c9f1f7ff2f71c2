/*
 * Checks when changes reach the disk and what becomes of the files there. Each test has a
 * temporary directory of its own, and on_disk() reads through a second FileStores, so it sees what
 * has been written out and not what the first one still holds in memory. A FileStores made for a
 * single write saves it when it is destroyed at the end of that statement.
 */
#include "platform/desktop/file_stores.h"

#include "tests/support/testing.h"

#include <QTemporaryDir>

#include <filesystem>
#include <fstream>

namespace orvanto {
namespace {

namespace fs = std::filesystem;

class FileStoresTest : public testing::Test {
protected:
    std::optional<QString> on_disk(const QString& store, const QString& key) const
    {
        return FileStores(directory).read(store, key);
    }

    // The order matters, as each of these is built from the one before. Neither level of
    // share/orvanto exists yet, so the store has to create both.
    QTemporaryDir home;
    QString directory = home.filePath("share/orvanto");
    fs::path login_file = fs::path(directory.toStdString()) / "login.json";
};

TEST_F(FileStoresTest, ChangesReachTheDiskAtAFlushOrAtTheEnd)
{
    const QString awkward = " a\"b\\\n=é ";
    {
        FileStores stores(directory);
        stores.write("login", "name", awkward);
        stores.write("login", "password", "old");
        // An empty text is a value and must not read back as a missing key.
        stores.write("device", "name", "");
        stores.flush("login");
        // Comes after the flush, so the store already answers without the password while the disk
        // still has the old one.
        stores.remove("login", "password");

        EXPECT_EQ(stores.read("login", "password"), std::nullopt);
        EXPECT_EQ(on_disk("login", "password"), "old");
        // Flushing one store leaves the changes to another unwritten.
        EXPECT_EQ(on_disk("device", "name"), std::nullopt);
    }
    EXPECT_EQ(on_disk("login", "name"), awkward);
    EXPECT_EQ(on_disk("login", "password"), std::nullopt);
    EXPECT_EQ(on_disk("device", "name"), "");
}

// A name may begin with U+FEFF, which some readers take for a mark of the file's byte order and drop.
TEST_F(FileStoresTest, AValueComesBackWithALeadingByteOrderMark)
{
    const QString mark(QChar(0xFEFF));
    for (const QString& value : {mark, mark + "ann", mark + mark + "ann" + mark}) {
        FileStores(directory).write("login", "name", value);
        EXPECT_EQ(on_disk("login", "name"), value);
    }
}

TEST_F(FileStoresTest, ADamagedFileReadsAsEmptyAndIsReplacedByOneForItsOwnerOnly)
{
    FileStores(directory).write("login", "name", "ann");
    EXPECT_EQ(fs::status(login_file.parent_path()).permissions(), fs::perms::owner_all);

    // An empty file, JSON that breaks off, an array instead of an object, a number instead of a
    // text, and bytes that are not UTF-8.
    for (const char* damage : {"", R"({"name": "ann")", R"(["name"])", R"({"name": 7})", "\xff\xfe"}) {
        SCOPED_TRACE(damage);
        std::ofstream(login_file) << damage;
        // Opens the file to everyone, so that the replacement has to narrow the permissions again.
        fs::permissions(login_file, fs::perms::all);
        EXPECT_EQ(on_disk("login", "name"), std::nullopt);

        FileStores(directory).write("login", "name", "bob");
        EXPECT_EQ(on_disk("login", "name"), "bob");
        EXPECT_EQ(fs::status(login_file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    }
}

TEST_F(FileStoresTest, AFileIsNeverRewrittenInPlace)
{
    FileStores(directory).write("login", "name", "ann");
    // The second name keeps hold of the first file. Writing in place would change what both names
    // show, whereas putting a new file there leaves "ann" under the former one.
    fs::create_hard_link(login_file, login_file.parent_path() / "former.json");
    FileStores(directory).write("login", "name", "bob");
    EXPECT_EQ(on_disk("former", "name"), "ann");
}

TEST_F(FileStoresTest, ARunThatOnlyReadsLeavesAnotherRunsChangesAlone)
{
    {
        FileStores reader(directory);
        // Loads the store before the other one writes. If the reader saved at its end without
        // having changed anything, "ann" would be lost.
        reader.read("login", "name");
        FileStores(directory).write("login", "name", "ann");
    }
    EXPECT_EQ(on_disk("login", "name"), "ann");
}

TEST_F(FileStoresTest, AFlushThatFailedIsTriedAgainAtTheEnd)
{
    // A plain file in place of the parent directory makes the flush fail. Once it is removed, the
    // attempt made on destruction can succeed.
    const fs::path obstacle = home.filePath("share").toStdString();
    std::ofstream(obstacle) << "a file where the directory should be";
    {
        FileStores stores(directory);
        stores.write("login", "name", "ann");
        stores.flush("login");
        fs::remove(obstacle);
    }
    EXPECT_EQ(on_disk("login", "name"), "ann");
}

} // namespace
} // namespace orvanto
