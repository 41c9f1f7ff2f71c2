// Buttons. All brighten under the pointer and sink while they are pressed, unless they are disarmed.
#pragma once

#include "platform/stage/clip.h"

namespace orvanto::art {

// Gives any rounded face the feel of a button. Boxes are in the parent's units; their centre becomes the position.
class Pressable : public Clip {
public:
    Pressable(QString name, const QRectF& box, double corner_radius);

protected:
    void react(Pointer event, QPointF point) override;
    // A disarmed button neither lights under the pointer nor sinks when pressed.
    void set_armed(bool armed);

private:
    void show_feel();

    Clip& feel_;
    bool armed_ = true;
    bool hovered_ = false;
    bool pressed_ = false;
};

enum class Tone { plain, primary };

// A push button with one look.
class Button : public Pressable {
public:
    Button(QString name, const QRectF& box, const QString& text, Tone tone = Tone::plain);
};

// A push button that dims while a press on it would do nothing.
class DimmingButton : public Pressable {
public:
    DimmingButton(QString name, const QRectF& box, const QString& text, Tone tone = Tone::plain);

    void set_live(bool live);
};

// A round push button with a cross.
class CloseButton : public Pressable {
public:
    CloseButton(QString name, QPointF centre);
};

// A button with two looks: dim on frame 1, lit and pulsing while it plays.
class LitButton : public Pressable {
public:
    LitButton(QString name, const QRectF& box, const QString& text);

    bool is_lit() const { return is_playing(); }
    void set_lit(bool lit);
};

// How far a button's shadow or glow reaches beyond its box.
constexpr double button_margin = 10;

// The face of a push button, for a control that puts its own frames together.
void paint_button(QPainter& painter, const QRectF& rect, const QString& text, Tone tone);

} // namespace orvanto::art
