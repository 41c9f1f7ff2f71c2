/*
 * Sends Qt events to a StageWindow and checks what the clips and inputs of its stage make of them:
 * mouse, touch, lost focus, keys and input methods. Events are delivered synchronously, so the log
 * can be read right after a send. Only the last test shows the window, and it waits in real time
 * for the focus, while its timers still run on the hand-driven clock.
 */
#include "platform/stage/stage_window.h"
#include "platform/stage/text_input.h"
#include "tests/platform/desktop/real_world.h"
#include "tests/platform/stage/stage_fixture.h"

#include <QGuiApplication>
#include <QKeyEvent>

namespace orvanto {
namespace {

using testing::ElementsAre;

// At half the stage's size, with a square under the window's point (100, 100).
class Window : public StageFixture {
protected:
    Window()
    {
        window.resize(683, 384);
        watch(add_square(*scene, "square", {200, 200}),
              {Pointer::press, Pointer::click, Pointer::secondary_press, Pointer::press_end});
    }

    // Takes an rvalue so that a test can build the event in the call. It has been handled when
    // this returns.
    void send(QEvent&& event) { QGuiApplication::sendEvent(&window, &event); }

    void mouse(QEvent::Type type, Qt::MouseButton button = Qt::LeftButton)
    {
        send(QMouseEvent(type, QPointF(100, 100), QPointF(100, 100), button, button, {}));
    }

