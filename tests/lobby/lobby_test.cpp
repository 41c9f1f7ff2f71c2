/*
 * Presses the lobby's controls by name, answers its web requests by hand, and checks the texts,
 * frames and request counts that result. The fixture logs in with a balance of 12.5, while tests
 * that need another name or a fresh start for each case build a Rig or restart. A request stays
 * pending until the test replies to it, so whatever is checked between a click and its reply is
 * the state in flight. The password tests open the panel with Btn_ChangePassword before they
 * submit anything.
 */
#include "art/palette.h"
#include "platform/stage/text.h"
#include "tests/support/app_test.h"
#include "tests/support/statuses.h"

namespace orvanto {
namespace {

class Lobby : public AppTest {
protected:
    Lobby() { log_in(12.5); }

    // Fills all three fields on each call, with empty text too, so that a submission does not
    // depend on what an earlier one left behind.
    void submit_passwords(const QString& current, const QString& wanted, const QString& again)
    {
        fill_in("crntpassword", current);
        fill_in("newpassword", wanted);
        fill_in("confirmpassword", again);
        click("changepassword_btn");
    }
};

TEST_F(Lobby, ShowsTheHeldBalanceUntilTheServerNamesItsOwn)
{
    EXPECT_EQ(text_of("user_name_txt"), "Welcome, asha");
    EXPECT_EQ(text_of("balance_txt"), "12.5");

    const Request credit = server.only_request("/api/credit");
    EXPECT_EQ(credit.post().url, "https://games.example/api/credit?api_token=T0KEN&cookie=0.25");
    EXPECT_EQ(credit.post().form, "");
    // Both values arrive as text, yet the credit has to end up as a number in the session as well
    // as in the label.
    credit.reply({{"status", "1"}, {"credit", "100000"}});
    EXPECT_EQ(text_of("balance_txt"), "100000");
    EXPECT_EQ(session().game_balance, 100000);
}

TEST(LobbyGreeting, CutsALongNameShortRatherThanShrinkItPastReading)
{
    constexpr int readable_size = 16;
    // The two long names have the same 60 characters, so it is the drawn width and not the length
    // that decides whether a name is cut.
    for (const auto& [name, fits] :
         {std::pair{QString("asha"), true}, {QString(60, 'i'), true}, {QString(60, 'W'), false}}) {
        Rig rig;
        rig.log_in(1, name);

        const SetLine greeting = dynamic_cast<Text&>(rig.control("user_name_txt")).line();
        EXPECT_GE(greeting.style.size, readable_size) << name;
        // The 10 stands for the 9 characters of "Welcome, " and the one of the ellipsis. A
        // greeting cut to 30 characters must therefore hold the first 20 of the name.
        EXPECT_EQ(greeting.text, fits ? "Welcome, " + name : "Welcome, " + name.left(greeting.text.size() - 10) + "…");
    }
}

TEST(LobbyBalance, StaysAsHeldUnlessTheReplyIsTrueAndReadable)
{
    // The first two carry a status that is text other than "1", the third a true status with a
    // credit that is no number, and the last is not JSON at all.
    for (const char* body : {R"({"status":"true","credit":5})", R"({"status":"1.0","credit":5})",
                             R"({"status":true,"credit":"many"})", "<html>"}) {
        Rig rig;
        rig.log_in(12.5);
        rig.server.only_request("/api/credit").reply_with_text(body);
        EXPECT_EQ(rig.text_of("balance_txt"), "12.5") << body;
    }
}

TEST_F(Lobby, APressOnTheCloseClipEndsTheApp)
{
    press("closeFromLobby");
    EXPECT_TRUE(system.exited);
}

TEST_F(Lobby, ChecksThePasswordsBeforeSendingAnything)
{
    click("Btn_ChangePassword");
    // The new passwords differ here too, so this also shows that the check for empty fields comes
    // first. It leaves the typed text in place, whereas a mismatch clears all three fields.
    submit_passwords("", "new", "other");
    EXPECT_EQ(text_of("passwordmessage"), "All fields are required!");
    EXPECT_EQ(text_of("newpassword"), "new");

    // The two differ only in case, which is enough to count as a mismatch.
    submit_passwords("old", "new", "New");
    EXPECT_EQ(text_of("passwordmessage"), "Password Not Matching!");
    EXPECT_EQ(text_of("crntpassword") + text_of("newpassword") + text_of("confirmpassword"), "");
    EXPECT_EQ(server.count("/api/changepass"), 0);
}

TEST_F(Lobby, SendsOnePasswordChangeAtATimeAndNoneAfterASuccess)
{
    click("Btn_ChangePassword");
    submit_passwords("old", "new", "new");
    // The first request is still unanswered, so this click must not send a second one.
    click("changepassword_btn");
    const Request first = server.only_request("/api/changepass");
    EXPECT_EQ(first.post().form, "password=new&oldpassword=old");

    // The text "true" does not count as success, so the server's own message is shown.
    first.reply({{"status", "true"}, {"msg", "Wrong password"}});
    EXPECT_EQ(text_of("passwordmessage"), "Wrong password");
    // A bare click is enough to send again, because a refusal leaves the fields filled.
    click("changepassword_btn");
    server.last_request("/api/changepass").reply_with_text("oops");
    EXPECT_EQ(text_of("passwordmessage"), "Error!!!!");
    click("changepassword_btn");
    server.last_request("/api/changepass").reply({{"status", 1}});
    EXPECT_EQ(text_of("passwordmessage"), "PassWord Changed Successfully");
    EXPECT_EQ(text_of("newpassword"), "");

    // The count stays at 3: one refused, one unreadable and one successful. The submission after
    // the success adds nothing.
    submit_passwords("new", "newer", "newer");
    EXPECT_EQ(server.count("/api/changepass"), 3);
}

TEST_F(Lobby, ChangesThePasswordOnlyOnAStatusOfTrueOneOrTheTextOne)
{
    for (const StatusCase& status : loose_true_statuses) {
        SCOPED_TRACE(status.json);
        // A success stops further submissions, so each status needs a fresh start to be judged
        // alone.
        restart();
        log_in();
        click("Btn_ChangePassword");
        submit_passwords("old", "new", "new");
        server.last_request("/api/changepass").reply_with_text(with_status(status.json, R"("msg":"Wrong password")"));
        EXPECT_EQ(text_of("passwordmessage"),
                  QString(status.taken ? "PassWord Changed Successfully" : "Wrong password"));
    }
}

TEST_F(Lobby, ThePasswordPanelLooksAsItActs)
{
    const auto message_colour = [this] { return dynamic_cast<Text&>(control("passwordmessage")).colour(); };
    constexpr int live = 1;
    constexpr int dim = 2;
    click("Btn_ChangePassword");
    submit_passwords("old", "new", "new");
    EXPECT_EQ(frame_of("changepassword_btn"), dim);
    server.last_request("/api/changepass").reply({{"status", false}, {"msg", "Wrong password"}});
    EXPECT_EQ(frame_of("changepassword_btn"), live);
    EXPECT_EQ(message_colour(), art::warning);

    click("changepassword_btn");
    server.last_request("/api/changepass").reply({{"status", true}});
    EXPECT_EQ(frame_of("changepassword_btn"), dim);
    EXPECT_NE(message_colour(), art::warning);
    EXPECT_EQ(feel_under_pointer(*this, "changepassword_btn"), std::pair(1, 1)) << "disarmed, it answers nothing";

    // Leaves the panel and the lobby and comes back, after which the button that the success had
    // disarmed is live again.
    click_all({"passwordClose", "Btn_rlt_spin", "home_btn", "Btn_ChangePassword"});
    EXPECT_EQ(frame_of("changepassword_btn"), live);
    EXPECT_EQ(feel_under_pointer(*this, "changepassword_btn"), std::pair(2, 3));
    submit_passwords("old", "new", "");
    EXPECT_EQ(message_colour(), art::warning);
}

TEST_F(Lobby, ThePasswordPanelOpensEmpty)
{
    for (const char* way_out : {"cancelpassword_btn", "passwordClose"}) {
        click("Btn_ChangePassword");
        EXPECT_EQ(text_of("passwordmessage"), "");
        // Leaves both a message and a typed password behind. The second round then shows that the
        // message was gone when the panel opened again.
        submit_passwords("old", "", "");
        click(way_out);
        EXPECT_FALSE(is_shown("changePwd_bg"));
        EXPECT_EQ(text_of("crntpassword"), "");
    }
}

} // namespace
} // namespace orvanto
