// A one-line input with a caret, a selection and the clipboard.
#pragma once

#include "platform/stage/text.h"

namespace orvanto {

struct InputRules {
    bool masked = false;
    bool digits_only = false;
    qsizetype max_length = 32767;
};

// Draws only its text, caret and selection: the field behind them is its parent's.
class TextInput : public Clip {
public:
    // `box` is in the parent's units; its centre becomes the clip's position.
    TextInput(QString name, const QRectF& box, TextStyle style, InputRules rules = {});

    const QString& text() const { return text_; }
    const InputRules& rules() const { return rules_; }
    void set_text(const QString& text);
    void clear() { set_text({}); }
    // What the screen shows of it: the text's drawn form, or a mask of it.
    QString shown_text() const { return shown(text_); }

    void take_focus();
    // Runs after the player has changed the text.
    void on_edit(Handler handler) { edited_ = std::move(handler); }

protected:
    void react(Pointer event, QPointF point) override;
    // Tells a kind of input that draws its own field.
    virtual void focus_changed(bool /*focused*/) {}

private:
    friend class Stage;

    void set_focused(bool focused);
    void select_all();
    void edit(const KeyEvent& key);
    void use_shortcut(int code);
    void erase_towards(qsizetype position);
    void replace_selection(QString typed);
    void move_caret(qsizetype position, bool extends_selection);
    // Each character of `text` shows as one character or none, so what a part of the text shows is a part of what the
    // whole shows.
    QString shown(const QString& text) const;
    qsizetype beside_caret(bool after) const;
    double offset_of(qsizetype position) const;
    qsizetype position_at(double x) const;
    void redraw();

    QRectF line_;
    TextStyle style_;
    InputRules rules_;
    Handler edited_;
    QString text_;
    qsizetype caret_ = 0;
    qsizetype anchor_ = 0; // the selection's other end
    double scroll_ = 0;
    bool focused_ = false;
};

} // namespace orvanto
