/*
 * Runs the practice server as a separate process and talks to it over HTTP. Each test starts its
 * own program, learns the address from the first line printed, and at the end expects exit code 0
 * and no further output. A crash or a stray message thus fails a test even if the replies were
 * right.
 */
#include "tests/practice_server/server_fixture.h"

#include <QJsonDocument>
#include <QProcess>
#include <httplib.h>

namespace orvanto::practice {
namespace {

class PracticeProgram : public testing::Test {
protected:
    void SetUp() override
    {
        // Port 0 lets the system choose a free port, so that runs side by side do not clash.
        program.start(PRACTICE_SERVER_PROGRAM, {"--port", "0", "--seed", "1"});
        ASSERT_TRUE(program.waitForReadyRead());
        address = program.readLine().chopped(1);
        ASSERT_THAT(address.toStdString(), testing::MatchesRegex(R"(http://127\.0\.0\.1:[0-9]+)"));
    }

    void TearDown() override
    {
        program.terminate();
        ASSERT_TRUE(program.waitForFinished());
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0);
        EXPECT_EQ(program.readAllStandardOutput() + program.readAllStandardError(), "");
    }

    QJsonDocument post(const QByteArray& target, const QByteArray& form) const
    {
        httplib::Client client(address.toStdString());
        client.set_read_timeout(60s);
        const auto response =
            client.Post(target.toStdString(), form.toStdString(), "application/x-www-form-urlencoded");
        // A failed request gives a null document, so the test's comparison fails and no missing
        // response is read.
        return QJsonDocument::fromJson(response ? QByteArray::fromStdString(response->body) : QByteArray());
    }

    QProcess program;
    QByteArray address;
};

TEST_F(PracticeProgram, AnswersOverHttpUpToTheLongestBet)
{
    const QJsonDocument login = post("/api/login?0.5", "username=ann&password=secret");
    const QByteArray query = "?api_token=" + login["api_token"].toString().toUtf8();
    EXPECT_EQ(post("/api/credit" + query + "&cookie=0.5", "")["credit"], 10000);

    Chips every_maximum;
    // No stake is above its spot's maximum, so the sum decides: 110 * 1000 + 1000 * 100 = 210000
    // against a balance of 10000.
    for (int spot = 0; spot < 1110; ++spot)
        every_maximum[spot] = spot < 110 ? "1000" : "100";
    EXPECT_EQ(post("/api/bet" + query, bet_form("17", every_maximum))["message"], "The balance does not cover the bet");
}

TEST_F(PracticeProgram, APortInUseOrABadOptionGetsOneLineOfError)
{
    // The program from SetUp still holds its port, so the first case ends with 1. The others are
    // bad arguments and end with 2; 65536 is one above the highest port.
    const std::vector<std::pair<QStringList, int>> cases{
        {{"--port", address.split(':').last()}, 1},
        {{"--port", "65536"}, 2},
        {{"--seed", "x"}, 2},
        {{"--other"}, 2},
        {{"8470"}, 2},
    };
    for (const auto& [arguments, exit_code] : cases) {
        SCOPED_TRACE(arguments.join(' '));
        QProcess second;
        second.start(PRACTICE_SERVER_PROGRAM, arguments);
        ASSERT_TRUE(second.waitForFinished());
        EXPECT_EQ(second.exitCode(), exit_code);
        EXPECT_EQ(second.readAllStandardOutput(), "");
        EXPECT_EQ(second.readAllStandardError().count('\n'), 1);
    }
}

} // namespace
} // namespace orvanto::practice
