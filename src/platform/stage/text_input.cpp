/*
 * Edits one line of text through a caret and an anchor, two offsets into the string with the
 * selection between them. Pointer events and edits end in move_caret, which redraws. Redrawing
 * scrolls the line to keep the caret in view and hands the clip a picture made of copied values,
 * so a change to the text, caret or focus shows only after another redraw. The edit handler runs
 * last, once text and caret agree again, and not for set_text.
 */
#include "platform/stage/text_input.h"

#include "platform/stage/stage.h"

#include <QClipboard>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace orvanto {

namespace {

constexpr double padding = 14;
constexpr double caret_width = 2;
constexpr QChar mask_character(0x2022);

} // namespace

TextInput::TextInput(QString name, const QRectF& box, TextStyle style, InputRules rules)
    : Clip(std::move(name), box.center())
    , line_(centred(box.width() - 2 * padding, box.height()))
    , style_(std::move(style))
    , rules_(rules)
{
    set_hit_area(centred(box.size()));
    set_cursor(Qt::IBeamCursor);
}

// Neither filters the text by the input's rules nor cuts it to max_length; only replace_selection
// does that.
void TextInput::set_text(const QString& text)
{
    text_ = text;
    move_caret(text_.size(), false);
}

QString TextInput::shown(const QString& text) const
{
    return rules_.masked ? QString(text.size(), mask_character) : drawn_form(text);
}

void TextInput::take_focus()
{
    if (Stage* shown_on = stage())
        shown_on->set_focus(this);
}

void TextInput::react(Pointer event, QPointF point)
{
    if (event == Pointer::press)
        take_focus();
    // A press moves caret and anchor together. A drag leaves the anchor, so the selection starts
    // where the press was.
    if (event == Pointer::press || event == Pointer::drag)
        move_caret(position_at(point.x()), event == Pointer::drag);
}

void TextInput::set_focused(bool focused)
{
    focused_ = focused;
    redraw();
    focus_changed(focused);
}

void TextInput::select_all()
{
    anchor_ = 0;
    move_caret(text_.size(), true);
}

void TextInput::edit(const KeyEvent& key)
{
    // With 2 to 5 selected, left without shift goes to 2 and right to 5, not one character beyond.
    const bool collapses = caret_ != anchor_ && !key.shift;
    switch (key.code) {
    case key_code::left:
        return move_caret(collapses ? std::min(caret_, anchor_) : beside_caret(false), key.shift);
    case key_code::right:
        return move_caret(collapses ? std::max(caret_, anchor_) : beside_caret(true), key.shift);
    case key_code::home:
        return move_caret(0, key.shift);
    case key_code::end:
        return move_caret(text_.size(), key.shift);
    case key_code::backspace:
        return erase_towards(beside_caret(false));
    case key_code::forward_delete:
        return erase_towards(beside_caret(true));
    case key_code::insert:
        return use_shortcut(key.shift ? 'V' : 0);
    default:
        return key.control ? use_shortcut(key.code) : replace_selection(key.text);
    }
}

void TextInput::use_shortcut(int code)
{
    if (code == 'A')
        select_all();
    if (code == 'V')
        replace_selection(QGuiApplication::clipboard()->text());
    // A masked text never reaches the clipboard.
    if ((code == 'C' || code == 'X') && caret_ != anchor_ && !rules_.masked) {
        QGuiApplication::clipboard()->setText(text_.mid(std::min(caret_, anchor_), std::abs(caret_ - anchor_)));
        // There is a selection here, so the position passed is ignored.
        if (code == 'X')
            erase_towards(caret_);
    }
}

// Erases the selection or, without one, from the caret to `position`.
void TextInput::erase_towards(qsizetype position)
{
    // The braces make std::minmax return copies. References to caret_ and anchor_ would change in
    // move_caret, before `to > from` is tested.
    const auto [from, to] = std::minmax({caret_, caret_ == anchor_ ? position : anchor_});
    text_.remove(from, to - from);
    move_caret(from, false);
    if (to > from && edited_)
        edited_();
}

