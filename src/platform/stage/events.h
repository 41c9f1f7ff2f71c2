// The pointer and key events that the stage delivers. Each rises from a control through its parents to the scene.
#pragma once

#include <QString>

#include <cstdint>

namespace orvanto {

enum class Pointer : std::uint8_t {
    press,
    release, // to the control under the pointer
    click,   // after a release on the control that was pressed
    over,
    out,
    secondary_press,
    drag,      // to the pressed control, wherever the pointer moves
    press_end, // to the pressed control, wherever and however the press ends; to the scene also on a lost focus
};

namespace key_code {

constexpr int backspace = 8;
constexpr int tab = 9;
constexpr int enter = 13;
constexpr int escape = 27;
constexpr int space = 32;
constexpr int end = 35;
constexpr int home = 36;
constexpr int left = 37;
constexpr int right = 39;
constexpr int insert = 45;
constexpr int forward_delete = 46;
constexpr int keypad_0 = 96;
constexpr int keypad_9 = 105;

} // namespace key_code

struct KeyEvent {
    // One of the above; for a letter or a digit of the main keyboard its capital's ASCII code; else 0.
    int code = 0;
    // The characters that the key stands for, if any.
    QString text;
    bool shift = false;
    bool control = false;
};

} // namespace orvanto
