/*
 * Enters the six games from the lobby with start replies that are good, late, unreadable or
 * refused, and checks which screen follows, what the error line says and whether the session keeps
 * its balance. A table holds what differs between the games, so that most rules are tried on each
 * of them. The last test covers replies that arrive after their visit has ended.
 */
#include "tests/support/app_test.h"

#include <QJsonDocument>

namespace orvanto {
namespace {

// What one lobby button leads to: the request it must send, the keys by which its reply gives the
// elapsed time and the history, and the screen that follows an unreadable reply.
struct Entry {
    const char* button;
    const char* screen;
    const char* form;
    const char* elapsed_key;
    int round_seconds;
    const char* history_key;
    const char* screen_after_unreadable;
};

// The order matters: a test below picks the triple chance by its index, 3.
constexpr Entry entries[]{
    {"Btn_funrlt_am", "fun_roulette", "uid=17&game_id=16&phpsessionid=", "roulette_time", 60, "roulette_history",
     "lobby"},
    {"Btn_funtarget", "fun_target", "uid=17&game_id=18", "fortune_time", 60, "fortune_history", "lobby"},
    {"Btn_funrlt_eu", "european", "uid=17&game_id=19", "roulette_time", 60, "roulette_history", "login"},
    {"Btn_tripleChance", "triple_chance", "uid=17&game_id=17", "tripple_time", 120, "tripple_history_doubles", "login"},
    {"Btn_green_rlt", "green_table", "uid=17&game_id=140", "time", 80, "history", "login"},
    {"Btn_blue_rlt", "blue_table", "uid=17&game_id=141", "time", 60, "history", "login"},
};

class GameEntry : public AppTest {
protected:
    // The 500 points differ from every credit in the replies, so a balance shows whether a reply
    // was stored.
    GameEntry() { log_in(500); }

    // Presses the button and returns the request unanswered, so that a test can refuse it, fail it
    // or answer it later.
    Request ask_for(const QString& button)
    {
        click(button);
        return server.last_request("/api/start");
    }
};

TEST_F(GameEntry, EachGameJoinsItsRoundUpToTheLastSecondAndNoLater)
{
    for (const Entry& entry : entries) {
        SCOPED_TRACE(entry.screen);
        // A fresh start for each game keeps the balance and error line of the previous one out of
        // its checks.
        restart();
        log_in(500);
        // With all of the round's seconds elapsed there is nothing left to join, so the credit of
        // 7 is not stored either.
        enter(entry.button, {{"credit", 7}, {entry.elapsed_key, entry.round_seconds}});
        EXPECT_EQ(server.last_request("/api/start").target(), "/api/start?api_token=T0KEN");
        EXPECT_EQ(server.last_request("/api/start").post().form, entry.form);
        EXPECT_EQ(text_of("error_txt"), "Could Not Connect To Server");
        EXPECT_EQ(session().game_balance, 500);

        // Half a second before the end is still in time. The credit is given as a string here and
        // must be read as the number 7.5.
        enter(entry.button, {{"credit", "7.5"}, {entry.elapsed_key, entry.round_seconds - 0.5}});
        EXPECT_EQ(screen(), entry.screen);
        EXPECT_EQ(session().game_balance, 7.5);
    }
}

// A list key is read before the status, so that a reply that holds no list where one must be is unreadable whatever
// its status says.
TEST_F(GameEntry, AnUnreadableReplyStoresNothingAndForFourGamesEndsTheSession)
{
    std::vector<std::pair<Entry, const char*>> lists;
    for (const Entry& entry : entries)
        lists.emplace_back(entry, entry.history_key);
    const Entry& triple_chance = entries[3];
    // Guards the index above: if the table is reordered, the test stops here instead of trying the
    // wrong game.
    ASSERT_STREQ(triple_chance.screen, "triple_chance");
    // The triple chance has stake lists besides its histories, and they must be read as strictly.
    lists.emplace_back(triple_chance, "single_bets");
    lists.emplace_back(triple_chance, "tripple_bets9");
    for (const auto& [entry, list_key] : lists) {
        // Only the first value accepts the start. The others would be a refusal or no valid
        // status, yet the outcome must be the same for all four.
        for (const QJsonValue& status : {QJsonValue(true), QJsonValue(false), QJsonValue(1), QJsonValue("true")}) {
            SCOPED_TRACE(QString("%1 %2 ").arg(entry.screen, list_key) +
                         QJsonDocument(QJsonArray{status}).toJson(QJsonDocument::Compact));
            restart();
            log_in(500);
            ask_for(entry.button)
                .reply({{"status", status},
                        {"message", "Closed today"},
                        {"credit", 7},
                        {entry.elapsed_key, 0},
                        {list_key, "1,2"}});
            // The string "1,2" stands where an array must be. Two games fall back to the lobby
            // with 500 untouched, and the other four end the session, which sets the balance to 0.
            EXPECT_EQ(screen(), entry.screen_after_unreadable);
            EXPECT_EQ(session().game_balance, screen() == "lobby" ? 500 : 0);
            if (screen() == "lobby") {
                EXPECT_EQ(text_of("error_txt"), "");
            }
        }
    }
}

TEST_F(GameEntry, ARefusalIsShownOrEndsTheSessionAndAllElseIsSilent)
{
    // This message is not passed on to the player but replaced by the general one, whereas "Closed
    // today" is shown word for word.
    ask_for("Btn_green_rlt").reply({{"status", false}, {"message", "Game blocked"}});
    EXPECT_EQ(text_of("error_txt"), "Could Not Connect To Server");
    ask_for("Btn_green_rlt").reply({{"status", false}, {"message", "Closed today"}});
    EXPECT_EQ(text_of("error_txt"), "Closed today");

    // The number 1 is not the boolean true, so neither the game nor the message "x" appears. A
    // failed request is just as silent, and the earlier error is gone.
    ask_for("Btn_green_rlt").reply({{"status", 1}, {"credit", 7}, {"time", 0}, {"message", "x"}});
    ask_for("Btn_green_rlt").fail();
    EXPECT_EQ(text_of("error_txt"), "");

    ask_for("Btn_green_rlt").reply({{"status", false}, {"message", "User blocked"}});
    EXPECT_EQ(screen(), "login");
    EXPECT_EQ(session().api, "");
    // The session's access ends, but the player's number remains.
    EXPECT_EQ(session().login_uid, 17);
}

TEST_F(GameEntry, RepliesToAnEarlierVisitAreDroppedEvenWhenTheLobbyIsShownAgain)
{
    // Two requests are left open from the first visit to the lobby, one of them for another game.
    const Request credit = server.only_request("/api/credit");
    const Request blue = ask_for("Btn_blue_rlt");
    enter("Btn_green_rlt", {{"credit", 100}, {"time", 30}});
    click("home_btn");

    credit.reply({{"status", true}, {"credit", 1}});
    blue.reply({{"status", true}, {"credit", 2}, {"time", 30}});
    EXPECT_EQ(screen(), "lobby");
    // 100 is the credit that the green table brought back. The late replies carry 1 and 2, so
    // either of them would show if it were accepted.
    EXPECT_EQ(text_of("balance_txt"), "100");
    advance(1s);
    // Nothing may remain scheduled once the game is left, or its clock would go on running behind
    // the lobby.
    EXPECT_FALSE(scheduler.next_due());
}

} // namespace
} // namespace orvanto
