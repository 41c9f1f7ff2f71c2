/*
 * Tests the client's side of a call to the game server: how token and form are encoded, how an
 * outcome reaches its callback, and which addresses are accepted. The first test sends over a real
 * loopback socket to see the bytes as they arrive; the second uses the rig's network, so outcomes
 * can be given in a chosen order around close().
 */
#include "platform/desktop/curl_http_client.h"
#include "server/game_server.h"
#include "tests/platform/desktop/loopback_server.h"
#include "tests/platform/desktop/real_world.h"
#include "tests/support/testing.h"
#include "tools/rig/network.h"
#include "tools/rig/stand_ins.h"

namespace orvanto {
namespace {

double read_credit(const Reply& reply)
{
    return reply.number("credit");
}

TEST(GameServer, FormAndTokenArriveIntactOverARealSocket)
{
    LoopbackServer loopback({LoopbackServer::response(R"({"credit":"7.5"})")});
    CurlHttpClient http;
    rig::SystemLog system;
    const QString token = "a+b/c=%41|d e#f&g\r\nhé";
    GameServer server(http, system, *parse_game_server_url(loopback.url()), token);

    std::optional<double> credit;
    server.send({"/api/bet", {{"password", "a+b c&d=%41é"}, {"total_bet", number_text(100000)}}}, read_credit,
                [&](double read) { credit = read; });

    ASSERT_TRUE(eventually([&] { return credit.has_value(); }));
    EXPECT_EQ(credit, 7.5);
    const auto request = loopback.requests().at(0);
    // In the address + / = % | and & stay as they are, while the blank, #, line break and é are
    // escaped. In the form body + & = and % are escaped too, since there they would change the
    // fields.
    EXPECT_THAT(QString(request.line).toStdString(),
                testing::EndsWith("/api/bet?api_token=a+b/c=%41|d%20e%23f%26g%0D%0Ah%C3%A9 HTTP/1.1"));
    EXPECT_EQ(request.body, "password=a%2Bb%20c%26d%3D%2541%C3%A9&total_bet=100000");
}

TEST(GameServer, TellsTheFailuresApartAndDropsEveryOutcomeOnceClosed)
{
    rig::Network network;
    rig::SystemLog system;
    const QString token;
    GameServer server(network, system, "https://games.example", token);
    std::vector<Failure> failures;
    // Three calls are answered before close() and two after it, one good and one failed; neither
    // of those may reach a callback.
    for (int call = 0; call < 5; ++call) {
        server.send(
            {"/api/credit"}, read_credit, [](double) { ADD_FAILURE(); },
            [&](Failure failure) { failures.push_back(failure); });
    }

    const std::vector<rig::Request> sent = network.requests("/api/credit");
    sent[0].reply({{"credit", "none"}});
    sent[1].fail(HttpOutcome::Kind::io_error);
    sent[2].fail(HttpOutcome::Kind::security_error);
    server.close();
    sent[3].reply({{"credit", 5}});
    sent[4].fail();
    EXPECT_THAT(failures, testing::ElementsAre(Failure::unreadable, Failure::io_error, Failure::security_error));
}

TEST(GameServer, ItsAddressIsHttpOrHttps)
{
    // The scheme is lowered and the last slash dropped, presumably so paths such as /api/bet can
    // follow directly.
    EXPECT_EQ(parse_game_server_url("HTTPS://games.example:8443/"), "https://games.example:8443");
    for (const char* text :
         {"", "games.example", "ftp://games.example", "file:///etc", "http://", "http://a b", "http://a?b"})
        EXPECT_EQ(parse_game_server_url(text), std::nullopt) << text;
}

} // namespace
} // namespace orvanto
