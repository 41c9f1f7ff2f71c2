/*
 * Fits text into a box and paints it. A single line shrinks to a smallest size and is then cut
 * with an ellipsis; a paragraph wraps and shrinks step by step, and becomes a single line if the
 * smallest size still overflows. draw_text strips control characters, limits the length and picks
 * one of these two ways, while set_line does the measuring for a line without painting. The Text
 * clip holds a box, a style and a string, and hands over a new picture when the string or the
 * colour changes.
 */
#include "platform/stage/text.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace orvanto {

namespace {

// Far more than any box can show; it keeps a runaway message from stalling the layout.
constexpr qsizetype longest_text = 600;

// Every digit takes the width of a 5, so a changing figure does not shift its neighbours.
double cell_width(const QFontMetricsF& metrics, QChar character)
{
    return metrics.horizontalAdvance(character.isDigit() ? QChar('5') : character);
}

double line_width(const QString& text, const TextStyle& style)
{
    const QFontMetricsF metrics(style.font());
    // The font adds its spacing after the last letter too, and that part is taken off so the
    // visible text is centred. With a spacing of 2, three letters carry 6, of which 4 count.
    if (!style.tabular)
        return metrics.horizontalAdvance(text) - style.letter_spacing;
    double width = 0;
    for (const QChar character : text)
        width += cell_width(metrics, character);
    return width;
}

// Without a least size the limit is half the size, rounded up: 15 gives 8. A least size above the
// style's own is ignored, so text never grows.
int smallest_size(const TextStyle& style)
{
    return style.least_size > 0 ? std::min(style.size, style.least_size) : (style.size + 1) / 2;
}

void draw_cells(QPainter& painter, QPointF start, const QString& text)
{
    const QFontMetricsF metrics(painter.font());
    for (const QChar character : text) {
        const double cell = cell_width(metrics, character);
        // Each character is centred in its cell: a 1 that is 6 wide in a cell of 10 starts 2 from
        // the cell's left edge.
        painter.drawText(start + QPointF((cell - metrics.horizontalAdvance(character)) / 2, 0), character);
        start.rx() += cell;
    }
}

void draw_line(QPainter& painter, const QRectF& box, const QString& text, const TextStyle& style)
{
    const SetLine line = set_line(box, text, style);
    const QFont font = line.style.font();
    const QFontMetricsF metrics(font);

    // Centred on the capitals, which is where the eye puts the middle of a label or a figure.
    QPointF start(box.center().x() - line.width / 2, box.center().y() + metrics.capHeight() / 2);
    // Only the horizontal flags matter here; a single line is centred in height whatever the style
    // says.
    if (style.alignment & Qt::AlignLeft)
        start.setX(box.left());
    else if (style.alignment & Qt::AlignRight)
        start.setX(box.right() - line.width);

    painter.setFont(font);
    // This asks the fitted style, not the given one, because set_line turns the cells off for a
    // text it has cut.
    if (line.style.tabular)
        draw_cells(painter, start, line.text);
    else
        painter.drawText(start, line.text);
}

void draw_paragraph(QPainter& painter, const QRectF& box, const QString& text, TextStyle style)
{
    const int flags = static_cast<int>(style.alignment) | Qt::TextWordWrap;
    const auto fits = [&] {
        // The width is checked as well because a word longer than the box cannot be wrapped and
        // sticks out sideways.
        const QRectF needed = QFontMetricsF(style.font()).boundingRect(box, flags, text);
        return needed.height() <= box.height() && needed.width() <= box.width();
    };
    // The limit is worked out once, before the loop, as it may depend on the size that the loop
    // lowers. The fallback line folds breaks and runs of blanks into single blanks.
    for (const int smallest = smallest_size(style); !fits(); --style.size) {
        if (style.size == smallest)
            return draw_line(painter, box, text.simplified(), style);
    }
    painter.setFont(style.font());
    painter.drawText(box, flags, text);
}

} // namespace

