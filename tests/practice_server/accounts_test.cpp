/*
 * Checks whom the practice server lets in and how it refuses the rest. A login opens or reopens an
 * account and hands out a token, which later calls carry, while the books are looked up by name.
 * The fixture begins with ann logged in under the password "secret" and with 10000 points, and
 * some tests rely on that without a login of their own. Names and passwords go into the forms
 * percent-encoded, so decoding is tested along with them.
 */
#include "tests/practice_server/server_fixture.h"

namespace orvanto::practice {
namespace {

using PracticeAccounts = ServerFixture;

TEST_F(PracticeAccounts, TheFirstLoginOpensAnAccountThatOnlyItsPasswordReopens)
{
    // Decoded once, this password is a+b c&d=%41é. The %2541 must end as %41 and not go on to
    // become A.
    const QJsonValue opened = log_in("bob", "a%2Bb+c%26d%3D%2541%C3%A9");
    EXPECT_EQ(opened["status"], true);
    EXPECT_EQ(opened["version"], "2.0");
    EXPECT_EQ(opened["credit"], 10000);
    bet("140", {{2, "100"}});

    // The second entry has a bare plus where the password has %2B. It decodes to a space, so the
    // two differ.
    const std::vector<std::pair<QByteArray, QByteArray>> refused{
        {"bob", "secret"}, {"bob", "a+b+c%26d%3D%2541%C3%A9"}, {"bob", ""}, {"new", ""}, {"", "secret"}};
    for (const auto& [name, password] : refused) {
        const QJsonValue reply = log_in(name, password);
        EXPECT_EQ(reply["status"], false) << name.data() << ' ' << password.data();
        EXPECT_NE(reply["message"].toString(), "");
    }
    EXPECT_EQ(credit(), 9900) << "a refused login ends no session";

    // This is the same password encoded differently: lower-case hex, %20 for the plus, a bare
    // equals sign and raw UTF-8.
    const QJsonValue reopened = log_in("bob", "%61%2bb%20c%26d=%2541é");
    EXPECT_EQ(reopened["uid"], opened["uid"]);
    EXPECT_EQ(reopened["api_token"], opened["api_token"]) << "a login that comes late must end no session";
    EXPECT_EQ(reopened["credit"], 9900);
}

TEST_F(PracticeAccounts, ANameIsItsOwnLetterForLetterABeginningByteOrderMarkIncluded)
{
    const QJsonValue asha = log_in("asha", "secret");
    // %EF%BB%BF is U+FEFF in UTF-8. If decoding dropped a leading mark, this login would reopen
    // asha's account.
    const QJsonValue marked = log_in("%EF%BB%BFasha", "secret");
    ASSERT_EQ(marked["status"], true);
    EXPECT_NE(marked["uid"], asha["uid"]);
    EXPECT_EQ(server.books(QChar(0xFEFF) + QString("asha")).balance, 10000);
    EXPECT_EQ(log_in("%EF%BB%BF", "secret")["status"], true) << "a name of only the mark is no empty name";
}

TEST_F(PracticeAccounts, TheTokenAloneDecidesWhoPlays)
{
    const QByteArray ann = QByteArray::number(log_in("ann", "secret")["uid"].toInt());
    // bob logs in last, so the token is his, and ann's uid in the form must not move the charge to
    // her.
    log_in("bob", "secret");
    post("/api/bet", bet_form("140", {{2, "100"}}) + "&uid=" + ann);

    EXPECT_EQ(server.books("bob").balance, 9900);
    EXPECT_EQ(server.books("ann").balance, 10000);
}

TEST_F(PracticeAccounts, ABadTokenIsRefusedInTheWordsThatEachScreenActsOn)
{
    struct Case {
        QByteArray path;
        QByteArray game_id;
        // This is a QJsonValue because game 17 answers a bet with the string "expired" where the
        // others give false.
        QJsonValue status;
        QString key;
        QString text;
    };
    const QString reason = "Please log in again";
    const std::vector<Case> cases{
        {"/api/start", "140", false, "message", "User blocked"},
        {"/api/bet", "16", false, "msg", "Expired"},
        {"/api/bet", "18", false, "msg", "Expired"},
        {"/api/bet", "19", false, "msg", "Expired"},
        {"/api/bet", "17", "expired", "message", reason},
        {"/api/bet", "141", false, "message", reason},
        {"/api/win", "18", false, "msg", "Fail"},
        {"/api/take", "16", false, "msg", "Fail"},
        {"/api/time", "19", false, "message", reason},
        {"/api/init", "65", false, "message", reason},
        {"/api/credit", "", false, "message", reason},
        {"/api/changepass", "", false, "msg", reason},
    };

    for (const QByteArray& bad_token : {token.chopped(1), QByteArray()}) {
        token = bad_token;
        for (const Case& c : cases) {
            SCOPED_TRACE((c.path + ' ' + c.game_id).toStdString());
            const QJsonValue reply = post(c.path, bet_form(c.game_id, {{2, "5"}}));
            EXPECT_EQ(reply["status"], c.status);
            EXPECT_EQ(reply[c.key], c.text);
        }
    }
    // The token is a bad one by now, so the balance is read from the books and not through a call.
    EXPECT_EQ(server.books("ann").balance, 10000);
}

TEST_F(PracticeAccounts, APasswordChangeNeedsTheCurrentPasswordAndANewOne)
{
    EXPECT_EQ(post("/api/changepass", "oldpassword=guess&password=new")["msg"], "The current password is wrong");
    EXPECT_EQ(post("/api/changepass", "oldpassword=secret&password=")["status"], false);
    EXPECT_EQ(log_in("ann", "new")["status"], false);

    EXPECT_EQ(post("/api/changepass", "oldpassword=secret&password=new")["status"], true);
    // The token from before the change still works, so a new password does not end the session.
    EXPECT_EQ(credit(), 10000);
    EXPECT_EQ(log_in("ann", "secret")["status"], false);
    EXPECT_EQ(log_in("ann", "new")["status"], true);
}

TEST_F(PracticeAccounts, ACallThatAGameDoesNotHaveIsRefused)
{
    // Call and game are checked as a pair: take exists for 16 and init for 65, but take does not
    // for 140, nor init for 16.
    const std::vector<std::pair<QByteArray, QByteArray>> calls{
        {"/api/start", "65"}, {"/api/start", "99"}, {"/api/take", "140"}, {"/api/init", "16"}, {"/api/other", "16"}};
    for (const auto& [path, game_id] : calls)
        EXPECT_EQ(call(path, game_id)["message"], "No such call or game") << path.data() << ' ' << game_id.data();
    EXPECT_THAT(server.answer("", "").toStdString(), testing::HasSubstr(R"("status":false)"));
}

} // namespace
} // namespace orvanto::practice
