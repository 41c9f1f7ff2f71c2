// Plain text in a box: how it is set, how it is drawn, and the clip that shows it.
#pragma once

#include "platform/stage/clip.h"

#include <QColor>
#include <QFont>

namespace orvanto {

struct TextStyle {
    QString family;
    QFont::Weight weight = QFont::Normal;
    int size = 16;
    QColor colour = Qt::white;
    Qt::Alignment alignment = Qt::AlignCenter;
    double letter_spacing = 0;
    // All digits are equally wide, so a figure that changes does not jitter.
    bool tabular = false;
    bool wraps = false;
    // The least size that it shrinks to before it is cut short; none for half its size.
    int least_size = 0;

    TextStyle in(QColor other) const;
    TextStyle left() const;
    TextStyle right() const;
    TextStyle wrapped() const;
    TextStyle shrinking_to(int least) const;

    QFont font() const;
};

// A line of text as it is set in its box.
struct SetLine {
    TextStyle style;
    QString text;
    double width = 0;
};

enum class LineBreaks { as_blanks, as_line_feeds };

// A text from outside as it is drawn. A control character is left out, but one that is whitespace becomes a blank, so
// that it still keeps words apart. A line or paragraph break becomes a blank on one line, or a line feed.
QString drawn_form(const QString& text, LineBreaks line_breaks = LineBreaks::as_blanks);

// A line that is too wide for `box` shrinks, and past its least size is cut short. It holds the text's drawn form.
SetLine set_line(const QRectF& box, const QString& text, const TextStyle& style);

// Text that is too large for `box` shrinks, and past its least size is cut short. It is drawn in its drawn form, in
// which only a wrapped text breaks lines.
void draw_text(QPainter& painter, const QRectF& box, const QString& text, const TextStyle& style);

class Text : public Clip {
public:
    // `box` is in the parent's units; its centre becomes the clip's position.
    Text(QString name, const QRectF& box, TextStyle style, const QString& text = {});

    const QString& text() const { return text_; }
    void set_text(const QString& text);
    void clear() { set_text({}); }

    QColor colour() const { return style_.colour; }
    // How it is set, if it is not wrapped.
    SetLine line() const { return set_line(box_, text_, style_); }
    void set_colour(QColor colour);

    // Its box, also while it is empty.
    QRectF extent() const override { return box_; }

private:
    void redraw();

    QRectF box_;
    TextStyle style_;
    QString text_;
};

} // namespace orvanto
