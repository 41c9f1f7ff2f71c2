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

// The keyring, which outlives the app. A read is answered only when told to. A write ends at once unless writes are
// held, and then when told to, in any order, or never; a refused one ends with nothing kept. A removal ends at once.
struct MemoryKeyring : ProtectedStore {
    void read(const QString& key, Handler handler) override { reads.emplace_back(key, std::move(handler)); }
    void write(const QString& key, const QString& value) override
    {
        writes.emplace_back(key, value);
        if (!holds_writes)
            end_writes();
    }
    void remove(const QString& key) override { items.erase(key); }

    // Every read under way, and those asked meanwhile, with what is kept now.
    void answer()
    {
        while (!reads.empty()) {
            const auto [key, handler] = reads.front();
            reads.erase(reads.begin());
            handler(items.contains(key) ? std::optional(items[key]) : std::nullopt);
        }
    }
    void answer_that_nothing_can_be_read()
    {
        for (const auto& read : std::exchange(reads, {}))
            read.second(std::nullopt);
    }
    // In the order in which they were asked.
    void end_writes()
    {
        while (!writes.empty())
            end_write(0);
    }
    // Of those that have not ended, counted in the order asked.
    void end_write(std::size_t index)
    {
        const auto [key, value] = writes.at(index);
        writes.erase(writes.begin() + static_cast<std::ptrdiff_t>(index));
        if (!refuses_writes)
            items[key] = value;
    }
    // The app hears nothing more, though what it wrote may still be kept.
    void app_ended() { reads.clear(); }

    std::map<QString, QString> items;
    std::vector<std::pair<QString, Handler>> reads;
    bool holds_writes = false;
    bool refuses_writes = false;
    // Those that have not ended, in order: key and value.
    std::vector<std::pair<QString, QString>> writes;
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