// Control characters are left out: Qt would read one of them, U+009C, as the separator of alternative texts and draw
// only one of the parts. Whitespace among them becomes a blank, as does a break on one line, or the words on either
// side would run together.
QString drawn_form(const QString& text, LineBreaks line_breaks)
{
    const auto is_break = [](QChar c) {
        return c == '\n' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
    };
    const auto is_control = [](QChar c) { return c.category() == QChar::Other_Control; };
    if (std::none_of(text.begin(), text.end(), [&](QChar c) { return is_control(c) || is_break(c); }))
        return text;
    QString drawn;
    drawn.reserve(text.size());
    for (const QChar c : text) {
        // Breaks are tested first because a line feed is a control character as well. A tab
        // becomes a blank, while a bell character, which is not whitespace, disappears.
        if (is_break(c))
            drawn += line_breaks == LineBreaks::as_line_feeds ? '\n' : ' ';
        else if (!is_control(c))
            drawn += c;
        else if (c.isSpace())
            drawn += ' ';
    }
    return drawn;
}

SetLine set_line(const QRectF& box, const QString& given, const TextStyle& style)
{
    const QString text = drawn_form(given);
    SetLine line{.style = style, .text = text, .width = line_width(text, style)};
    if (line.width > box.width()) {
        // A text 400 wide at size 40 in a box of 300 gets size 30. In a box of 150 it would get
        // 15, but the default limit holds it at 20, and it is cut below. The width is measured
        // afresh, since fixed letter spacing does not shrink with the size.
        line.style.size = std::max(smallest_size(style), static_cast<int>(style.size * box.width() / line.width));
        line.width = line_width(text, line.style);
    }
    // An overrun of up to one unit is let through rather than paid for with an ellipsis. Eliding
    // measures natural widths, so the cells are switched off to make the measuring and the drawing
    // agree with it.
    if (line.width > box.width() + 1) {
        line.style.tabular = false;
        line.text = QFontMetricsF(line.style.font()).elidedText(text, Qt::ElideRight, box.width());
        line.width = line_width(line.text, line.style);
    }
    return line;
}

// Like the four methods after it, this returns an altered copy, so a shared style stays untouched
// and calls can be chained.
TextStyle TextStyle::in(QColor other) const
{
    TextStyle style = *this;
    style.colour = other;
    return style;
}

TextStyle TextStyle::left() const
{
    TextStyle style = *this;
    style.alignment = Qt::AlignLeft | Qt::AlignVCenter;
    return style;
}

TextStyle TextStyle::right() const
{
    TextStyle style = *this;
    style.alignment = Qt::AlignRight | Qt::AlignVCenter;
    return style;
}

TextStyle TextStyle::wrapped() const
{
    TextStyle style = *this;
    style.wraps = true;
    return style;
}

TextStyle TextStyle::shrinking_to(int least) const
{
    TextStyle style = *this;
    style.least_size = least;
    return style;
}

QFont TextStyle::font() const
{
    QFont font(family);
    font.setWeight(weight);
    // The size counts in the painter's units, so the text grows and shrinks with the painter's
    // transform.
    font.setPixelSize(size);
    // Unhinted outlines keep their proportions on a stage that is stretched to any size.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    if (letter_spacing != 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, letter_spacing);
    return font;
}

void draw_text(QPainter& painter, const QRectF& box, const QString& text, const TextStyle& style)
{
    const QPen pen = painter.pen();
    painter.setPen(style.colour);
    // The cut comes after the cleaning, so characters that are dropped do not use up the limit.
    // The caller's pen is put back at the end, but the font set while drawing stays on the
    // painter.
    const QString drawn =
        drawn_form(text, style.wraps ? LineBreaks::as_line_feeds : LineBreaks::as_blanks).left(longest_text);
    if (style.wraps)
        draw_paragraph(painter, box, drawn, style);
    else
        draw_line(painter, box, drawn, style);
    painter.setPen(pen);
}

Text::Text(QString name, const QRectF& box, TextStyle style, const QString& text)
    : Clip(std::move(name), box.center())
    , box_(centred(box.size()))
    , style_(std::move(style))
{
    // An empty text equals the initial one, so it causes no redraw and the clip starts without a
    // picture.
    set_text(text);
}

void Text::set_text(const QString& text)
{
    if (std::exchange(text_, text) != text)
        redraw();
}

void Text::set_colour(QColor colour)
{
    if (std::exchange(style_.colour, colour) != colour)
        redraw();
}

void Text::redraw()
{
    if (text_.isEmpty())
        return set_picture({});
    // The picture captures copies of the box, text and style, so it can be painted later without
    // reaching back into this clip.
    set_picture({box_, [box = box_, text = text_, style = style_](QPainter& p) { draw_text(p, box, text, style); }});
}

} // namespace orvanto
