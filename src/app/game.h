// All that the lobby knows of a game: its tile, and the way in.
#pragma once

#include "app/screen.h"
#include "platform/stage/picture.h"
#include "server/reply.h"

#include <variant>

namespace orvanto {

// A game's picture fills this rectangle.
constexpr QRectF tile_picture_rect{-146, -88, 292, 176};

struct GameTile {
    QString button;
    QString title;
    QString subtitle;
    Painting picture;
};

// The way into a game whose rounds the server times: the player joins the round that is running.
struct RoundEntry {
    QString game_id;
    int round_seconds = 0;
    QString elapsed_key;
    bool sends_phpsessid = false;
    bool unreadable_start_ends_session = false;
    // A start reply in which one of these holds anything but a list or null is unreadable, whatever its status.
    QStringList list_keys;
    // Reads the game's own keys of an accepting start reply, or throws UnreadableReply.
    // The screen that it plans starts its round clock at `seconds_left`, which is 1 to `round_seconds`.
    std::function<ScreenPlan(const Reply&, int seconds_left)> read_start;
};

struct Game {
    GameTile tile;
    // A game without rounds is shown at once.
    std::variant<RoundEntry, ScreenPlan> entry;
};

} // namespace orvanto
