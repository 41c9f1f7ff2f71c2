/*
 * Takes a password change from the press of the button to its outcome. The fields are checked here
 * first; only then is the button disarmed and the request sent. Refusals, whether from these
 * checks, the server or a failed call, all go through one method that shows the message and arms
 * the button again.
 */
#include "lobby/password_change.h"

#include "art/palette.h"

namespace orvanto {

namespace {

struct ChangepassReply {
    bool changed;
    QString msg;
};

ChangepassReply read_changepass(const Reply& reply)
{
    return {reply.status().is_true(), reply.text("msg")};
}

} // namespace

PasswordChange::PasswordChange(PasswordView& view, GameServer& server)
    : view_(view)
    , server_(server)
{
    view_.submit.on(Pointer::press, [this] { change_password(); });
    view_.cancel.on(Pointer::click, [this] { cancel(); });
    view_.close.on(Pointer::click, [this] { cancel(); });
}

void PasswordChange::open()
{
    view_.panel.show();
    clear_inputs();
    view_.message.clear();
    view_.current.take_focus();
}

void PasswordChange::change_password()
{
    // The flag itself decides, whatever the look of the button.
    if (!armed_)
        return;
    if (view_.wanted.text().isEmpty() || view_.confirmation.text().isEmpty() || view_.current.text().isEmpty())
        return refuse("All fields are required!");
    if (view_.wanted.text() != view_.confirmation.text()) {
        // A mismatch empties all three fields, whereas a refusal by the server leaves them filled
        // for another try.
        clear_inputs();
        return refuse("Password Not Matching!");
    }

    // Before the request goes out, so that a second press cannot send another while this one is
    // pending.
    arm(false);
    server_.send(
        {"/api/changepass", {{"password", view_.wanted.text()}, {"oldpassword", view_.current.text()}}},
        read_changepass,
        [this](const ChangepassReply& reply) {
            if (!reply.changed)
                return refuse(reply.msg);
            view_.message.set_colour(art::success);
            view_.message.set_text("PassWord Changed Successfully");
            clear_inputs();
        },
        [this](Failure) { refuse("Error!!!!"); });
}

void PasswordChange::refuse(const QString& message)
{
    view_.message.set_colour(art::warning);
    view_.message.set_text(message);
    arm(true);
}

void PasswordChange::arm(bool armed)
{
    armed_ = armed;
    view_.submit.set_live(armed);
}

// Leaves `armed_` alone, so closing and reopening the panel does not make room for a second
// request.
void PasswordChange::cancel()
{
    view_.panel.hide();
    clear_inputs();
}

void PasswordChange::clear_inputs()
{
    for (TextInput* input : {&view_.current, &view_.wanted, &view_.confirmation})
        input->clear();
}

} // namespace orvanto
