// One POST as libcurl is to make it, and what has come back of it so far.
#pragma once

#include "platform/http.h"

#include <curl/curl.h>

#include <memory>

namespace orvanto {

class CurlCall {
public:
    static constexpr qsizetype max_body_bytes = qsizetype{1024} * 1024;

    explicit CurlCall(const HttpPost& post);
    CurlCall(const CurlCall&) = delete;
    CurlCall& operator=(const CurlCall&) = delete;

    CURL* handle() const { return handle_.get(); }

    // What the call comes to, given the code with which libcurl ended it.
    HttpOutcome outcome(CURLcode result) const;

private:
    void set_request(const HttpPost& post);
    void send_at_most_once();
    void check_certificates();
    void never_block();
    void collect_response();

    static std::size_t on_header(char* bytes, std::size_t, std::size_t count, void* self);
    static std::size_t on_body(char* bytes, std::size_t, std::size_t count, void* self);

    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers_{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle_{curl_easy_init(), curl_easy_cleanup};
    bool headers_ended_ = false;
    QByteArray body_;
};

} // namespace orvanto