    // Made after the base fixture's stage and destroyed before it, so the stage is there for the
    // window's whole life.
    StageWindow window{stage};
};

TEST_F(Window, ADoubleClickIsTwoPressesAndTwoClicks)
{
    // Qt reports the second press of a double click twice, as a press and then as a double click.
    // Five events must therefore give two presses, not three.
    for (const auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonPress,
                            QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease})
        mouse(type);
    // The right button gives a secondary press alone, with no end or click.
    mouse(QEvent::MouseButtonPress, Qt::RightButton);
    mouse(QEvent::MouseButtonRelease, Qt::RightButton);
    EXPECT_THAT(log, ElementsAre("square press", "square end", "square click", "square press", "square end",
                                 "square click", "square secondary"));
}

TEST_F(Window, TheFirstFingerActsAsThePrimaryButton)
{
    const auto touch = [&](QEvent::Type type, int finger, QEventPoint::State state) {
        const QEventPoint point(finger, state, {100, 100}, {100, 100});
        send(QTouchEvent(type, QPointingDevice::primaryPointingDevice(), {}, {point}));
    };
    touch(QEvent::TouchBegin, 1, QEventPoint::Pressed);
    // A second finger comes and goes while the first is down. Neither its press nor its release
    // may touch the press under way.
    touch(QEvent::TouchUpdate, 2, QEventPoint::Pressed);
    touch(QEvent::TouchUpdate, 2, QEventPoint::Released);
    EXPECT_THAT(log, ElementsAre("square press"));
    touch(QEvent::TouchEnd, 1, QEventPoint::Released);
    EXPECT_THAT(log, ElementsAre("square press", "square end", "square click"));
}

TEST_F(Window, ALostFocusOrACancelledTouchEndsThePressWithoutAClick)
{
    mouse(QEvent::MouseButtonPress);
    send(QFocusEvent(QEvent::FocusOut));
    // The press has already ended with the focus, so this release must add neither a second end
    // nor a click.
    mouse(QEvent::MouseButtonRelease);
    mouse(QEvent::MouseButtonPress);
    // Cancelling a touch ends the press under way even though the mouse began it.
    send(QTouchEvent(QEvent::TouchCancel, QPointingDevice::primaryPointingDevice()));
    EXPECT_THAT(log, ElementsAre("square press", "square end", "square press", "square end"));
}

TEST_F(Window, TellsTheKeypadApartAndSwallowsTheKeyUpsOfAutoRepeat)
{
    scene->on_key_down([&](const KeyEvent& key) { log.append("down " + QString::number(key.code)); });
    scene->on_key_up([&](const KeyEvent& key) { log.append("up " + QString::number(key.code)); });
    send(QKeyEvent(QEvent::KeyPress, Qt::Key_7, Qt::KeypadModifier, "7"));
    // The last argument marks an auto-repeat: the key is still held, so no "up" may be logged.
    send(QKeyEvent(QEvent::KeyRelease, Qt::Key_7, Qt::KeypadModifier, "7", true));
    send(QKeyEvent(QEvent::KeyPress, Qt::Key_7, {}, "7"));
    send(QKeyEvent(QEvent::KeyRelease, Qt::Key_Enter, Qt::KeypadModifier, "\r"));
    // The 7 of the keypad is 103 and that of the main row 55.
    EXPECT_THAT(log, ElementsAre("down 103", "down 55", "up 13"));
}

TEST_F(Window, AnInputMethodWritesIntoTheFocusedInputAsTypingWould)
{
    const auto enabled = [&] {
        // Asks as the platform does: the window writes its answer into the event.
        QInputMethodQueryEvent query(Qt::ImEnabled);
        QGuiApplication::sendEvent(&window, &query);
        return query.value(Qt::ImEnabled).toBool();
    };
    const auto commit = [&](const QString& text) {
        QInputMethodEvent event;
        event.setCommitString(text);
        send(std::move(event));
    };
    const auto add_input = [&](const QString& name, InputRules rules) -> TextInput& {
        return scene->add<TextInput>(name, QRectF(0, 400, 300, 50), TextStyle{.family = "Inter"}, rules);
    };
    TextInput& name = add_input("name", {.max_length = 5});
    TextInput& amount = add_input("amount", {.digits_only = true, .max_length = 4});

    // Without an input to write into, the keys are the screen's own and no input method may take them.
    EXPECT_FALSE(enabled());
    commit("名");
    EXPECT_EQ(name.text(), "");

    name.take_focus();
    EXPECT_TRUE(enabled());
    for (const char* text : {"名字", "é", "\t", "한국어입"})
        commit(QString::fromUtf8(text));
    // Five characters fit: two, then one, the tab is dropped, and of the last four only two still
    // have room.
    EXPECT_EQ(name.text(), "名字é한국");

    amount.take_focus();
    QInputMethodQueryEvent hints(Qt::ImHints);
    QGuiApplication::sendEvent(&window, &hints);
    EXPECT_EQ(hints.value(Qt::ImHints).toInt(), Qt::ImhDigitsOnly);
    commit("1a٣2");
    commit("345");
    // The letter and the Arabic digit are dropped, which leaves "12". Of "345" two digits then
    // fit.
    EXPECT_EQ(amount.text(), "1234");
}

// A timer or a reply may show or hide an input, and keys typed before the next paint must be composed for the input
// that then has the focus.
TEST_F(Window, TheInputMethodLearnsAtOnceOfTheFocusThatATimerMoves)
{
    // The window's answer each time the input method asks whether an input takes text.
    class Told : public QObject {
    public:
        // Empty until the window is asked, which tells "not asked" apart from "no".
        std::optional<bool> enabled;

    protected:
        bool eventFilter(QObject* window, QEvent* event) override
        {
            if (event->type() != QEvent::InputMethodQuery)
                return false;
            auto& query = *static_cast<QInputMethodQueryEvent*>(event);
            // Passes the query on by a direct call, which does not come back through this filter,
            // so that the answer can be read here. Returning true then keeps Qt from delivering it
            // again.
            window->event(&query);
            if (query.queries().testFlag(Qt::ImEnabled))
                enabled = query.value(Qt::ImEnabled).toBool();
            return true;
        }
    } told;
    window.show();
    window.requestActivate();
    // The window system grants the focus in its own time, and input method queries go to the
    // window that has it.
    ASSERT_TRUE(eventually([&] { return QGuiApplication::focusWindow() == &window; }));
    window.installEventFilter(&told);

    Clip& panel = scene->add("panel");
    TextInput& name = panel.add<TextInput>("name", QRectF(0, 400, 300, 50), TextStyle{.family = "Inter"}, InputRules{});
    TimeScope timers(scheduler);
    struct Step {
        const char* name;
        Task take;
        bool enabled;
    };
    // Each step starts from the state the last one left. Showing the panel again must give the
    // input its focus back without another take_focus().
    const std::vector<Step> steps{{"focus taken", [&] { name.take_focus(); }, true},
                                  {"input hidden", [&] { panel.hide(); }, false},
                                  {"input shown again", [&] { panel.show(); }, true},
                                  {"scene replaced", [&] { stage.set_scene(std::make_shared<Clip>()); }, false}};
    for (const Step& step : steps) {
        // Forgets the last answer, so a step that causes no query fails, even one that expects
        // false.
        told.enabled.reset();
        // The step runs inside a timer, with no window event around it that could prompt the
        // query.
        timers.after(1s, step.take);
        advance(1s);
        EXPECT_EQ(told.enabled, step.enabled) << step.name;
    }
}

} // namespace
} // namespace orvanto
