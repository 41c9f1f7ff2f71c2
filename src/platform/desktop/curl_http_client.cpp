/*
 * Runs each posted form as a transfer on one libcurl multi handle, with Qt's timers and socket
 * notifiers in place of a polling loop. libcurl tells two callbacks which sockets and what delay
 * it waits for. When one of these comes due, control returns to libcurl through advance, which
 * then collects the calls that have ended. Whether a call ends there or by its silence timer,
 * finish takes it out of pending_ and runs its handler.
 */
#include "platform/desktop/curl_http_client.h"

#include "platform/desktop/curl_call.h"

#include <QSocketNotifier>

namespace orvanto {

// Held by pointer, because CurlCall gives libcurl its own address for the callbacks and so must
// not move.
struct CurlHttpClient::Pending {
    Pending(const HttpPost& post, Handler on_end)
        : call(post)
        , handler(std::move(on_end))
    {
    }

    CurlCall call;
    Handler handler;
    QTimer silence;
};

struct CurlHttpClient::SocketWatch {
    QSocketNotifier readable{QSocketNotifier::Read};
    QSocketNotifier writable{QSocketNotifier::Write};
};

CurlHttpClient::CurlHttpClient(std::chrono::milliseconds silence_limit, std::chrono::milliseconds call_limit)
    : silence_limit_(silence_limit)
    , call_limit_(call_limit)
{
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
    curl_multi_setopt(multi_, CURLMOPT_SOCKETFUNCTION, on_socket_wanted);
    curl_multi_setopt(multi_, CURLMOPT_SOCKETDATA, this);
    curl_multi_setopt(multi_, CURLMOPT_TIMERFUNCTION, on_timer_wanted);
    curl_multi_setopt(multi_, CURLMOPT_TIMERDATA, this);

    curl_timer_.setSingleShot(true);
    curl_timer_.setTimerType(Qt::PreciseTimer);
    curl_timer_.callOnTimeout([this] { advance(CURL_SOCKET_TIMEOUT, 0); });
}

CurlHttpClient::~CurlHttpClient()
{
    // An easy handle has to leave the multi handle before either is cleaned up, and clearing
    // pending_ cleans up the easy ones. watches_ outlives this body, so socket callbacks made
    // meanwhile still find it.
    for (const auto& entry : pending_)
        curl_multi_remove_handle(multi_, entry.first);
    pending_.clear();
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
}

void CurlHttpClient::post(const HttpPost& post, Handler handler)
{
    auto pending = std::make_unique<Pending>(post, std::move(handler));
    CURL* const call = pending->call.handle();
    pending->silence.setTimerType(Qt::PreciseTimer);
    pending->silence.callOnTimeout([this, call] { finish(call, CURLE_OPERATION_TIMEDOUT); });
    // With the default limits, a reply that sends one byte every 50 s keeps restarting this 60 s
    // timer, and is ended by libcurl at 120 s.
    pending->silence.start(silence_limit_);
    // The silence restarts with every byte, so only this ends a reply that trickles in.
    curl_easy_setopt(call, CURLOPT_TIMEOUT_MS, static_cast<long>(call_limit_.count()));
    pending_.emplace(call, std::move(pending));

    // This only asks for a timer, so no handler runs from here. Should it fail, the call ends by its silence.
    curl_multi_add_handle(multi_, call);
}

int CurlHttpClient::on_socket_wanted(CURL* call, curl_socket_t socket, int directions, void* self, void*)
{
    auto& client = *static_cast<CurlHttpClient*>(self);
    // libcurl reports the whole new set of directions, so a change from reading to both replaces
    // the old pair.
    client.watches_.erase(socket);
    if (directions != CURL_POLL_REMOVE)
        client.watch(call, socket, directions);
    return 0;
}

int CurlHttpClient::on_timer_wanted(CURLM*, long delay_ms, void* self)
{
    QTimer& timer = static_cast<CurlHttpClient*>(self)->curl_timer_;
    // -1 withdraws the timer. A delay of 0 still goes through the event loop, as libcurl must not
    // be re-entered from its own callback.
    if (delay_ms < 0)
        timer.stop();
    else
        timer.start(std::chrono::milliseconds(delay_ms));
    return 0;
}

void CurlHttpClient::watch(CURL* call, curl_socket_t socket, int directions)
{
    const auto arm = [&](QSocketNotifier& notifier, int direction) {
        notifier.setSocket(socket);
        notifier.setEnabled(true);
        // Queued, because libcurl's answer may be to drop the notifier, which must not happen inside its own signal.
        QObject::connect(
            &notifier, &QSocketNotifier::activated, &curl_timer_,
            [this, call, socket, direction] { on_socket_ready(call, socket, direction); }, Qt::QueuedConnection);
    };

    SocketWatch& watch = *(watches_[socket] = std::make_unique<SocketWatch>());
    if (directions & CURL_POLL_IN)
        arm(watch.readable, CURL_CSELECT_IN);
    if (directions & CURL_POLL_OUT)
        arm(watch.writable, CURL_CSELECT_OUT);
}

void CurlHttpClient::on_socket_ready(CURL* call, curl_socket_t socket, int direction)
{
    // A queued activation can arrive after its call has ended.
    const auto found = pending_.find(call);
    if (found == pending_.end())
        return;
    found->second->silence.start();
    advance(socket, direction);
}

void CurlHttpClient::advance(curl_socket_t socket, int direction)
{
    int unused_count = 0;
    curl_multi_socket_action(multi_, socket, direction, &unused_count);
    // finish removes the handle, which invalidates the message, so both fields are passed by
    // value.
    while (const CURLMsg* message = curl_multi_info_read(multi_, &unused_count))
        finish(message->easy_handle, message->data.result);
}

void CurlHttpClient::finish(CURL* call, CURLcode result)
{
    // The call must still be pending. `ended` keeps its easy handle alive until the handler has
    // returned.
    const std::unique_ptr<Pending> ended = std::move(pending_.extract(call).mapped());
    curl_multi_remove_handle(multi_, call);
    if (ended->handler)
        ended->handler(ended->call.outcome(result));
}

} // namespace orvanto
