// All the controls that the three tables share.
#pragma once

#include "art/gift_box.h"
#include "roulette_tables/view/history_page.h"
#include "roulette_tables/view/notices.h"
#include "roulette_tables/view/number_strip.h"
#include "roulette_tables/view/rules_page.h"
#include "roulette_tables/view/stake_view.h"
#include "roulette_tables/view/wheel_view.h"

namespace orvanto::roulette {

// Its members are declared in stacking order, from the bottom up.
class TableView {
    Clip& scene_;
    Picture veil_ = table_veil();

public:
    TableView(Clip& scene, const TableProfile& profile, const QStringList& how_to_play);

    // Marks the number on the board and writes it in its colour.
    void show_result(int result);
    // Hidden, and above all else.
    Clip& add_failure_panel(QString name, const QString& title, const QString& explanation);

    // The backdrop, to which a screen adds the controls that are its own.
    Clip& cloth;

    Text& version;
    Text& user_name;
    Text& balance;
    Text& total_bets;
    Text& hand_id;
    DimmingButton& info_button;
    DimmingButton& rules_button;
    Clip& home_button;

    WheelView wheels;
    Text& winval;
    Text& total_won;
    NumberStrip& strip;
    StakeView stakes;
    Text& info;
    Clip& tip;
    art::GiftBox& gift_box;
    RoundMessage& message;
    MessageBox& game_msg;

    Clip& pages;
    RulesPage& rules;
    HistoryPage& history_page;
    // For what must stay in sight while a page is open.
    Clip& above_pages;
    // The winning chips, lifted off the board, fly over all but the failure panels.
    Clip& flying_chips;
    Clip& network_error;
};

} // namespace orvanto::roulette
