/*
 * Plays the login screen as a user would: fills in the boxes, presses the button, takes the
 * request from the test server, answers or fails it, and looks at the screen and the session. A
 * remembered login lies in two places, its name in the store "orvanto_remember" and its password
 * in the keyring item "login", and much of the code checks that the two are never mixed up. A test
 * itself decides when the keyring answers and when its writes end, so it can put a press before or
 * after either. What outlives the app is seen through restart().
 */
#include "tests/support/app_test.h"

namespace orvanto {
namespace {

using testing::ElementsAre;
using testing::Pair;

const QJsonObject good_reply{
    {"status", true}, {"version", "2.0"}, {"uid", "17"}, {"credit", "12.5"}, {"api_token", "T"}};

// Works on a copy, so that the shared reply stays good for the next test. An undefined value takes
// the key out altogether.
QJsonObject good_reply_but(const QString& key, const QJsonValue& value)
{
    QJsonObject reply = good_reply;
    reply[key] = value;
    return reply;
}

// A user name and its password.
using Credentials = std::pair<QString, QString>;

class Login : public AppTest {
protected:
    // Leaves the remember box as it is. The request comes back unanswered, and the screen waits
    // until the caller replies to it or fails it.
    Request submit(const QString& user = "asha", const QString& password = "secret")
    {
        fill_in("username_txt", user);
        fill_in("password_txt", password);
        click("submit_btn");
        return server.last_request("/api/login");
    }

    // Needs the box unticked, as the click only turns it over. The login is never answered, so
    // what is remembered is remembered at the press. After the restart the keyring has yet to
    // answer.
    void remember_a_login()
    {
        click("remember_btn");
        submit();
        restart();
    }

    // The name and the password that the keyring keeps for the remembered login.
    std::optional<Credentials> kept_login()
    {
        if (!keyring.items.contains("login"))
            return std::nullopt;
        const QString item = keyring.items["login"];
        // The first colon ends the length, and later ones belong to the name or the password:
        // "3:a:bc" gives the name "a:b" and the password "c". An item without a colon must not get
        // this far.
        const qsizetype end = item.indexOf(':');
        const qsizetype length = item.first(end).toInt();
        return Credentials(item.sliced(end + 1, length), item.sliced(end + 1 + length));
    }

    // Writes both halves behind the app's back, "4:ashasecret" for asha and "secret". The app
    // shows them only after a restart.
    void keep_login(const QString& user, const QString& password)
    {
        stores.held["orvanto_remember"] = {{"remember", "true"}, {"username", user}};
        keyring.items["login"] = QString::number(user.size()) + ':' + user + password;
    }

