// HTTP and HTTPS through libcurl, driven by the Qt event loop. At rest it has no socket and no timer running.
#pragma once

#include "platform/http.h"

#include <QTimer>
#include <curl/curl.h>

#include <chrono>
#include <map>
#include <memory>

namespace orvanto {

class CurlHttpClient final : public HttpClient {
public:
    // A call on whose connection nothing happens for `silence_limit` ends with the I/O error, and so does one that has
    // not completed `call_limit` after it was sent, however steadily its bytes come.
    explicit CurlHttpClient(std::chrono::milliseconds silence_limit = std::chrono::seconds(60),
                            std::chrono::milliseconds call_limit = std::chrono::seconds(120));
    // Calls still under way are dropped, and their handlers never run.
    ~CurlHttpClient() override;

    // `handler` may be empty: the call is made all the same.
    void post(const HttpPost& post, Handler handler) override;

private:
    struct Pending;
    struct SocketWatch;

    static int on_socket_wanted(CURL* call, curl_socket_t socket, int directions, void* self, void*);
    static int on_timer_wanted(CURLM*, long delay_ms, void* self);

    void watch(CURL* call, curl_socket_t socket, int directions);
    void on_socket_ready(CURL* call, curl_socket_t socket, int direction);
    void advance(curl_socket_t socket, int direction);
    void finish(CURL* call, CURLcode result);

    std::chrono::milliseconds silence_limit_;
    std::chrono::milliseconds call_limit_;
    CURLM* multi_ = nullptr;
    QTimer curl_timer_;
    std::map<CURL*, std::unique_ptr<Pending>> pending_;
    std::map<curl_socket_t, std::unique_ptr<SocketWatch>> watches_;
};

} // namespace orvanto
