// The triple chance on a server that is answered by hand.
#pragma once

#include "platform/stage/text.h"
#include "tests/support/app_test.h"

#include <map>

namespace orvanto {

// The stakes above 0, by the label of their number: "5", "05" and "005" are three spots.
using Staked = std::map<QString, Points>;

class TripleChance : public AppTest {
protected:
    TripleChance() { log_in(); }

    void enter_with(int seconds_left, Points credit = 1000, QJsonObject reply = {})
    {
        reply["tripple_time"] = 120 - seconds_left;
        reply["credit"] = credit;
        enter("Btn_tripleChance", reply);
    }

    void await_clock(const QString& text)
    {
        advance_until([&] { return text_of("tripple_time_txt") == text; });
    }

    // Answers the running round's result request, and waits for the round's end.
    void draw(int number, Points win = 0)
    {
        await_clock("00:05");
        server.last_request("/api/win").reply({{"status", true}, {"winNumber", number}, {"winAmount", win}});
        await_clock("00:00");
    }

    void play_round(int number, Points win = 0)
    {
        draw(number, win);
        advance(9s);
    }

    // What the boards show, the triple board for the one hundred that is on show.
    Staked shown_stakes() const
    {
        Staked staked;
        for_each_visible(stage.scene(), [&](Clip& clip) {
            if (clip.name() == "frm2")
                staked[text_in(clip, "no_txt")] = text_in(clip, "value_txt").toDouble();
        });
        return staked;
    }

    QStringList marked_numbers() const
    {
        QStringList numbers;
        for_each_visible(stage.scene(), [&](Clip& clip) {
            if (clip.name() == "frm3")
                numbers.append(text_in(clip, "no_txt"));
        });
        numbers.sort();
        return numbers;
    }

    static Staked sent_stakes(const Request& bet)
    {
        Staked staked;
        const auto read = [&](const QString& field, const QString& prefix, int digits) {
            const QStringList list = split(bet.field(field));
            EXPECT_EQ(list.size(), digits == 1 ? 10 : 100) << field;
            for (int i = 0; i < list.size(); ++i) {
                if (list[i] != "0")
                    staked[prefix + QString::number(i).rightJustified(digits, '0')] = list[i].toDouble();
            }
        };
        read("bet_single", "", 1);
        read("bet_double", "", 2);
        for (const QChar hundred : QString("0123456789"))
            read(QString("bet_tripple") + hundred, hundred, 2);
        return staked;
    }

    QString total() const { return text_of("tripple_total_bet_txt"); }
    QString balance() const { return text_of("winner_box.tripple_balance_txt"); }
    QString info() const { return text_of("tripple_info_txt"); }

private:
    static QString text_in(Clip& look, const QString& name)
    {
        return dynamic_cast<const Text&>(rig::find_control(look, name)).text();
    }
};

} // namespace orvanto
