/*
 * Shows the login view, fills in a remembered login and posts the name, the password and the
 * device identifier to the server. The reply is sorted into refused, outdated or accepted: a
 * refusal is shown and the player may try again, an outdated client gets the update panel in place
 * of the card, and an accepted login fills the session before the lobby is shown. A flag keeps a
 * second login from being sent while one is under way.
 */
#include "session/login_screen.h"

#include "app/visit.h"
#include "session/device_identifier.h"
#include "session/login_view.h"
#include "session/remembered_login.h"

namespace orvanto {

namespace {

constexpr auto update_path = "/downloads/orvanto444.apk";
constexpr Duration exit_after_update = 2000ms;

// The message is filled in only for a refusal, and the uid, credit and token only for an accepted
// login.
struct LoginReply {
    enum class Verdict { refused, outdated, accepted };

    Verdict verdict;
    QString message;
    double uid = 0;
    Points credit = 0;
    QString api_token;
};

// The text "2.0" and the number 2 name this client; the text "2" does not.
bool names_this_client(const QJsonValue& version)
{
    return version == QJsonValue(Session::version_no) || version == QJsonValue(Session::version_no.toDouble());
}

LoginReply read_login(const Reply& reply)
{
    if (!reply.status().is_true())
        return {.verdict = LoginReply::Verdict::refused, .message = reply.text("message")};
    // Tested before the token and the numbers, so that an outdated client is offered the update
    // even if those fields are missing or unreadable.
    if (!names_this_client(reply.value("version")))
        return {.verdict = LoginReply::Verdict::outdated};
    const QString token = reply.text("api_token");
    // text() gives any plain value as text, so a boolean has to be ruled out by a test of its own.
    if (token.isEmpty() || reply.value("api_token").isBool())
        throw UnreadableReply();
    return {.verdict = LoginReply::Verdict::accepted,
            .uid = reply.number("uid"),
            .credit = reply.number("credit"),
            .api_token = token};
}

class LoginScreen : public Screen {
public:
    explicit LoginScreen(Visit& visit);

private:
    void read_login_details();
    void login();
    void complete_login(const LoginReply& reply);
    void fail_login(const QString& message);
    void download_new_version();

    Visit& visit_;
    LoginView view_;
    RememberedLogin remembered_;
    // True while a login may be sent: login() lowers it and fail_login() raises it again.
    bool armed_ = true;
    // Held while the remembered password is still wanted: the keyring may answer after the player has moved on.
    std::shared_ptr<bool> password_wanted_ = std::make_shared<bool>();
};

LoginScreen::LoginScreen(Visit& visit)
    : visit_(visit)
    , view_(visit.scene())
    , remembered_(visit.platform.stores, visit.platform.protected_store)
{
    read_login_details();
    visit.session.store_id = device_identifier(visit.platform.stores, visit.platform.system);

    view_.user_name.on_edit([this] { password_wanted_.reset(); });
    view_.password.on_edit([this] { password_wanted_.reset(); });
    view_.remember.on(Pointer::click, [this] {
        view_.remember.go_to_and_stop(view_.remember.frame() == LoginView::unticked ? LoginView::ticked
                                                                                    : LoginView::unticked);
    });
    view_.submit.on(Pointer::click, [this] { login(); });
    view_.card.on_key_down([this](const KeyEvent& key) {
        if (key.code == key_code::enter)
            login();
    });
    view_.update_panel.on(Pointer::click, [this] { download_new_version(); });
    view_.close.on(Pointer::press, [this] { visit_.platform.system.exit(); });
}

void LoginScreen::read_login_details()
{
    const std::optional<QString> user = remembered_.user();
    if (!user)
        return;
    view_.user_name.set_text(*user);
    view_.remember.go_to_and_stop(LoginView::ticked);
    // The handler holds only a weak pointer. Once the player has typed, a login has been sent or
    // the screen is gone, the pointer has expired and view_ is not touched.
    remembered_.read_password([this, wanted = std::weak_ptr(password_wanted_)](const QString& password) {
        if (!wanted.expired())
            view_.password.set_text(password);
    });
}

void LoginScreen::login()
{
    // Reads the flag and lowers it in one step, so a second click or Enter finds it false and
    // sends nothing.
    if (!std::exchange(armed_, false))
        return;
    Session& session = visit_.session;
    session.user = view_.user_name.text();
    const QString password = view_.password.text();

    const Form form{
        {"username", session.user}, {"password", password}, {"store_id", session.store_id}, {"dev", Session::dev}};
    visit_.server.send(
        {"/api/login", form, Call::Query::cache_buster}, read_login,
        [this](const LoginReply& reply) { complete_login(reply); },
        [this](Failure failure) { fail_login(failure == Failure::unreadable ? "" : "Network Error!!!"); });

    // Kept or forgotten as soon as the call is made, without waiting for the verdict. The local
    // copy of the password is what gets saved, as the input is emptied below.
    if (view_.remember.frame() == LoginView::ticked)
        remembered_.save(session.user, password);
    else
        remembered_.clear();
    view_.status.set_text("Loading ... ");
    view_.password.clear();
    // Without this, a late answer of the keyring would fill the input that has just been emptied.
    password_wanted_.reset();
}

void LoginScreen::complete_login(const LoginReply& reply)
{
    view_.status.clear();
    switch (reply.verdict) {
    case LoginReply::Verdict::refused:
        return fail_login(reply.message.isEmpty() ? "Login failed" : reply.message);
    case LoginReply::Verdict::outdated:
        // armed_ stays false here, so no further login can be sent from this screen.
        view_.card.hide();
        return view_.update_panel.show();
    case LoginReply::Verdict::accepted:
        visit_.session.login_uid = visit_.session.uid = reply.uid;
        visit_.session.game_balance = reply.credit;
        visit_.session.api = reply.api_token;
        return visit_.show_lobby();
    }
}

// Serves refusals and failed calls alike. An empty message, as for an unreadable reply, just takes
// "Loading ... " away.
void LoginScreen::fail_login(const QString& message)
{
    view_.status.set_text(message);
    armed_ = true;
}

void LoginScreen::download_new_version()
{
    System& system = visit_.platform.system;
    // The handler captures the system alone, not the screen, so it does not depend on the screen
    // still being there after the two seconds.
    visit_.time.after(exit_after_update, [&system] { system.exit(); });
    system.open_url(visit_.server.address_of(update_path));
}

} // namespace

ScreenPlan login_screen()
{
    return plan_screen<LoginScreen>("login");
}

} // namespace orvanto
