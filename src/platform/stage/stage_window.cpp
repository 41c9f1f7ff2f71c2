#include "platform/stage/stage_window.h"

#include "platform/stage/text_input.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QKeyEvent>
#include <QPainter>

namespace orvanto {

namespace {

int code_of(const QKeyEvent& event)
{
    const int key = event.key();
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return event.modifiers() & Qt::KeypadModifier ? key_code::keypad_0 + (key - Qt::Key_0) : key;
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return key;

    static const std::map<int, int> named_keys{
        {Qt::Key_Backspace, key_code::backspace},
        {Qt::Key_Tab, key_code::tab},
        {Qt::Key_Backtab, key_code::tab},
        {Qt::Key_Return, key_code::enter},
        {Qt::Key_Enter, key_code::enter},
        {Qt::Key_Escape, key_code::escape},
        {Qt::Key_Space, key_code::space},
        {Qt::Key_End, key_code::end},
        {Qt::Key_Home, key_code::home},
        {Qt::Key_Left, key_code::left},
        {Qt::Key_Right, key_code::right},
        {Qt::Key_Insert, key_code::insert},
        {Qt::Key_Delete, key_code::forward_delete},
    };
    const auto found = named_keys.find(key);
    return found == named_keys.end() ? 0 : found->second;
}

KeyEvent key_event(const QKeyEvent& event)
{
    return {.code = code_of(event),
            .text = event.text(),
            .shift = event.modifiers().testFlag(Qt::ShiftModifier),
            .control = event.modifiers().testFlag(Qt::ControlModifier)};
}

} // namespace

StageWindow::StageWindow(Stage& stage)
    : stage_(stage)
    , backing_store_(this)
{
    resize(stage_rect.size().toSize());
    // Keys may come before the next paint, so the input method learns of a move of the focus at once: one made by a
    // click or a key, or by a timer or a reply that shows, hides or replaces an input.
    stage_.on_change([this] {
        follow_focus();
        requestUpdate();
    });
}

StageWindow::~StageWindow()
{
    stage_.on_change({});
}

bool StageWindow::event(QEvent* event)
{
    bool handled = true;
    switch (event->type()) {
    case QEvent::UpdateRequest:
        follow_focus(); // a clip tells of its removal before it goes
        repaint(false);
        break;
    case QEvent::Leave:
        stage_.leave();
        break;
    case QEvent::FocusOut:
        stage_.cancel_press();
        break;
    case QEvent::InputMethodQuery:
        answer(*static_cast<QInputMethodQueryEvent*>(event));
        break;
    case QEvent::InputMethod: // what was composed goes where a typed text would, through the same filters
        if (const QString text = static_cast<QInputMethodEvent*>(event)->commitString(); !text.isEmpty())
            stage_.key_down({.text = text});
        break;
    default:
        handled = QWindow::event(event);
    }
    if ((event->isPointerEvent() || event->type() == QEvent::UpdateRequest) && cursor().shape() != stage_.cursor())
        setCursor(stage_.cursor());
    return handled;
}

void StageWindow::exposeEvent(QExposeEvent* /*event*/)
{
    repaint(true);
}

// The second press of a double click comes here too, before an event of its own that is ignored.
void StageWindow::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        stage_.press(to_stage(event->position()));
    else if (event->button() == Qt::RightButton)
        stage_.secondary_press(to_stage(event->position()));
}

void StageWindow::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        stage_.release(to_stage(event->position()));
}

void StageWindow::mouseMoveEvent(QMouseEvent* event)
{
    stage_.move_pointer(to_stage(event->position()));
}

void StageWindow::touchEvent(QTouchEvent* event)
{
    if (event->type() == QEvent::TouchCancel) {
        finger_.reset();
        stage_.cancel_press();
        stage_.leave();
        return;
    }
    for (const QEventPoint& touch : event->points()) {
        const QPointF point = to_stage(touch.scenePosition());
        if (!finger_ && touch.state() == QEventPoint::Pressed) {
            finger_ = touch.id();
            stage_.press(point);
        } else if (finger_ == touch.id() && touch.state() == QEventPoint::Released) {
            finger_.reset();
            stage_.release(point);
            stage_.leave();
        } else if (finger_ == touch.id()) {
            stage_.move_pointer(point);
        }
    }
}

void StageWindow::keyPressEvent(QKeyEvent* event)
{
    stage_.key_down(key_event(*event));
}

void StageWindow::keyReleaseEvent(QKeyEvent* event)
{
    if (!event->isAutoRepeat())
        stage_.key_up(key_event(*event));
}

QPointF StageWindow::to_stage(QPointF point) const
{
    return {point.x() * stage_rect.width() / width(), point.y() * stage_rect.height() / height()};
}

// Dead keys, the compose key and the input methods of other scripts reach only a window that asks for them, and
// only while an input has the focus may they take keys: otherwise the keys are the screen's own.
void StageWindow::answer(QInputMethodQueryEvent& query) const
{
    const TextInput* const input = stage_.focus();
    query.setValue(Qt::ImEnabled, input != nullptr);
    if (!input)
        return;
    Qt::InputMethodHints hints;
    if (input->rules().masked)
        hints |= Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText;
    if (input->rules().digits_only)
        hints |= Qt::ImhDigitsOnly;
    query.setValue(Qt::ImHints, static_cast<int>(hints));
}

// The window is the one object that Qt sees, so it tells the input method itself when the focus moves. A text half
// composed for the input that was left is dropped, rather than finished in another.
void StageWindow::follow_focus()
{
    TextInput* const input = stage_.focus();
    if (composing_ == (input != nullptr) && composing_for_.lock().get() == input)
        return;
    composing_for_ = input ? input->weak_from_this() : std::weak_ptr<Clip>();
    composing_ = input != nullptr;
    QInputMethod* const method = QGuiApplication::inputMethod();
    method->reset();
    method->update(Qt::ImEnabled | Qt::ImHints);
}

void StageWindow::repaint(bool everything)
{
    if (!isExposed() || size().isEmpty())
        return;
    const double density = devicePixelRatio();
    const QSize device = size() * density;
    damage_ = renderer_.update(stage_.scene(), device);
    if (everything)
        damage_ = {QRect({}, device)};
    if (damage_.empty())
        return;

    // The window system counts in coarser units than pixels, and the two must name the very same areas.
    const QTransform to_window = QTransform::fromScale(1 / density, 1 / density);
    QRegion region;
    for (QRect& area : damage_) {
        const QRect coarse = to_window.mapRect(QRectF(area)).toAlignedRect();
        area = to_window.inverted().mapRect(QRectF(coarse)).toAlignedRect();
        region += coarse;
    }

    if (backing_store_.size() != size())
        backing_store_.resize(size());
    backing_store_.beginPaint(region);
    QPainter painter(backing_store_.paintDevice());
    painter.setTransform(to_window);
    renderer_.paint(painter, damage_);
    painter.end();
    backing_store_.endPaint();
    backing_store_.flush(region);
}

} // namespace orvanto
