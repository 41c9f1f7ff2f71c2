/*
 * Runs a real CurlHttpClient against servers on this machine and checks both what goes over the
 * wire and what kind of outcome comes back. A test hands a LoopbackServer its answers, passes the
 * server's address to call(), which turns the asynchronous post into a single outcome, and often
 * counts the recorded requests to show that nothing was sent twice. The certificate test has a TLS
 * server of its own. The fixture makes a new client for each test, so a connection kept open can
 * be reused within a test but not by the next.
 */
#include "platform/desktop/curl_http_client.h"

#include "tests/platform/desktop/loopback_server.h"
#include "tests/platform/desktop/real_world.h"
#include "tests/support/testing.h"

#include <httplib.h>

namespace orvanto {
namespace {

using namespace std::chrono_literals;
using Answer = LoopbackServer::Answer;
using Kind = HttpOutcome::Kind;

// The size limit on a response body: exactly this much is accepted, and one byte more is an I/O
// error.
constexpr qsizetype mebibyte = qsizetype{1024} * 1024;
const Answer ok = LoopbackServer::response("ok");

// Posts and then waits until the handler has run. The handler must not run from within post() and
// must run exactly once. When no outcome comes, at() throws, so the test fails instead of reading
// an empty vector.
HttpOutcome call(HttpClient& client, const QByteArray& url, const QByteArray& form = "total_bet=5")
{
    std::vector<HttpOutcome> outcomes;
    client.post({url, form}, [&](const HttpOutcome& outcome) { outcomes.push_back(outcome); });
    EXPECT_EQ(outcomes.size(), 0U) << "the handler ran from within post()";
    EXPECT_TRUE(eventually([&] { return !outcomes.empty(); }));
    EXPECT_EQ(outcomes.size(), 1U);
    return outcomes.at(0);
}

// An HTTPS server whose certificate is right in every way, except that nobody vouches for it.
class SelfSignedServer {
public:
    SelfSignedServer()
    {
        X509* const certificate = certificate_.get();
        X509_NAME* const name = X509_get_subject_name(certificate);
        const auto* const host = reinterpret_cast<const unsigned char*>("127.0.0.1");
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, host, -1, -1, 0);
        // The issuer is the subject itself, and the key that signs below is the certificate's own,
        // which is what makes it self-signed.
        X509_set_issuer_name(certificate, name);
        // Valid from an hour ago until an hour from now, so that the dates give no reason to
        // refuse it.
        X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
        X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
        X509_set_pubkey(certificate, key_.get());
        // Signing comes last because the signature covers the fields set above.
        X509_sign(certificate, key_.get(), EVP_sha256());

        server_.emplace(certificate, key_.get());
        port_ = server_->bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        // Waits for the thread to be listening, so that the destructor cannot call stop() before
        // there is a running server to stop.
        EXPECT_TRUE(eventually([this] { return server_->is_running(); }));
    }

    ~SelfSignedServer()
    {
        // Makes listen_after_bind() return. Without it the join would wait forever, and destroying
        // the thread unjoined would end the process.
        server_->stop();
        thread_.join();
    }

