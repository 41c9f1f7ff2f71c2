// Local stores as files: one JSON object each, for its owner's eyes only, replaced whole or not at all.
#pragma once

#include "platform/stores.h"

#include <QJsonObject>

#include <map>

namespace orvanto {

class FileStores final : public LocalStores {
public:
    // The app's own folder in the user's data directory.
    static QString default_directory();

    // `directory` is made when the first store is written.
    explicit FileStores(QString directory);
    FileStores(const FileStores&) = delete;
    FileStores& operator=(const FileStores&) = delete;
    ~FileStores() override;

    std::optional<QString> read(const QString& store, const QString& key) override;
    void write(const QString& store, const QString& key, const QString& value) override;
    void remove(const QString& store, const QString& key) override;
    void flush(const QString& store) override;

private:
    struct Contents {
        QJsonObject current;
        QJsonObject on_disk;
    };

    Contents& contents_of(const QString& store);
    QString path_of(const QString& store) const;

    QString directory_;
    std::map<QString, Contents> opened_;
};

} // namespace orvanto
