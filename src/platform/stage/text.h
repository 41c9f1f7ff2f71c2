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

    TextStyle in(QColor other) const;
    TextStyle left() const;
    TextStyle right() const;
    TextStyle wrapped() const;

    QFont font() const;
};

// Text that is too large for `box` shrinks, and past half its size is cut short.
void draw_text(QPainter& painter, const QRectF& box, const QString& text, const TextStyle& style);

class Text : public Clip {
public:
    // `box` is in the parent's units; its centre becomes the clip's position.
    Text(QString name, const QRectF& box, TextStyle style, const QString& text = {});

    const QString& text() const { return text_; }
    void set_text(const QString& text);
    void clear() { set_text({}); }

    QColor colour() const { return style_.colour; }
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
