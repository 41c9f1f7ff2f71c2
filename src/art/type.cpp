/*
 * Makes text styles by adjusting one base, label(), apart from titles, which have a family of
 * their own. paint_title() draws a title as outlines rather than as text, so that it can be
 * measured, shrunk, shadowed and filled with a gradient.
 */
#include "art/type.h"

#include "art/surfaces.h"

namespace orvanto::art {

TextStyle label(int size)
{
    return {.family = QStringLiteral("Inter"), .weight = QFont::Bold, .size = size, .colour = cream};
}

TextStyle figures(int size)
{
    // Digits of equal width keep a number from shifting sideways as it changes.
    TextStyle style = label(size);
    style.tabular = true;
    return style;
}

TextStyle body(int size)
{
    TextStyle style = label(size);
    style.weight = QFont::Medium;
    return style;
}

TextStyle caption(int size)
{
    TextStyle style = label(size).in(mist);
    style.letter_spacing = size / 10.0;
    return style;
}

TextStyle title(int size)
{
    return {.family = QStringLiteral("EB Garamond 12"), .size = size, .colour = gold};
}

void paint_title(QPainter& painter, const QRectF& box, const QString& text, const TextStyle& style)
{
    QPainterPath letters;
    letters.addText(0, 0, style.font(), text);
    const QRectF drawn = letters.boundingRect();
    // Only ever shrinks: letters 400 wide in a box of 300 are drawn at 0.75. Empty text has no
    // width, and in a box with some width the quotient is infinite, so the scale stays 1.
    const double fit = std::min(1.0, box.width() / drawn.width());
    const double slack = box.width() - fit * drawn.width();
    const double capitals = 0.66 * style.size;
    const double weight = style.size / 60.0;

    painter.save();
    // Any alignment without AlignLeft is centred.
    painter.translate(box.left() + (style.alignment & Qt::AlignLeft ? 0 : slack / 2), box.center().y());
    painter.scale(fit, fit);
    // Puts the baseline half a capital's height below the middle of the box, so that capitals
    // stand centred and descenders hang lower.
    painter.translate(-drawn.left(), capitals / 2);
    painter.fillPath(letters.translated(weight / 2, 3.5 * weight), shade(0.65));
    const QBrush polish = fall(QRectF(0, -capitals, 1, 1.25 * capitals),
                               {{0, pale_gold}, {0.45, gold}, {1, mixed(gold, dark_gold, 0.6)}});
    painter.setPen(QPen(polish, weight));
    painter.setBrush(polish);
    painter.drawPath(letters);
    painter.restore();
}

} // namespace orvanto::art
