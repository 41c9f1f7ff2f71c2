#include "tools/rig/rig.h"

#include "launch/launch.h"
#include "platform/stage/text_input.h"

#include <stdexcept>

namespace orvanto::rig {

Rig::Rig()
{
    restart();
}

void Rig::restart()
{
    // The old app has to be gone first: assigning alone would launch the new one on the same stage
    // and scheduler while the old still lived. Its pending keyring reads are then dropped, so
    // their handlers are not called afterwards.
    app_.reset();
    keyring.app_ended();
    app_ = launch({scheduler, stage, server, sounds, stores, keyring, system}, game_server_url);
    ++launches_;
}

void Rig::advance_until(const std::function<bool()>& condition, Duration limit)
{
    // The condition is tested before each frame, so one that already holds costs no time, and one
    // that comes true on the last frame still counts.
    for (const Moment end = now() + limit; !condition(); advance_frames(1)) {
        if (now() >= end)
            throw std::runtime_error("waited in vain on " + screen().toStdString());
    }
}

QString Rig::text_of(const QString& path) const
{
    const Clip& clip = control(path);
    const auto* input = dynamic_cast<const TextInput*>(&clip);
    // A control that is neither an input nor a text makes the reference cast throw.
    return input ? input->text() : dynamic_cast<const Text&>(clip).text();
}

QPointF Rig::aim_at(const QString& path) const
{
    const Clip& clip = control(path);
    const QPointF centre = stage_rect_of(clip).center();
    // The centre is that of the visible part, so a control partly scrolled out of its viewport can
    // still be pressed.
    if (!stage_rect.contains(centre) || !is_reached_at(stage.scene(), clip, centre))
        throw std::runtime_error(path.toStdString() + " is hidden, covered or off the stage");
    return centre;
}

void Rig::hover(const QString& path)
{
    // If aiming throws, the remembered pointer position stays as it was.
    pointer_ = aim_at(path);
    stage.move_pointer(pointer_);
}

void Rig::press(const QString& path)
{
    hover(path);
    stage.press(pointer_);
}

void Rig::release()
{
    // The release lands where the pointer last was, even if the press has moved or replaced the
    // control.
    stage.release(pointer_);
}

void Rig::click(const QString& path)
{
    press(path);
    release();
}

void Rig::click_all(const QStringList& paths)
{
    for (const QString& path : paths)
        click(path);
}

void Rig::secondary_press(const QString& path)
{
    hover(path);
    stage.secondary_press(pointer_);
}

void Rig::move_away()
{
    pointer_ = {1, 1};
    stage.move_pointer(pointer_);
}

void Rig::tap_key(int code)
{
    KeyEvent key{.code = code};
    // Keypad digits carry their digit as text, and enter and space have codes that are also their
    // characters. Other keys, such as backspace, carry no text.
    if (code >= key_code::keypad_0 && code <= key_code::keypad_9)
        key.text = QString::number(code - key_code::keypad_0);
    else if (code == key_code::enter || code == key_code::space)
        key.text = QChar(code);
    stage.key_down(key);
    stage.key_up(key);
}

void Rig::type(const QString& text)
{
    for (const QChar character : text) {
        // ASCII letters and digits get the upper-case character as their code, so a is sent as
        // code 65 with text a. Anything else has code 0 and is known by its text alone.
        const bool has_code = character.isLetterOrNumber() && character.unicode() < 128;
        const KeyEvent key{.code = has_code ? character.toUpper().unicode() : 0, .text = character};
        stage.key_down(key);
        stage.key_up(key);
    }
}

void Rig::fill_in(const QString& path, const QString& text)
{
    click(path);
    // Selecting everything and erasing it comes first, as typing alone would add to what the input
    // holds.
    stage.key_down({.code = 'A', .control = true});
    tap_key(key_code::backspace);
    type(text);
}

void Rig::log_in(Points balance, const QString& name)
{
    fill_in("username_txt", name);
    fill_in("password_txt", "pw");
    click("submit_btn");
    // This is for a network with no server function: if one answered the login later, that second
    // outcome would throw.
    server.last_request("/api/login")
        .reply({{"status", true}, {"version", "2.0"}, {"uid", 17}, {"credit", balance}, {"api_token", "T0KEN"}});
}

void Rig::enter(const QString& button, QJsonObject start_reply)
{
    click(button);
    start_reply["status"] = true;
    server.last_request("/api/start").reply(start_reply);
}

} // namespace orvanto::rig
