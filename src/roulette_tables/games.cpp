/*
 * Describes each table to the lobby as a tile and an entry. The two timed tables share timed_game,
 * whose entry has the lobby read a start reply and build the screen from the round already
 * running. The roulette spin has no round to join, so its entry is a plain screen plan.
 */
#include "roulette_tables/games.h"

#include "roulette_tables/roulette_spin.h"
#include "roulette_tables/timed_table.h"
#include "roulette_tables/view/tile_pictures.h"

namespace orvanto::roulette {

namespace {

Game timed_game(const QString& button, const TableProfile& table, const RoundProfile& round, Painting picture)
{
    // Table and round are captured by copy, because they are locals of the calling function and
    // the reader is used after it has returned.
    const auto read_start = [table, round](const Reply& reply, int seconds_left) {
        return plan_screen<TimedTable>(table.screen, table, round, read_round_start(reply, seconds_left),
                                       read_early_outcome(reply));
    };
    // The entry uses the same elapsed_key and history_key as the table's own start reader, so both
    // read the round from the same fields.
    return {.tile = {.button = button,
                     .title = table.title,
                     .subtitle = QString("A round every %1 seconds").arg(round.round_seconds),
                     .picture = std::move(picture)},
            .entry = RoundEntry{.game_id = table.game_id,
                                .round_seconds = round.round_seconds,
                                .elapsed_key = elapsed_key,
                                .unreadable_start_ends_session = true,
                                .list_keys = {history_key},
                                .read_start = read_start}};
}

} // namespace

Game green_table()
{
    const TableProfile table{
        .screen = "green_table",
        .title = "Green Table",
        .game_id = "140",
        .cloth = {.lit = {0x17, 0x75, 0x4A}, .shaded = {0x05, 0x2E, 0x1E}},
        .names = {.prefix = "rltGrn_60_", .clear_all = "rltGrn_60_clearAllBet_btn"},
    };
    // With these numbers the table realigns at 70 seconds left, opens at 59 and closes at 10,
    // which gives 49 seconds for betting. The first 20 seconds belong to the last round's result.
    constexpr RoundProfile round{.round_seconds = 80, .dial_seconds = 60, .prompts_at_opening = true};
    return timed_game("Btn_green_rlt", table, round, wheel_and_board_tile(table.cloth));
}

Game blue_table()
{
    const TableProfile table{
        .screen = "blue_table",
        .title = "Blue Table",
        .game_id = "141",
        .cloth = {.lit = {0x1D, 0x5C, 0xA8}, .shaded = {0x07, 0x1E, 0x45}},
        .names = {.prefix = "rltBlue_40_",
                  .clear_all = "rltBlue_40_clearAll_btn",
                  .tip = "rltBlue_40_tip",
                  .rules = "rltBlue_40_rules",
                  .gamerules = "rltBlue_40_gamerules"},
    };
    // A round here realigns at 50 seconds left, opens at 39 and closes at 10, so betting lasts 29
    // seconds.
    constexpr RoundProfile round{.round_seconds = 60, .dial_seconds = 40, .prompts_at_opening = false};
    return timed_game("Btn_blue_rlt", table, round, racetrack_and_wheel_tile(table.cloth));
}

Game roulette_spin()
{
    // The prefix is joined to a control's own name: the spin button becomes rltGrn_spin_spin_btn.
    // The minimum of 10 does not apply to straights.
    const TableProfile table{
        .screen = "roulette_spin",
        .title = "Roulette Spin",
        .game_id = "65",
        .cloth = {.lit = {0x74, 0x1C, 0x38}, .shaded = {0x2A, 0x07, 0x14}},
        .names = {.prefix = "rltGrn_spin_", .clear_all = "rltGrn_spin_clearAllBet_btn"},
        .minimum = 10,
        .stakes_on = Pointer::press,
        .chips_always_live = true,
    };
    return {.tile = {.button = "Btn_rlt_spin",
                     .title = table.title,
                     .subtitle = "Spin when you are ready",
                     .picture = racing_ball_tile(table.cloth)},
            .entry = plan_screen<RouletteSpin>(table.screen, table)};
}

} // namespace orvanto::roulette
