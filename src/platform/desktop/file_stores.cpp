#include "platform/desktop/file_stores.h"

#include <QDir>
#include <QJsonDocument>
#include <QSaveFile>
#include <QStandardPaths>

namespace orvanto {
namespace {

constexpr QFile::Permissions owner_only = QFile::ReadOwner | QFile::WriteOwner;

// A file that is missing or damaged gives the empty object.
QJsonObject load(const QString& path)
{
    QFile file(path);
    return file.open(QFile::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject{};
}

// Qt's reader drops a U+FEFF that begins a text as if it marked the file's byte order, but keeps one written as an
// escape. Its bytes can stand nowhere else in the file than inside a text.
QByteArray file_text_of(const QJsonObject& values)
{
    return QJsonDocument(values).toJson().replace("\xEF\xBB\xBF", "\\ufeff");
}

bool save(const QString& path, const QJsonObject& values)
{
    QSaveFile file(path);
    return file.open(QFile::WriteOnly) && file.setPermissions(owner_only) && file.write(file_text_of(values)) >= 0 &&
           file.commit();
}

bool ensure_directory(const QString& path)
{
    return QDir(path).exists() || (QDir().mkpath(path) && QFile::setPermissions(path, owner_only | QFile::ExeOwner));
}

} // namespace

QString FileStores::default_directory()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/orvanto";
}

FileStores::FileStores(QString directory)
    : directory_(std::move(directory))
{
}

FileStores::~FileStores()
{
    for (const auto& entry : opened_)
        flush(entry.first);
}

std::optional<QString> FileStores::read(const QString& store, const QString& key)
{
    const QJsonValue value = contents_of(store).current.value(key);
    return value.isString() ? std::optional(value.toString()) : std::nullopt;
}

void FileStores::write(const QString& store, const QString& key, const QString& value)
{
    contents_of(store).current.insert(key, value);
}

void FileStores::remove(const QString& store, const QString& key)
{
    contents_of(store).current.remove(key);
}

void FileStores::flush(const QString& store)
{
    Contents& contents = contents_of(store);
    if (contents.current == contents.on_disk)
        return;

    if (ensure_directory(directory_) && save(path_of(store), contents.current))
        contents.on_disk = contents.current;
    else
        qWarning("orvanto: cannot write %s", qUtf8Printable(path_of(store)));
}

FileStores::Contents& FileStores::contents_of(const QString& store)
{
    const auto [position, is_new] = opened_.try_emplace(store);
    Contents& contents = position->second;
    if (is_new)
        contents.current = contents.on_disk = load(path_of(store));
    return contents;
}

QString FileStores::path_of(const QString& store) const
{
    return directory_ + '/' + store + ".json";
}

} // namespace orvanto
