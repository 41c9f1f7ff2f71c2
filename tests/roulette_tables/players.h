// A player at a table, with the server's part played by hand.
#pragma once

#include "tests/support/app_test.h"

namespace orvanto::roulette {

using testing::ElementsAre;
using testing::IsEmpty;

struct AtTable : Rig {
    // The figure on a spot's chip, or nothing if it has none.
    QString stake_on(const QString& spot) const
    {
        return control(spot).children().empty() ? QString() : text_of(spot + ".disp_coin.txt");
    }

    void click_each(const QStringList& controls)
    {
        for (const QString& name : controls)
            click(name);
    }

    void await_result()
    {
        advance_until([this] { return !text_of("winval_timer_txt").isEmpty(); }, 20s);
    }

    // Where a visit has come to: "lobby", the name of a failure panel, or "playing".
    QString fate() const
    {
        if (screen() == "lobby")
            return screen();
        QString panel = "playing";
        for (const auto& clip : stage.scene().children()) {
            if (clip->is_visible() && (clip->name() == "roulette_networkerror" || clip->name() == "gameunavailable"))
                panel = clip->name();
        }
        return panel;
    }

    // The sentence under the network-error panel's title.
    QString network_error_explanation() const { return text_of("roulette_networkerror.explanation"); }

    // Whether `panel` is drawn over every clip named `name` in sight, of which there must be one at least.
    bool covers(const QString& panel, const QString& name) const
    {
        const Clip* top = &control(panel);
        bool named_in_sight = false;
        bool panel_drawn = false;
        bool named_over_panel = false;
        for_each_visible(stage.scene(), [&](Clip& clip) {
            panel_drawn = panel_drawn || &clip == top;
            if (clip.name() == name) {
                named_in_sight = true;
                named_over_panel = named_over_panel || panel_drawn;
            }
        });
        return panel_drawn && named_in_sight && !named_over_panel;
    }
};

// What the network-error panel says, whether the server was silent or answered to no purpose.
inline const QString game_could_not_go_on = "The game could not go on with the game server.";

// What a test needs to know of a timed table to sit at it.
struct TimedTableSeat {
    QString button;
    QString prefix;
    int round_seconds;
    // Betting opens with one second less than this left.
    int dial_seconds;
};

inline const TimedTableSeat green_seat{"Btn_green_rlt", "rltGrn_60_", 80, 60};
inline const TimedTableSeat blue_seat{"Btn_blue_rlt", "rltBlue_40_", 60, 40};

// Joins round 500 with `seconds_left` to go.
struct AtTimedTable : AtTable {
    AtTimedTable(const TimedTableSeat& at, int seconds_left, Points credit, QJsonObject start)
        : seat(at)
    {
        log_in();
        start["credit"] = credit;
        start["time"] = seat.round_seconds - seconds_left;
        start["game_play"] = 500;
        enter(seat.button, start);
        server.forget_requests();
    }

    QString balance() const { return text_of(seat.prefix + "balance_txt"); }
    bool is_open() const { return is_shown(seat.prefix + "Bet_Confirm") && frame_of(seat.prefix + "Bet_Confirm") == 1; }

    void await_request(const QString& path)
    {
        advance_until([&, before = server.count(path)] { return server.count(path) > before; }, 100s);
    }

    // Answers the last start request as the server would with `seconds_left` to go in round 501.
    void realign(int seconds_left, Points credit = 1000)
    {
        server.last_request("/api/start")
            .reply({{"status", true},
                    {"credit", credit},
                    {"game_play", "501"},
                    {"time", seat.round_seconds - seconds_left}});
    }

    // Lets the round run out and answers its result request.
    void finish_round(QJsonObject win)
    {
        await_request("/api/win");
        win["status"] = true;
        server.last_request("/api/win").reply(win);
        await_result();
    }

    const TimedTableSeat seat;
};

struct AtGreenTable : AtTimedTable {
    explicit AtGreenTable(int seconds_left = 40, Points credit = 1000, QJsonObject start = {})
        : AtTimedTable(green_seat, seconds_left, credit, std::move(start))
    {
    }
};

struct AtSpin : AtTable {
    explicit AtSpin(std::optional<Points> credit = 1000)
    {
        log_in();
        click("Btn_rlt_spin");
        if (credit)
            answer_init(*credit);
    }

    QString balance() const { return text_of("rltGrn_spin_balance_txt"); }

    void answer_init(Points credit)
    {
        server.last_request("/api/init")
            .reply(
                {{"status", 1}, {"credit", credit}, {"user_id", "23"}, {"play_id", 99999 + server.count("/api/init")}});
    }

    void answer_bet(int result, Points won = 0)
    {
        server.last_request("/api/bet").reply({{"status", true}, {"win_position", result}, {"won", won}});
    }

    // From a spin that is under way to the start of the next play.
    void finish_spin(int result, Points credit, Points won = 0)
    {
        answer_bet(result, won);
        advance_until([&, before = server.count("/api/init")] { return server.count("/api/init") > before; }, 20s);
        answer_init(credit);
    }
};

// One way for a request to end, and where that leaves the player.
struct Ending {
    QByteArray body;
    QString fate;
    std::optional<HttpOutcome::Kind> error;

    void befall(const Request& request) const { error ? request.fail(*error) : request.reply_with_text(body); }
};

inline Ending io_error(const QString& fate)
{
    return {"(I/O error)", fate, HttpOutcome::Kind::io_error};
}

inline Ending security_error(const QString& fate)
{
    return {"(security error)", fate, HttpOutcome::Kind::security_error};
}

} // namespace orvanto::roulette
