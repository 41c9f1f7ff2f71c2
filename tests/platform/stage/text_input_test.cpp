/*
 * Sends key, pointer and clipboard events to a stage as a user would and checks what the text
 * inputs hold afterwards. The fixture gives each input the focus as it is added, so keys sent to
 * the stage land in the newest one until a tab moves the focus.
 */
#include "platform/stage/text_input.h"
#include "tests/platform/stage/stage_fixture.h"

#include <QClipboard>
#include <QFontMetricsF>
#include <QGuiApplication>

namespace orvanto {
namespace {

class Input : public StageFixture {
protected:
    TextInput& add_input(double top, InputRules rules = {})
    {
        auto& input = scene->add<TextInput>("input", QRectF(0, top, 300, 50), TextStyle{.family = "Inter"}, rules);
        input.take_focus();
        return input;
    }

    void type(const QString& text) { stage.key_down({.text = text}); }
    void shortcut(int code) { stage.key_down({.code = code, .control = true}); }
};

TEST_F(Input, EditsAtTheCaretAndReplacesTheSelection)
{
    const TextInput& input = add_input(0);
    // The emoji is two UTF-16 units but one character, so a single backspace has to take both.
    type("ab😀d");
    stage.key_down({.code = key_code::left});
    stage.key_down({.code = key_code::backspace});
    EXPECT_EQ(input.text(), "abd");
    // The caret stands between b and d, so shift and home select "ab", the X replaces that and the
    // forward delete takes the d. Enter brings the text "\r", which must not get in.
    stage.key_down({.code = key_code::home, .shift = true});
    type("X");
    stage.key_down({.code = key_code::forward_delete});
    stage.key_down({.code = key_code::enter, .text = "\r"});
    EXPECT_EQ(input.text(), "X");

    type("yz");
    stage.press({290, 25});
    stage.release({2, 25});
    type("all");
    EXPECT_EQ(input.text(), "all");
}

TEST_F(Input, APressPutsTheCaretAtTheNearestGapBetweenCharacters)
{
    TextInput& input = add_input(0);
    const double width = QFontMetricsF(TextStyle{.family = "Inter"}.font()).horizontalAdvance("m");
    constexpr double text_left = 14;
    struct Case {
        QString text;
        double letters;
        QString expected;
    };
    // A control character is drawn as nothing, so the gaps on either side of it are one.
    const QString bell(QChar(0x07));
    const std::vector<Case> cases{{"mmm", 0.4, "|mmm"},
                                  {"mmm", 0.6, "m|mm"},
                                  {"mmm", 2.4, "mm|m"},
                                  {"mmm", 9.0, "mmm|"},
                                  {"m" + bell + "mm", 1.6, "m" + bell + "m|m"}};
    // The bar typed after the click marks where the caret went. At 0.4 of a letter the nearest gap
    // is 0, at 0.6 it is 1, and 9.0 is past the text and goes to its last gap.
    for (const Case& row : cases) {
        input.set_text(row.text);
        click({text_left + row.letters * width, 25});
        type("|");
        EXPECT_EQ(input.text(), row.expected);
    }
}

TEST_F(Input, FiltersAndLimitsWhatIsPasted)
{
    const TextInput& input = add_input(0, {.digits_only = true, .max_length = 4});
    type("9");
    // The letter, the line feed and the Arabic-Indic digit are dropped, which leaves 12345. Beside
    // the 9 there is room for three, so 123 gets in and the later 7 does not.
    QGuiApplication::clipboard()->setText("1a\n2٣345");
    shortcut('V');
    type("7");
    EXPECT_EQ(input.text(), "9123");
}

TEST_F(Input, AMaskedTextIsNeitherShownNorCopied)
{
    const TextInput& input = add_input(0, {.masked = true});
    QGuiApplication::clipboard()->setText("before");
    type("secret");
    shortcut('A');
    shortcut('C');
    EXPECT_EQ(input.shown_text(), "••••••");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "before");
}

TEST_F(Input, TabGoesRoundTheVisibleInputsAndTheSceneHearsEveryKey)
{
    const TextInput& first = add_input(0);
    // The input added last has the focus, so the first tab must wrap round and the second must
    // skip this hidden one.
    add_input(100).hide();
    const TextInput& last = add_input(200);
    scene->on_key_down([&](const KeyEvent& key) { log.append(QString::number(key.code)); });
    stage.key_down({.code = key_code::tab});
    EXPECT_EQ(stage.focus(), &first);
    stage.key_down({.code = key_code::tab});
    EXPECT_EQ(stage.focus(), &last);
    EXPECT_THAT(log, testing::ElementsAre("9", "9"));
}

} // namespace
} // namespace orvanto
