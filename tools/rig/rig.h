// The real app with no display, on a hand-driven clock, and a player's hands to work it. For tests and tools.
#pragma once

#include "app/timeline.h"
#include "platform/stage/stage.h"
#include "tools/rig/controls.h"
#include "tools/rig/hand_clock.h"
#include "tools/rig/network.h"
#include "tools/rig/stand_ins.h"

namespace orvanto::rig {

// Controls are given by path (see find_control). Whatever cannot be done, such as a click on a covered control, throws.
class Rig : public HandClock {
public:
    static constexpr auto game_server_url = "https://games.example";

    Rig();

    // Ends the app and starts it again on the same stores.
    void restart();
    // How many times the app has been started, the first time included.
    int launches() const { return launches_; }

    // Frame by frame, until `condition` holds.
    void advance_until(const std::function<bool()>& condition, Duration limit = 5min);

    // Looking.
    QString screen() const { return stage.scene().name(); }
    const Session& session() const { return app_->session(); }
    Clip& control(const QString& path) const { return find_control(stage.scene(), path); }
    bool is_shown(const QString& path) const { return control(path).is_shown(); }
    int frame_of(const QString& path) const { return control(path).frame(); }
    // Of a text or an input.
    QString text_of(const QString& path) const;

    // The pointer aims at a control's centre and goes through real hit-testing.
    void hover(const QString& path);
    void press(const QString& path);
    void release();
    void click(const QString& path);
    void click_all(const QStringList& paths);
    void secondary_press(const QString& path);
    // To a corner of the stage where there is no control.
    void move_away();

    // Keys go down and come up again.
    void tap_key(int code);
    void type(const QString& text);
    // Clicks the input and types `text` in place of what it holds.
    void fill_in(const QString& path, const QString& text);

    // Logs in as `name` with user id 17 and token "T0KEN", answering the login by hand. The lobby's credit request
    // is left unanswered.
    void log_in(Points balance = 1000, const QString& name = "asha");
    // Presses a game's button in the lobby and answers with `start_reply`, whose status is made true.
    void enter(const QString& button, QJsonObject start_reply);

    Stage stage{scheduler};
    Network server;
    SoundLog sounds;
    MemoryStores stores;
    MemoryKeyring keyring;
    SystemLog system;

private:
    QPointF aim_at(const QString& path) const;

    QPointF pointer_;
    std::unique_ptr<Timeline> app_;
    int launches_ = 0;
};

} // namespace orvanto::rig
