#include "platform/desktop/keyring_store.h"

#include "platform/desktop/session_bus.h"

#include <QFutureWatcher>
#include <QPromise>
#include <qt6keychain/keychain.h>

namespace orvanto {
namespace {

constexpr auto service_name = "Orvanto";
constexpr auto password_key = "password";
constexpr std::chrono::seconds grace_at_exit{1};

// The job deletes itself once it has ended.
void start(QKeychain::Job* job, std::function<void()> on_end)
{
    job->setKey(password_key);
    job->setInsecureFallback(false);
    QObject::connect(job, &QKeychain::Job::finished, std::move(on_end));
    job->start();
}

} // namespace

KeyringStore::~KeyringStore()
{
    if (last_write_.valid())
        last_write_.wait_for(grace_at_exit);
}

void KeyringStore::read_password(Handler handler)
{
    // A promise that is dropped finishes without a result, so the handler also hears when there is no keyring to ask.
    auto password = std::make_shared<QPromise<QString>>();
    password->start();

    auto* const watcher = new QFutureWatcher<QString>(&pending_);
    QObject::connect(watcher, &QFutureWatcherBase::finished, [watcher, handler = std::move(handler)] {
        watcher->deleteLater();
        handler(watcher->future().resultCount() > 0 ? std::optional(watcher->result()) : std::nullopt);
    });
    watcher->setFuture(password->future());

    run_with_session_bus([password] {
        auto* const job = new QKeychain::ReadPasswordJob(service_name);
        start(job, [job, password] {
            if (job->error() == QKeychain::NoError)
                password->addResult(job->textData());
            password->finish();
        });
    });
}

void KeyringStore::write_password(const QString& password, std::function<void()> ended)
{
    auto finished = std::make_shared<std::promise<void>>();
    last_write_ = finished->get_future();
    // As with a read, a promise that is dropped finishes too, so `ended` also runs where there is no keyring.
    auto told = std::make_shared<QPromise<void>>();
    told->start();
    auto* const watcher = new QFutureWatcher<void>(&pending_);
    QObject::connect(watcher, &QFutureWatcherBase::finished, [watcher, ended = std::move(ended)] {
        watcher->deleteLater();
        ended();
    });
    watcher->setFuture(told->future());

    run_with_session_bus([password, finished, told] {
        auto* const job = new QKeychain::WritePasswordJob(service_name);
        job->setTextData(password);
        start(job, [finished, told] {
            finished->set_value();
            told->finish();
        });
    });
}

} // namespace orvanto