    // Finds out by pressing, so a login is on its way afterwards if the answer is yes.
    bool is_armed()
    {
        const int sent = server.count("/api/login");
        click("submit_btn");
        return server.count("/api/login") > sent;
    }
};

TEST_F(Login, OpensFullScreenAwakeAndAtRest)
{
    EXPECT_EQ(screen(), "login");
    EXPECT_TRUE(system.full_screen);
    EXPECT_TRUE(system.kept_awake);
    advance(1s);
    // Nothing is left on the scheduler, so the waiting screen runs no timer.
    EXPECT_FALSE(scheduler.next_due());
    press("closeLogin");
    EXPECT_TRUE(system.exited);
}

TEST_F(Login, SendsWhatWasTypedOnceAndFillsTheSession)
{
    // The outer spaces are there to show that neither the name nor the password is trimmed.
    const Request login = submit(" Asha ", "p w");
    EXPECT_EQ(login.post().url, "https://games.example/api/login?0.25");
    EXPECT_EQ(login.post().form, "username=%20Asha%20&password=p%20w&store_id=y1700000000000y250&dev=2");
    EXPECT_EQ(text_of("error_txt"), "Loading ... ");
    // The password leaves the box at the press, before any reply has come.
    EXPECT_EQ(text_of("password_txt"), "");
    EXPECT_FALSE(is_armed());

    login.reply(good_reply);
    EXPECT_EQ(screen(), "lobby");
    // The reply gave the uid and the credit as text, and the session holds them as numbers.
    EXPECT_EQ(session().login_uid, 17);
    EXPECT_EQ(session().uid, 17);
    EXPECT_EQ(session().game_balance, 12.5);
    EXPECT_EQ(session().api, "T");
}

TEST_F(Login, EveryFailureLeavesThePlayerFreeToTryAgain)
{
    const auto replying = [](const QJsonObject& body) { return [body](const Request& login) { login.reply(body); }; };
    // Each way to fail, with the text it must show. A refusal shows the server's message as plain
    // text, tags and all, or "Login failed" if it has none. An accepted status with an unusable
    // token, uid or credit shows an empty text.
    const std::vector<std::pair<std::function<void(const Request&)>, QString>> failures{
        {replying({{"status", "true"}, {"message", "<b>No</b>"}}), "<b>No</b>"},
        {replying({{"status", false}}), "Login failed"},
        {replying(good_reply_but("status", "1.0")), "Login failed"},
        {replying(good_reply_but("api_token", "")), ""},
        {replying(good_reply_but("uid", "me")), ""},
        {replying(good_reply_but("credit", QJsonValue::Null)), ""},
        {[](const Request& login) { login.reply_with_text("[]"); }, ""},
        {[](const Request& login) {
             // JSON allows no number that begins with a point, so the whole reply is unreadable
             // and ends like "[]", with an empty text.
             login.reply_with_text(R"({"status":"1","version":"2.0","uid":17,"credit":.5,"api_token":"T"})");
         },
         ""},
        {[](const Request& login) {
             // The raw string leaves the escape to the JSON parser. The key then begins with
             // U+FEFF and is not "status", so the reply counts as a refusal.
             login.reply_with_text(R"({"\ufeffstatus":true,"version":"2.0","uid":17,"credit":5,"api_token":"T"})");
         },
         "Login failed"},
        {[](const Request& login) { login.reply_with_text(R"({"status":false,"message":"\ufeff"})"); },
         QString(QChar(0xFEFF))},
        {[](const Request& login) { login.fail(); }, "Network Error!!!"},
        {[](const Request& login) { login.fail(HttpOutcome::Kind::security_error); }, "Network Error!!!"},
    };
    // There is no restart between the failures, so each new submit() also shows that the one
    // before left the button working.
    for (const auto& [fail, message] : failures) {
        fail(submit());
        EXPECT_EQ(text_of("error_txt"), message);
        EXPECT_EQ(text_of("username_txt"), "asha");
        // Some of these replies carry the token "T", which must not reach the session unless the
        // whole reply is good.
        EXPECT_EQ(session().api, "");
    }
    EXPECT_TRUE(is_armed());
}

TEST_F(Login, OnlyItsOwnVersionIsLetIn)
{
    // The number 2 is let in, but as text only "2.0" is, the form in good_reply; "2" is refused.
    const std::vector<std::pair<QJsonValue, bool>> versions{
        {2, true}, {"2", false}, {"2.1", false}, {QJsonValue::Undefined, false}};
    for (const auto& [version, is_let_in] : versions) {
        // A login that was let in has left for the lobby, so each version needs a fresh login
        // screen.
        restart();
        submit().reply(good_reply_but("version", version));
        EXPECT_EQ(screen(), is_let_in ? "lobby" : "login");
    }
}

TEST_F(Login, TheUpdateOpensInTheBrowserAndTheAppEndsTwoSecondsLater)
{
    submit().reply(good_reply_but("version", "3.0"));
    // Once the update is offered, the enter key must not send a second login.
    tap_key(key_code::enter);
    EXPECT_EQ(server.count("/api/login"), 1);

    click("version_available");
    EXPECT_THAT(system.opened_urls, ElementsAre("https://games.example/downloads/orvanto444.apk"));
    advance(1999ms);
    EXPECT_FALSE(system.exited);
    advance(1ms);
    EXPECT_TRUE(system.exited);
}

TEST_F(Login, IsRememberedOnRequestWithThePasswordInTheKeyringAlone)
{
    remember_a_login();
    EXPECT_THAT(stores.flushed["orvanto_remember"], ElementsAre(Pair("remember", "true"), Pair("username", "asha")));
    keyring.answer();
    EXPECT_EQ(text_of("username_txt"), "asha");
    EXPECT_EQ(text_of("password_txt"), "secret");

    // The box came back ticked, so this click unticks it, and the next press forgets the login.
    click("remember_btn");
    click("submit_btn");
    EXPECT_THAT(stores.held["orvanto_remember"], ElementsAre(Pair("remember", "false"), Pair("username", " ")));
    // A cleared login reaches the file when it is next written, at the latest when the app ends.
    EXPECT_THAT(stores.flushed["orvanto_remember"], ElementsAre(Pair("remember", "true"), Pair("username", "asha")));
    // Forgetting writes a single space over the name and the password rather than removing the
    // item.
    EXPECT_EQ(kept_login(), Credentials(" ", " "));
    restart();
    EXPECT_EQ(text_of("username_txt"), "");
    EXPECT_EQ(frame_of("remember_btn"), 1);
}

TEST_F(Login, ALateKeyringOverwritesNothingAndMayOutliveTheScreen)
{
    remember_a_login();
    // Typed while the keyring is still being read, so its answer "secret" comes too late to be
    // filled in.
    fill_in("password_txt", "typed");
    keyring.answer();
    EXPECT_EQ(text_of("password_txt"), "typed");

    restart();
    click("submit_btn");
    server.last_request("/api/login").reply(good_reply);
    advance(1s);
    // The login screen has gone by now, and the answer it had asked for must change nothing in the
    // lobby.
    keyring.answer();
    EXPECT_EQ(screen(), "lobby");
}

TEST_F(Login, ALoginSentBeforeTheKeyringAnswersLeavesTheRememberedPasswordAsItWas)
{
    remember_a_login();
    restart();
    advance(1s); // past a double click with the press that came before
    click("submit_btn");
    // The press does not wait for the keyring, so the password goes out empty. That empty text
    // must not be saved over "secret".
    EXPECT_EQ(server.last_request("/api/login").field("password"), "");
    EXPECT_THAT(stores.flushed["orvanto_remember"], ElementsAre(Pair("remember", "true"), Pair("username", "asha")));
    EXPECT_EQ(kept_login(), Credentials("asha", "secret"));

    server.last_request("/api/login").fail();
    keyring.answer();
    // An answer that comes after the press is not filled in. Only the next start shows the
    // password again.
    EXPECT_EQ(text_of("password_txt"), "");
    restart();
    keyring.answer();
    EXPECT_EQ(text_of("password_txt"), "secret");

    // Nor is one lost that is still kept where the keyring was not yet used.
    stores.held["orvanto_remember"]["password"] = "old";
    // With the keyring empty, "old" in the store is the only copy, and a press before the
    // keyring's answer must not drop it.
    keyring.items.clear();
    restart();
    advance(1s);
    click("submit_btn");
    restart();
    keyring.answer();
    EXPECT_EQ(text_of("password_txt"), "old");

    // With the box unticked the password is forgotten, as asked, whether the keyring has answered or not.
    restart();
    advance(1s);
    click("remember_btn");
    click("submit_btn");
    EXPECT_EQ(kept_login(), Credentials(" ", " "));
}

TEST_F(Login, TheRememberedPasswordGoesWithItsNameAndIsSavedOverOnlyByOneTypedOrRead)
{
    // A password that was typed or read is sent and saved. An empty one sent under the same name
    // leaves the kept one alone, but under another name it replaces it, or bob would be left with
    // asha's password.
    struct Case {
        const char* what;
        // Runs with asha on the screen and the keyring not yet answered.
        std::function<void()> before_the_press;
        const char* sent;
        const char* remembered_after;
        // The remembered password goes with the name that the login was sent under.
        const char* user = "asha";
    };
    // A key that erases nothing changes nothing.
    const auto tap_in = [this](const QString& input, int key) {
        click(input);
        tap_key(key);
    };
    // The password is read, sent and cleared by the press, so the box is empty though the keyring
    // has answered. The second that passes keeps the next press from counting as a double click.
    const auto fail_a_login = [this] {
        keyring.answer();
        click("submit_btn");
        server.last_request("/api/login").fail();
        advance(1s);
    };
    // The box ends as empty as it began, but it has been edited. The keyring's answer is then no
    // longer filled in, unlike after a backspace that erased nothing.
    const auto type_and_erase_a_letter = [this] {
        click("password_txt");
        type("x");
        tap_key(key_code::backspace);
    };
    const std::vector<Case> cases{
        {"typed before the keyring answered", [this] { fill_in("password_txt", "new"); }, "new", "new"},
        {"the keyring could not be read", [this] { keyring.answer_that_nothing_can_be_read(); }, "", "secret"},
        {"the name was changed before the keyring answered",
         [this] {
             // Filling in the same name again counts as a change, so the password that is read
             // afterwards stays out of the box.
             fill_in("username_txt", "asha");
             keyring.answer();
         },
         "", "secret"},
        {"pressed again after a failed login", fail_a_login, "", "secret"},
        {"read and sent", [this] { keyring.answer(); }, "secret", "secret"},
        {"a backspace in the empty password before the keyring answered",
         [&] {
             tap_in("password_txt", key_code::backspace);
             keyring.answer();
         },
         "secret", "secret"},
        {"a delete in the emptied password after a failed login",
         [&] {
             fail_a_login();
             tap_in("password_txt", key_code::forward_delete);
         },
         "", "secret"},
        {"a delete at the end of the name before the keyring answered",
         [&] {
             tap_in("username_txt", key_code::forward_delete);
             keyring.answer();
         },
         "secret", "secret"},
        {"the name's last letter typed over itself before the keyring answered",
         [this] {
             click("username_txt");
             // Selects the last letter, so that the "a" replaces it in one step and the name never
             // differs from "asha".
             stage.key_down({.code = key_code::left, .shift = true});
             type("a");
             keyring.answer();
         },
         "secret", "secret"},
        {"a letter typed and erased in the empty password before the keyring answered",
         [&] {
             type_and_erase_a_letter();
             keyring.answer();
         },
         "", "secret"},
        {"a letter typed and erased in the emptied password after a failed login",
         [&] {
             fail_a_login();
             type_and_erase_a_letter();
         },
         "", "secret"},
        {"another name before the keyring answered",
         [this] {
             fill_in("username_txt", "bob");
             keyring.answer();
         },
         "", "", "bob"},
        {"another name after a failed login",
         [&] {
             fail_a_login();
             fill_in("username_txt", "bob");
         },
         "", "", "bob"},
    };
    remember_a_login();
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        // Puts asha and "secret" back, since the row before may have saved another login. The box
        // stays ticked through the store.
        keep_login("asha", "secret");
        restart();
        advance(1s);
        row.before_the_press();
        click("submit_btn");
        const Request login = server.last_request("/api/login");
        EXPECT_EQ(login.field("username"), row.user);
        EXPECT_EQ(login.field("password"), row.sent);
        EXPECT_THAT(stores.flushed["orvanto_remember"],
                    ElementsAre(Pair("remember", "true"), Pair("username", row.user)));
        EXPECT_EQ(kept_login(), Credentials(row.user, row.remembered_after));
    }
}

// The name is kept in a file and its password in the keyring, whose writes may be refused, may end in any order or
// never, and may still be kept once the app has ended, when it hears of them no more.
TEST_F(Login, WhateverBecomesOfTheKeyringsWritesANameIsShownWithItsOwnPasswordOrWithNone)
{
    // Failing the login frees the button, so that several logins can follow one another while
    // their keyring writes are still held.
    const auto fail_a_login_as = [this](const QString& user, const QString& password) {
        fill_in("username_txt", user);
        fill_in("password_txt", password);
        click("submit_btn");
        server.last_request("/api/login").fail();
        advance(1s);
    };
    struct Case {
        const char* what;
        // From a start that shows asha, whose password is "secret", before the keyring has answered.
        std::function<void()> steps;
        Credentials shown_after_a_restart;
    };
    const std::vector<Case> cases{
        {"the app ends before the keyring writes",
         [&] {
             keyring.holds_writes = true;
             fail_a_login_as("bob", "bobpw");
             // The held write is lost, so the file says bob while the item is still asha's. Bob is
             // shown without a password.
             keyring.writes.clear();
             restart();
         },
         {"bob", ""}},
        {"the app ends once the keyring has written, before it hears so",
         [&] {
             keyring.holds_writes = true;
             fail_a_login_as("bob", "bobpw");
             // The write ends only after the new start but before the keyring answers it, so the
             // name and the item agree again.
             restart();
             keyring.end_writes();
         },
         {"bob", "bobpw"}},
        {"the keyring refuses the write, or there is none, or it gives up",
         [&] {
             keyring.refuses_writes = true;
             fail_a_login_as("bob", "bobpw");
             restart();
         },
         {"bob", ""}},
        {"an earlier write ends after a later one was asked, which is kept as the app ends",
         [&] {
             keyring.holds_writes = true;
             fail_a_login_as("asha", "newpw");
             fail_a_login_as("bob", "bobpw");
             // Ends the write for asha while the one for bob is still open. Bob's ends after the
             // restart and has the last word.
             keyring.end_write(0);
             restart();
             keyring.end_writes();
         },
         {"bob", "bobpw"}},
        {"the writes end the other way round",
         [&] {
             keyring.holds_writes = true;
             fail_a_login_as("asha", "newpw");
             fail_a_login_as("bob", "bobpw");
             // Bob's item is written first and then asha's over it. The file names bob, so "newpw"
             // must not be shown.
             keyring.end_write(1);
             keyring.end_write(0);
             restart();
         },
         {"bob", ""}},
        {"an empty password over one still on its way",
         [&] {
             keyring.holds_writes = true;
             fail_a_login_as("bob", "bobpw");
             // The box was emptied by the first press, so this sends bob without a password. It
             // must not displace "bobpw", which is still being written.
             click("submit_btn");
             keyring.end_writes();
             restart();
         },
         {"bob", "bobpw"}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        // remember_a_login() needs an unticked box, and an emptied store gives one at the restart.
        stores.held.clear();
        keyring.holds_writes = keyring.refuses_writes = false;
        restart();
        remember_a_login();
        row.steps();
        keyring.answer();
        EXPECT_EQ(Credentials(text_of("username_txt"), text_of("password_txt")), row.shown_after_a_restart);
    }

    stores.held.clear();
    keyring.holds_writes = true;
    restart();
    click("remember_btn");
    fail_a_login_as("bob", "bob's");
    fail_a_login_as("cleo", "cleo's");
    keyring.end_writes();
    EXPECT_EQ(kept_login(), Credentials("cleo", "cleo's"));
    EXPECT_THAT(stores.flushed["orvanto_remember"], ElementsAre(Pair("remember", "true"), Pair("username", "cleo")));

    // A login that is not to be remembered is not, whatever the keyring was still writing.
    fail_a_login_as("dan", "dan's");
    click("remember_btn");
    click("submit_btn");
    // The write for dan and the one that forgets him end together, and the spaces must be what
    // remains.
    keyring.end_writes();
    EXPECT_EQ(stores.held["orvanto_remember"]["remember"], "false");
    EXPECT_EQ(kept_login(), Credentials(" ", " "));
}

TEST_F(Login, ARestoredNameIsDrawnLikeAnyTextFromOutsideAndSentAsItIs)
{
    const auto restore = [this](const QString& user) {
        stores.held["orvanto_remember"] = {{"remember", "true"}, {"username", user}};
        restart();
        return control("username_txt").picture().raster({2, 2}).image;
    };
    const QImage plain = restore("Asha Khan");
    const QString user = QString("Asha") + QChar(0x07) + "\tKhan" + QChar(0x9c);
    // The bell and the tab together are drawn as the one space, and the last character adds
    // nothing.
    EXPECT_TRUE(restore(user) == plain);
    EXPECT_EQ(text_of("username_txt"), user);
    click("submit_btn");
    EXPECT_EQ(server.last_request("/api/login").field("username"), user);
}

// The item says where the name ends and where the password does, whatever either holds.
TEST_F(Login, AKeptPasswordIsFilledInOnlyForTheVeryNameThatItWasKeptWith)
{
    struct Case {
        QString user;
        QString password;
        QString another_user;
    };
    // With a colon alone between them, the first two rows would both be kept as "a:b:c". The
    // length tells them apart, as "3:a:bc" and "1:ab:c". Other rows try quotes and backslashes,
    // invisible characters, an empty name and characters of two UTF-16 units.
    const std::vector<Case> cases{
        {"a:b", "c", "a"},
        {"a", "b:c", "a:b"},
        {R"(a","password":"b)", "c", "a"},
        {R"(a\)", R"("})", "a"},
        {QChar(0xFEFF) + QString("asha"), QChar(0xFEFF) + QString("secret"), "asha"},
        {QString("asha") + QChar(0), "secret", "asha"},
        {"", "secret", " "},
        {"\u00c5sa \U0001f3b2", "\U0001f3b2", "\u00c5sa"},
    };
    for (const auto& [user, password, another_user] : cases) {
        SCOPED_TRACE(user.toStdString());
        stores.held["orvanto_remember"] = {{"remember", "true"}, {"username", user}};
        keyring.items.clear();
        restart();
        fill_in("password_txt", password);
        click("submit_btn");

        restart();
        keyring.answer();
        EXPECT_EQ(text_of("password_txt"), password);
        // Only the name in the store changes. The item still holds the first name, so its password
        // must stay out of the box.
        stores.held["orvanto_remember"]["username"] = another_user;
        restart();
        keyring.answer();
        EXPECT_EQ(text_of("password_txt"), "");
    }
}

// An item of the earlier form holds a bare password, which may be another name's than the one remembered; nor does an
// item that the app did not write say whose password it holds.
TEST_F(Login, APasswordKeptWithoutItsNameIsFilledInForNoName)
{
    // The first is the bare password. The others break the form: a length beyond the text, a sign
    // before it, no colon, no length, nothing at all. QString::toInt() would take "+3" for 3, so a
    // number that merely converts is not enough.
    const std::vector<std::map<QString, QString>> items{
        {{"password", "secret"}},    {{"login", "secret"}},     {{"login", "9:bob"}}, {{"login", "-3:bobsecret"}},
        {{"login", "+3:bobsecret"}}, {{"login", "3bobsecret"}}, {{"login", ":bob"}},  {{"login", ""}},
    };
    for (const std::map<QString, QString>& kept : items) {
        SCOPED_TRACE(kept.begin()->second.toStdString());
        stores.held["orvanto_remember"] = {{"remember", "true"}, {"username", "bob"}};
        keyring.items = kept;
        restart();
        keyring.answer();
        EXPECT_EQ(text_of("username_txt"), "bob");
        EXPECT_EQ(text_of("password_txt"), "");
    }
}

TEST_F(Login, APasswordKeptWithoutItsNameGoesWithTheNextLogin)
{
    for (const bool is_remembered : {true, false}) {
        SCOPED_TRACE(is_remembered ? "remembered again" : "forgotten");
        stores.held["orvanto_remember"] = {{"remember", "true"}, {"username", "bob"}};
        keyring.items = {{"password", "secret"}};
        restart();
        if (!is_remembered)
            click("remember_btn");
        fill_in("password_txt", "bobpw");
        click("submit_btn");
        // The bare password goes at the press, even though the keyring has not answered and
        // whether or not the box is ticked.
        EXPECT_FALSE(keyring.items.contains("password"));
        EXPECT_EQ(kept_login(), is_remembered ? Credentials("bob", "bobpw") : Credentials(" ", " "));
    }
}

TEST_F(Login, APasswordFoundInTheLocalStoreMovesToTheKeyring)
{
    stores.held["orvanto_remember"] = {{"remember", "true"}, {"username", "asha"}, {"password", "old"}};
    // Both places hold a password, and the one in the store must win, as it lies beside the name.
    keyring.items = {{"password", "secret"}};
    restart();
    keyring.answer();
    click("submit_btn");
    EXPECT_EQ(server.last_request("/api/login").field("password"), "old");
    EXPECT_EQ(kept_login(), Credentials("asha", "old"));
    EXPECT_FALSE(stores.flushed["orvanto_remember"].contains("password"));
}

TEST_F(Login, TheDeviceIdentifierIsMadeOnce)
{
    // The identifier is already in the file at the start, before any login is sent.
    EXPECT_THAT(stores.flushed["orvantolastlogin"],
                ElementsAre(Pair("orvantoremember", "true"), Pair("store_id", "y1700000000000y250")));
    // With another random number, an identifier made anew could not pass for the stored one.
    system.next_random = 0.9;
    restart();
    EXPECT_EQ(submit().field("store_id"), "y1700000000000y250");
}

} // namespace
} // namespace orvanto