void TextInput::replace_selection(QString typed)
{
    typed.removeIf([this](QChar c) {
        return c.category() == QChar::Other_Control || (rules_.digits_only && (c < '0' || c > '9'));
    });
    const auto [from, to] = std::minmax({caret_, anchor_});
    // The selection makes room for what replaces it: with a limit of 10, a text of 8 and 3
    // selected, 5 characters fit. A negative room leaves nothing.
    typed.truncate(rules_.max_length - (text_.size() - (to - from)));
    // Input that is filtered out entirely leaves the selection as it was, so a letter typed into a
    // digits-only input erases nothing.
    if (typed.isEmpty())
        return;
    // Compared before the text is replaced. Pasting the same text over the selection moves the
    // caret but is no edit.
    const bool changes = QStringView(text_).sliced(from, to - from) != typed;
    text_.replace(from, to - from, typed);
    move_caret(from + typed.size(), false);
    if (changes && edited_)
        edited_();
}

void TextInput::move_caret(qsizetype position, bool extends_selection)
{
    caret_ = position;
    if (!extends_selection)
        anchor_ = position;
    redraw();
}

qsizetype TextInput::beside_caret(bool after) const
{
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text_);
    characters.setPosition(caret_);
    const qsizetype position = after ? characters.toNextBoundary() : characters.toPreviousBoundary();
    // The finder gives -1 past either end. Staying put makes an erase there an empty one, which
    // runs no handler.
    return position < 0 ? caret_ : position;
}

double TextInput::offset_of(qsizetype position) const
{
    return position == 0 ? 0 : QFontMetricsF(style_.font()).horizontalAdvance(shown(text_.left(position)));
}

qsizetype TextInput::position_at(double x) const
{
    // The clip's origin is the centre of its box, so line_.left() is negative; adding the scroll
    // gives the distance from the start of the text.
    const double offset = x - line_.left() + scroll_;
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text_);
    std::vector<qsizetype> stops;
    for (qsizetype stop = 0; stop >= 0; stop = characters.toNextBoundary())
        stops.push_back(stop);

    // Each measure lays the text out anew, so a long paste must not be measured stop by stop.
    const auto after =
        std::partition_point(stops.begin(), stops.end() - 1, [&](qsizetype stop) { return offset_of(stop) < offset; });
    // The search leaves out the last stop, so `after` is valid even for a point beyond the text.
    // An empty text has the single stop 0.
    if (after == stops.begin())
        return *after;
    const qsizetype before = *(after - 1);
    // The nearer stop wins: with stops at 10 and 20, an offset of 14 gives the one at 10, and 15
    // the one at 20.
    return offset < (offset_of(before) + offset_of(*after)) / 2 ? before : *after;
}

// The caret does not blink, so that a screen at rest draws nothing.
void TextInput::redraw()
{
    const double caret = offset_of(caret_);
    const double overhang = std::max(0.0, offset_of(text_.size()) - line_.width());
    // The inner clamp scrolls just far enough to show the caret, the outer one leaves no gap after
    // the text. With a width of 100, a text of 250 and the caret at 180, a scroll of 0 becomes 80.
    scroll_ = std::clamp(std::clamp(scroll_, caret - line_.width(), caret), 0.0, overhang);

    const double start = line_.left() - scroll_;
    const double height = 1.25 * style_.size;
    // The width is negative while the anchor lies left of the caret, hence normalized().
    const QRectF selection = QRectF(start + caret, -height / 2, offset_of(anchor_) - caret, height).normalized();
    const QRectF caret_bar(start + caret - caret_width / 2, -height / 2, caret_width, height);
    // Wider than the line, or the clipping would halve a caret bar at either end.
    const QRectF bounds = line_.adjusted(-caret_width, 0, caret_width, 0);
    set_picture({bounds, [=, text = shown_text(), style = style_, focused = focused_](QPainter& painter) {
                     painter.setClipRect(bounds);
                     if (focused) {
                         QColor tint = style.colour;
                         tint.setAlphaF(0.3F);
                         painter.fillRect(selection, tint);
                         painter.fillRect(caret_bar, style.colour);
                     }
                     painter.setFont(style.font());
                     painter.setPen(style.colour);
                     painter.drawText(QPointF(start, QFontMetricsF(painter.font()).capHeight() / 2), text);
                 }});
}

} // namespace orvanto
