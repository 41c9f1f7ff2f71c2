#include "platform/desktop/keyring_store.h"

#include "platform/desktop/session_bus.h"
#include "platform/utf8.h"

#include <QFutureWatcher>
#include <QPromise>
#include <qt6keychain/keychain.h>

namespace orvanto {
namespace {

constexpr auto service_name = "Orvanto";
constexpr std::chrono::seconds grace_at_exit{1};

// The job deletes itself once it has ended.
void start(QKeychain::Job* job, const QString& key, std::function<void()> on_end)
{
    job->setKey(key);
    job->setInsecureFallback(false);
    QObject::connect(job, &QKeychain::Job::finished, std::move(on_end));
    job->start();
}

// Starts the job that `make_job` makes on the keyring's thread, after those asked before it.
void change(std::future<void>& last_change, const QString& key, std::function<QKeychain::Job*()> make_job)
{
    auto ended = std::make_shared<std::promise<void>>();
    last_change = ended->get_future();
    run_with_session_bus(
        [key, make_job = std::move(make_job), ended] { start(make_job(), key, [ended] { ended->set_value(); }); });
}

} // namespace

KeyringStore::~KeyringStore()
{
    if (last_change_.valid())
        last_change_.wait_for(grace_at_exit);
}

void KeyringStore::read(const QString& key, Handler handler)
{
    // A promise that is dropped finishes without a result, so the handler also hears when there is no keyring to ask.
    auto value = std::make_shared<QPromise<QString>>();
    value->start();

    auto* const watcher = new QFutureWatcher<QString>(&pending_);
    QObject::connect(watcher, &QFutureWatcherBase::finished, [watcher, handler = std::move(handler)] {
        watcher->deleteLater();
        handler(watcher->future().resultCount() > 0 ? std::optional(watcher->result()) : std::nullopt);
    });
    watcher->setFuture(value->future());

    run_with_session_bus([key, value] {
        auto* const job = new QKeychain::ReadPasswordJob(service_name);
        start(job, key, [job, value] {
            if (job->error() == QKeychain::NoError)
                value->addResult(text_of_utf8(job->binaryData()));
            value->finish();
        });
    });
}

void KeyringStore::write(const QString& key, const QString& value)
{
    change(last_change_, key, [value] {
        auto* const job = new QKeychain::WritePasswordJob(service_name);
        job->setTextData(value);
        return job;
    });
}

void KeyringStore::remove(const QString& key)
{
    change(last_change_, key, [] { return new QKeychain::DeletePasswordJob(service_name); });
}

} // namespace orvanto
