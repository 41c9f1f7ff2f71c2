// Every sound of the app by its role, with the library sound that plays it.
#pragma once

#include "platform/sound.h"

#include <string>

namespace orvanto {

namespace sound {

// The roulette tables.
constexpr std::string_view secondsleft_sound = "secondsleft";
constexpr std::string_view playplease = "playplease";
constexpr std::string_view nobets_pls = "nobets_pls";
constexpr std::string_view wheel_sound = "roulettesound_new";
constexpr std::string_view wheel_end = "roul_ending";
constexpr std::string_view clk_snd = "snd_roul_bet";
constexpr std::string_view click1 = "click1";

// The fun games.
constexpr std::string_view button_snd = "Button_sound";
constexpr std::string_view bet_snd = "bet_sound";
constexpr std::string_view take_snd = "take_sound";
constexpr std::string_view timer_snd = "tripple_sound";
constexpr std::string_view exit_snd = "exit_sound";
constexpr std::string_view roul_wheel_start_snd = "roul_wheel_start";
constexpr std::string_view roul_wheel_end_snd = "roul_wheel_end";
constexpr std::string_view win_snd = "win_sound";
constexpr std::string_view lose_snd = "lose_sound";
constexpr std::string_view drum5 = "spin_win_sound";
constexpr std::string_view for_wheel_end_snd = "for_wheel_end";
constexpr std::string_view for_win = "for_win_sound";
constexpr std::string_view for_los = "for_lose_sound";
constexpr std::string_view fortune_timer_snd = "tic_sound";
constexpr std::string_view wheel_snd = "tripple_wheel";

inline std::string spoken_number(int number)
{
    return "sound_" + std::to_string(number);
}

} // namespace sound

class SoundBank {
public:
    explicit SoundBank(SoundPlayer& player)
        : player_(player)
    {
    }

    // An empty name is silence, for a game that has no sound in some role.
    void play(std::string_view name, std::chrono::milliseconds offset = {})
    {
        if (!name.empty())
            player_.play(name, offset);
    }

    void stop_all() { player_.stop_all(); }

private:
    SoundPlayer& player_;
};

} // namespace orvanto
