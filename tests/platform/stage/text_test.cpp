/*
 * Checks what draw_text and set_line make of control characters and whitespace within a text. Each
 * case draws the given text and a plain equivalent into images of the same size and compares the
 * pixels, so no stored picture is needed and the look of the font does not matter. For text on a
 * single line, the string from set_line is compared too.
 */
#include "platform/stage/text.h"
#include "tests/support/testing.h"

#include <QImage>
#include <QPainter>

namespace orvanto {
namespace {

// Qt reads this one as the separator of alternative texts, of which it draws only one.
constexpr QChar string_terminator(0x9C);

// The image is 20 pixels larger than the box and the box is drawn 10 in, so that ink spilling over
// an edge shows up in the comparison.
QImage drawn(const QRectF& box, const QString& text, const TextStyle& style)
{
    QImage image(box.size().toSize() + QSize(20, 20), QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    draw_text(painter, box.translated(10, 10), text, style);
    return image;
}

TEST(DrawnText, AControlCharacterFromOutsideIsDrawnAsNothingAndTheRestAsItCame)
{
    const QString message = QString("Wrong password") + string_terminator + ", try again" + QChar(0x07) + "!";
    const QString without = "Wrong password, try again!";
    struct Case {
        const char* what;
        QRectF box;
        TextStyle style;
    };
    for (const Case& row : {Case{"on a line", {0, 0, 400, 30}, {}}, Case{"cut short", {0, 0, 80, 30}, {}},
                            Case{"wrapped", {0, 0, 120, 80}, TextStyle().wrapped()}}) {
        SCOPED_TRACE(row.what);
        EXPECT_TRUE(drawn(row.box, message, row.style) == drawn(row.box, without, row.style));
        if (!row.style.wraps) {
            EXPECT_EQ(set_line(row.box, message, row.style).text, set_line(row.box, without, row.style).text);
        }
    }
    // If the terminators took up width, sixty of them could get the greeting cut short. They count
    // for nothing, so it stays whole, its last space included.
    const QString greeting = "Welcome, " + QString(60, string_terminator);
    EXPECT_EQ(set_line({0, 0, 300, 30}, greeting, {}).text, "Welcome, ");
}

TEST(DrawnText, WhitespaceFromOutsideStillKeepsWordsApart)
{
    struct Case {
        const char* what;
        QString given;
        QString drawn_as;
        TextStyle style;
    };
    const TextStyle on_a_line;
    const TextStyle wrapped = TextStyle().wrapped();
    // A character that separates words becomes a space, since dropping it would run them together,
    // while the escape vanishes without one. Of these cases, only the paragraph separator in a
    // wrapped text becomes a line break.
    const std::vector<Case> cases{
        {"a tab", "Tab\there", "Tab here", on_a_line},
        {"a tab in a wrapped text", "Tab\there", "Tab here", wrapped},
        {"a carriage return", "Line\rend", "Line end", on_a_line},
        {"a carriage return in a wrapped text", "Line\rend", "Line end", wrapped},
        {"a next line", QString("Next") + QChar(0x85) + "line", "Next line", on_a_line},
        {"a next line in a wrapped text", QString("Next") + QChar(0x85) + "line", "Next line", wrapped},
        {"a line feed", "Line\nfeed", "Line feed", on_a_line},
        {"a line separator", QString("Line") + QChar::LineSeparator + "break", "Line break", on_a_line},
        {"a paragraph separator", QString("New") + QChar::ParagraphSeparator + "paragraph", "New paragraph", on_a_line},
        {"a paragraph separator in a wrapped text", QString("New") + QChar::ParagraphSeparator + "paragraph",
         "New\nparagraph", wrapped},
        {"an escape, which is no whitespace", QString("Esc") + QChar(0x1b) + "ape", "Escape", on_a_line},
    };
    const QRectF box(0, 0, 160, 80);
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        EXPECT_TRUE(drawn(box, row.given, row.style) == drawn(box, row.drawn_as, row.style));
        if (!row.style.wraps) {
            EXPECT_EQ(set_line(box, row.given, row.style).text, row.drawn_as);
        }
    }
}

} // namespace
} // namespace orvanto