    QByteArray url() const { return "https://127.0.0.1:" + QByteArray::number(port_); }

private:
    // The key and certificate are declared before the server that is built from them, so they are
    // also freed after it.
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key_{EVP_EC_gen("P-256"), EVP_PKEY_free};
    std::unique_ptr<X509, decltype(&X509_free)> certificate_{X509_new(), X509_free};
    std::optional<httplib::SSLServer> server_;
    int port_ = 0;
    std::thread thread_;
};

class CurlHttp : public testing::Test {
protected:
    CurlHttpClient client;
};

TEST_F(CurlHttp, SendsAddressAndFormIntactWithNoHeaderOfItsOwn)
{
    // libcurl would ask for a go-ahead before sending the last of them.
    for (const QByteArray& form : {QByteArray(), QByteArray("p=a%2Bb+c%26%C3%A9"), QByteArray(2 * mebibyte, '7')}) {
        SCOPED_TRACE(form.size());
        const LoopbackServer server({ok});
        // The plus sign, the escaped letter, the bar and the braces must all arrive as written,
        // neither encoded, decoded nor expanded as a pattern.
        call(client, server.url() + "/api/bet?api_token=a+b/%41|{c}=", form);

        const LoopbackServer::Request request = server.requests().at(0);
        EXPECT_EQ(request.line, "POST /api/bet?api_token=a+b/%41|{c}= HTTP/1.1");
        // A plain comparison keeps two mebibytes out of the failure message.
        EXPECT_TRUE(request.body == form);
        // The list must match in full, so an additional header such as User-Agent or Expect would
        // fail the test.
        EXPECT_THAT(request.headers,
                    testing::UnorderedElementsAre("Host: 127.0.0.1:" + QByteArray::number(server.port()), "Accept: */*",
                                                  "Content-Length: " + QByteArray::number(form.size()),
                                                  "Content-Type: application/x-www-form-urlencoded"));
    }
}

TEST_F(CurlHttp, AnyWholeResponseIsCompleted)
{
    const QByteArray largest(mebibyte, 'x');
    // An error status, a login challenge and a redirect all count as completed, with their own
    // body handed over. The rest are a body of exactly the limit, a chunked one with a trailer,
    // one behind an interim 100 response, and one whose end is marked only by the closing
    // connection.
    const std::vector<std::pair<Answer, QByteArray>> cases{
        {LoopbackServer::response("broken", 500), "broken"},
        {LoopbackServer::response("", 401, "WWW-Authenticate: Basic\r\n"), ""},
        {LoopbackServer::response("moved", 307, "Location: /elsewhere\r\n"), "moved"},
        {LoopbackServer::response(largest), largest},
        {{"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nok\r\n0\r\nTrailer: 1\r\n\r\n"}, "ok"},
        {{"HTTP/1.1 100 Continue\r\n\r\n" + ok.bytes}, "ok"},
        {{.bytes = "HTTP/1.0 200 OK\r\n\r\nto the end", .then_cut = true}, "to the end"},
    };
    for (const auto& [answer, body] : cases) {
        SCOPED_TRACE(answer.bytes.left(60).toStdString());
        const LoopbackServer server({answer});
        const HttpOutcome outcome = call(client, server.url());
        EXPECT_EQ(outcome.kind, Kind::completed);
        EXPECT_TRUE(outcome.body == body);
        // A single request shows that the redirect was not followed and the challenge not
        // answered.
        EXPECT_EQ(server.requests().size(), 1U);
    }
}

TEST_F(CurlHttp, ACutOrOversizedResponseIsAnIoErrorAndThePostIsNotRepeated)
{
    // In turn: nothing at all, headers that break off, an interim response with no final one, a
    // body short of its last byte, a body without a status line, and a body one byte over the
    // limit.
    for (const QByteArray& bytes : {
             QByteArray(),
             QByteArray("HTTP/1.1 200 OK\r\nServer: x\r\n"),
             QByteArray("HTTP/1.1 100 Continue\r\n\r\n"),
             ok.bytes.chopped(1),
             QByteArray(R"({"status":true})"),
             LoopbackServer::response(QByteArray(mebibyte + 1, 'x')).bytes,
         }) {
        SCOPED_TRACE(bytes.left(60).toStdString());
        // The first call leaves a connection that could be reused, which is when libcurl would try again.
        const LoopbackServer server({ok, {.bytes = bytes, .then_cut = true}});
        EXPECT_EQ(call(client, server.url()).kind, Kind::completed);
        EXPECT_EQ(call(client, server.url()).kind, Kind::io_error);
        // A repeated post would show up as a third request.
        EXPECT_EQ(server.requests().size(), 2U);
    }
}

TEST_F(CurlHttp, AnAddressThatLeadsToNoHttpServerIsAnIoError)
{
    // The temporary server is gone at the end of this statement, so its port no longer accepts
    // connections.
    const QByteArray closed_port = LoopbackServer({ok}).url();
    EXPECT_EQ(call(client, closed_port).kind, Kind::io_error);
    EXPECT_EQ(call(client, "http://not an address").kind, Kind::io_error);

    const LoopbackServer server({{.bytes = ok.bytes, .then_cut = true}});
    // Spoken as gopher, this path would reach the server as a POST line and a blank line, which it
    // would record as a request. The count of 0 shows that nothing of the kind was sent.
    EXPECT_EQ(call(client, server.url().replace("http", "gopher") + "/_POST%0d%0a%0d%0a").kind, Kind::io_error);
    EXPECT_EQ(server.requests().size(), 0U);
}

TEST_F(CurlHttp, ASelfSignedCertificateIsASecurityError)
{
    const SelfSignedServer server;
    EXPECT_EQ(call(client, server.url()).kind, Kind::security_error);
}

TEST_F(CurlHttp, SilenceEndsACallAndSoDoesItsWholeLimitHoweverSteadilyItsBytesCome)
{
    // The first limit is on silence, the second on the whole call. The empty answer runs into the
    // first. The 44 bytes of the second answer take about 1.3 s at 30 ms each, longer than the
    // silence limit in total but never silent for that long, so that call succeeds.
    CurlHttpClient impatient(1s, 3s);
    // Each byte of the third answer comes well within the silence, but all of them would take some 12 s.
    const LoopbackServer server(
        {Answer{}, {.bytes = ok.bytes, .pause_per_byte = 30ms}, {.bytes = ok.bytes, .pause_per_byte = 300ms}});
    EXPECT_EQ(call(impatient, server.url()).kind, Kind::io_error);
    EXPECT_EQ(call(impatient, server.url()).body, "ok");
    EXPECT_EQ(call(impatient, server.url()).kind, Kind::io_error);
    EXPECT_EQ(server.requests().size(), 3U);
}

TEST_F(CurlHttp, AStalledCallHoldsUpNoOtherAndOneWithoutAHandlerStillGoesOut)
{
    const LoopbackServer stalled({Answer{}});
    const LoopbackServer server({ok});
    client.post({stalled.url(), "a=1"}, [](const HttpOutcome&) { ADD_FAILURE() << "nothing was answered"; });
    // Posts again from inside a handler, this time with an empty handler, so the answer to that
    // last post goes to nobody.
    client.post({server.url(), "b=2"}, [&](const HttpOutcome&) { client.post({server.url(), "c=3"}, {}); });

    ASSERT_TRUE(eventually([&] { return server.requests().size() == 2 && stalled.requests().size() == 1; }));
    EXPECT_EQ(server.requests()[1].body, "c=3");
    EXPECT_EQ(call(client, server.url()).body, "ok");
}

TEST_F(CurlHttp, OnlyLoopbackBypassesTheProxy)
{
    const LoopbackServer proxy({LoopbackServer::response("proxy")});
    const LoopbackServer server({LoopbackServer::response("direct")});
    const ScopedVariable proxy_setting("http_proxy", proxy.url());
    // Names a host that is not among the cases, so a direct connection below cannot be due to this
    // setting.
    const ScopedVariable exceptions("no_proxy", "none.invalid");

    const std::vector<std::pair<QByteArray, QByteArray>> cases{
        {"127.0.0.1", "direct"}, {"LocalHost", "direct"},   {"127.8.0.1", ""},
        {"[::1]", ""},           {"game.invalid", "proxy"}, {"127.0.0.1.invalid", "proxy"},
    };
    for (const auto& [host, body] : cases)
        EXPECT_EQ(call(client, "http://" + host + ':' + QByteArray::number(server.port())).body, body) << host.data();
}

} // namespace
} // namespace orvanto
