// Sound, stores and system services that do nothing but remember what was asked of them.
#pragma once

#include "platform/platform.h"

#include <QStringList>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace orvanto::rig {

struct SoundLog : SoundPlayer {
    // Stands in `events` for a call of stop_all.
    static constexpr auto all_stopped = "(stop)";

    void play(std::string_view name, std::chrono::milliseconds offset) override
    {
        events.emplace_back(name);
        last_offset = offset;
    }
    void stop_all() override { events.emplace_back(all_stopped); }

    int count(std::string_view name) const { return static_cast<int>(std::count(events.begin(), events.end(), name)); }

    std::vector<std::string> events;
    std::chrono::milliseconds last_offset{};
};

struct MemoryStores : LocalStores {
    using Store = std::map<QString, QString>;

    std::optional<QString> read(const QString& store, const QString& key) override
    {
        return held[store].contains(key) ? std::optional(held[store][key]) : std::nullopt;
    }
    void write(const QString& store, const QString& key, const QString& value) override { held[store][key] = value; }
    void remove(const QString& store, const QString& key) override { held[store].erase(key); }
    void flush(const QString& store) override { flushed[store] = held[store]; }

    std::map<QString, Store> held;
    std::map<QString, Store> flushed;
};

// Answers a read only when told to. A write ends at once, unless writes are held.
struct MemoryKeyring : ProtectedStore {
    void read_password(Handler handler) override { reader = std::move(handler); }
    void write_password(const QString& written, std::function<void()> ended) override
    {
        writes.emplace_back([this, written, ended = std::move(ended)] {
            password = written;
            ended();
        });
        if (!holds_writes)
            end_writes();
    }

    void answer() { std::exchange(reader, {})(password); }
    void end_writes()
    {
        for (const std::function<void()>& write : std::exchange(writes, {}))
            write();
    }

    std::optional<QString> password;
    Handler reader;
    bool holds_writes = false;
    // Those that have not ended, in order.
    std::vector<std::function<void()>> writes;
};

struct SystemLog : System {
    void fit_screen() override { full_screen = true; }
    void keep_awake() override { kept_awake = true; }
    void open_url(const QString& url) override { opened_urls.append(url); }
    void exit() override { exited = true; }
    std::int64_t epoch_ms() override { return 1'700'000'000'000; }
    double random() override { return next_random; }

    bool full_screen = false;
    bool kept_awake = false;
    bool exited = false;
    QStringList opened_urls;
    double next_random = 0.25;
};

} // namespace orvanto::rig
