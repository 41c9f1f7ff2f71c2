/*
 * Turns presses and clicks on the boards into calls on the round, then has the boards redrawn from
 * its stakes. The constructor hooks up the controls; after that, zooming decides what a press may
 * do, since nothing is staked while no board is zoomed. A board zooms only while betting is open
 * and the close clears the zoom, so a zoomed board also stands for open betting.
 */
#include "fun_games/triple_chance/board_play.h"

namespace orvanto::fun::triple {

namespace {

constexpr Duration repeat_interval = 110ms;

} // namespace

BoardPlay::BoardPlay(Visit& visit, TimedRound& round, TripleChanceView& view)
    : visit_(visit)
    , round_(round)
    , view_(view)
    , hold_repeat_(visit, repeat_interval)
{
    for (const Board board : all_boards)
        hook(board);

    Clip& scene = visit.scene();
    scene.on(Pointer::press, [this] {
        if (std::exchange(redraws_at_next_press_, false))
            redraw();
    });
    scene.on(Pointer::out, [this] { hold_repeat_.stop(); });
}

void BoardPlay::hook(Board board)
{
    // The selector's handlers keep this reference and the others keep `this`, so the view's boards
    // and this object must outlive the handlers.
    BoardView& controls = view_.board(board);
    controls.base.on(Pointer::click, [this, board] { zoom(board); });
    controls.zoom_out.on(Pointer::press, [this] { zoom_out(); });
    controls.cancel_all.on(Pointer::press, [this, board] { cancel_all(board); });
    controls.cancel_last.on(Pointer::press, [this] { cancel_last(); });
    for (const BoardView::StakeControl& control : controls.stake_controls())
        control.clip->on(Pointer::press, [this, group = control.group] { press(group); });
    // Each handler copies the count as it stands, before the increment. A board without hundreds
    // has an empty selector, and the loop does nothing.
    for (int hundred = 0; Clip * button : controls.selector()) {
        button->on(Pointer::click, [this, &controls, hundred] { controls.show_hundred(hundred, round_.stakes()); });
        ++hundred;
    }
}

void BoardPlay::betting_opened()
{
    redraws_at_next_press_ = true;
    show_invitations();
}

void BoardPlay::betting_closed()
{
    // If nobody pressed during the betting, the redraw is still pending. Left so, a press after
    // the close would wipe the next result's mark.
    redraws_at_next_press_ = false;
    zoom_out();
}

void BoardPlay::redraw()
{
    for (const Board board : all_boards) {
        view_.board(board).release_buttons();
        view_.board(board).show_hundred(0, round_.stakes());
    }
}

SpotView& BoardPlay::mark_result(int result)
{
    const auto mark = [&](Board board) -> SpotView& {
        return view_.board(board).show_win(winning_number(board, result), round_.stakes());
    };
    // By the boards' terms, a result of 347 wins on 7, on 47 and on 347.
    mark(Board::singles);
    mark(Board::doubles);
    return mark(Board::triples);
}

void BoardPlay::zoom(Board board)
{
    if (!answers_click(board))
        return;
    zoomed_.insert(board);
    view_.zoom(board);
    show_invitations();
}

void BoardPlay::zoom_out()
{
    zoomed_.clear();
    // Neither stake() nor TimedRound::place asks whether betting is open, so a button held through
    // the close would go on staking without this.
    hold_repeat_.stop();
    view_.zoom_out();
    show_invitations();
}

bool BoardPlay::answers_click(Board board) const
{
    return round_.is_betting_open() && !zoomed_.contains(board);
}

void BoardPlay::show_invitations()
{
    // The round must have changed its betting state before it reports the change, as open_betting
    // and close_betting do; otherwise the invitations would show the old state.
    for (const Board board : all_boards)
        view_.board(board).invitation.set_visible(answers_click(board));
}

void BoardPlay::press(const Group& group)
{
    const bool is_line = group.kind == Group::Kind::row || group.kind == Group::Kind::column;
    // A row or column needs a balance above one chip: with a chip of 10 and a balance of 10 it is
    // refused, while a single spot goes on to stake.
    if (zoomed_.empty() || (is_line && visit_.session.game_balance <= round_.coin_value()))
        return;
    if (group.kind == Group::Kind::spot) {
        view_.controls.say("you can either make a bet or press BETOK Button");
        visit_.sounds.play(sound::bet_snd);
    }
    view_.board(group.board).show_pressed(group, true);
    last_group_ = group;
    stake(group);
    hold_repeat_.start([this, group] { stake(group); });
}

// A spot that refuses its chip is passed over in silence.
void BoardPlay::stake(const Group& group)
{
    for (const SpotIndex spot : spots_of(group))
        round_.place(spot, round_.coin_value());
    view_.board(group.board).show_stakes(round_.stakes());
}

// Betting need not be open: a bet that the server has refused can still be taken back.
bool BoardPlay::may_cancel() const
{
    return round_.may_change_bet() && round_.stakes().total() > 0;
}

void BoardPlay::cancel_all(Board board)
{
    if (!may_cancel())
        return;
    // Covers all of the board's numbers, also those in hundreds that are not on show.
    for (int number = 0; number < board_rules[board].number_count; ++number)
        round_.remove(spot_index(board, number));
    view_.board(board).release_buttons();
    view_.board(board).show_stakes(round_.stakes());
}

// Takes back all that stands on the group's spots, in the hundred that is on show now.
void BoardPlay::cancel_last()
{
    if (!may_cancel() || !last_group_)
        return;
    // A copy, because last_group_ is emptied before the group is used for the last time.
    const Group group = *last_group_;
    const std::vector<SpotIndex> spots = spots_of(group);
    if (group.kind == Group::Kind::spot && round_.stakes()[spots.front()] == 0)
        return;
    for (const SpotIndex spot : spots)
        round_.remove(spot);
    last_group_.reset();
    view_.board(group.board).show_pressed(group, false);
    view_.board(group.board).show_stakes(round_.stakes());
}

// Groups name cells, not numbers. With hundred 3 on show, row 2 means 320 to 329; after a turn to
// another hundred the same group means other spots.
std::vector<SpotIndex> BoardPlay::spots_of(const Group& group) const
{
    return group.spots(view_.board(group.board).first_number());
}

} // namespace orvanto::fun::triple
