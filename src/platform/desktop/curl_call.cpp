#include "platform/desktop/curl_call.h"

#include <QUrl>

#include <arpa/inet.h>

namespace orvanto {
namespace {

bool is_loopback(const QByteArray& url)
{
    // QUrl has put the host in its normal form: lower case, and one spelling for each address.
    const QByteArray host = QUrl::fromEncoded(url).host().toUtf8();
    if (in_addr address{}; inet_pton(AF_INET, host.constData(), &address) == 1)
        return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
    return host == "::1" || host == "localhost" || host.endsWith(".localhost");
}

} // namespace

CurlCall::CurlCall(const HttpPost& post)
{
    set_request(post);
    send_at_most_once();
    check_certificates();
    never_block();
    collect_response();
}

HttpOutcome CurlCall::outcome(CURLcode result) const
{
    // libcurl takes a connection that is cut among the headers for a response without a body.
    if (result == CURLE_OK && headers_ended_)
        return {HttpOutcome::Kind::completed, body_};
    if (result == CURLE_PEER_FAILED_VERIFICATION || result == CURLE_SSL_CACERT_BADFILE)
        return {HttpOutcome::Kind::security_error};
    return {HttpOutcome::Kind::io_error};
}

void CurlCall::set_request(const HttpPost& post)
{
    curl_easy_setopt(handle(), CURLOPT_URL, post.url.constData());
    curl_easy_setopt(handle(), CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle(), CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(post.form.size()));
    curl_easy_setopt(handle(), CURLOPT_COPYPOSTFIELDS, post.form.constData());
    if (is_loopback(post.url))
        curl_easy_setopt(handle(), CURLOPT_PROXY, "");

    // An empty value takes away libcurl's own header, with which a long form would first wait for a go-ahead.
    headers_.reset(curl_slist_append(nullptr, "Expect:"));
    curl_easy_setopt(handle(), CURLOPT_HTTPHEADER, headers_.get());
}

// libcurl silently repeats a request when a reused connection dies or an HTTP/2 stream is refused. A repeated bet is a
// doubled stake, so each call gets an HTTP/1.1 connection of its own.
void CurlCall::send_at_most_once()
{
    curl_easy_setopt(handle(), CURLOPT_FRESH_CONNECT, 1L);
    curl_easy_setopt(handle(), CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(handle(), CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
}

void CurlCall::check_certificates()
{
    curl_easy_setopt(handle(), CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle(), CURLOPT_SSL_VERIFYHOST, 2L);
}

void CurlCall::never_block()
{
    curl_easy_setopt(handle(), CURLOPT_NOSIGNAL, 1L);
    // Giving up on a call must not wait for a name look-up that hangs.
    curl_easy_setopt(handle(), CURLOPT_QUICK_EXIT, 1L);
    // The system's bundle of authorities would be parsed whole for each connection, which takes several frames. Its
    // directory holds the same ones, and only the one that is needed is read.
    if (curl_version_info(CURLVERSION_NOW)->capath)
        curl_easy_setopt(handle(), CURLOPT_CAINFO, nullptr);
}

void CurlCall::collect_response()
{
    curl_easy_setopt(handle(), CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
    curl_easy_setopt(handle(), CURLOPT_HEADERFUNCTION, on_header);
    curl_easy_setopt(handle(), CURLOPT_HEADERDATA, this);
    curl_easy_setopt(handle(), CURLOPT_WRITEFUNCTION, on_body);
    curl_easy_setopt(handle(), CURLOPT_WRITEDATA, this);
}

std::size_t CurlCall::on_header(char* bytes, std::size_t, std::size_t count, void* self)
{
    auto& call = *static_cast<CurlCall*>(self);
    const QByteArrayView line(bytes, static_cast<qsizetype>(count));
    if (line.startsWith("HTTP/")) // the final response may follow an interim one
        call.headers_ended_ = false;
    else if (line.trimmed().isEmpty())
        call.headers_ended_ = true;
    return count;
}

std::size_t CurlCall::on_body(char* bytes, std::size_t, std::size_t count, void* self)
{
    QByteArray& body = static_cast<CurlCall*>(self)->body_;
    body.append(bytes, static_cast<qsizetype>(count));
    return body.size() <= max_body_bytes ? count : CURL_WRITEFUNC_ERROR;
}

} // namespace orvanto
