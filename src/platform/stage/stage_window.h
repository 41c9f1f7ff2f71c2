// The window in which the stage is seen, stretched to fit, and through which it gets its input.
#pragma once

#include "platform/stage/renderer.h"
#include "platform/stage/stage.h"

#include <QBackingStore>
#include <QInputMethodQueryEvent>
#include <QWindow>

namespace orvanto {

// It has no menu and no key of its own: Escape and the secondary button do only what a screen makes of them.
class StageWindow : public QWindow {
public:
    explicit StageWindow(Stage& stage);
    ~StageWindow() override;

protected:
    bool event(QEvent* event) override;
    void exposeEvent(QExposeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void touchEvent(QTouchEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    QPointF to_stage(QPointF point) const;
    void answer(QInputMethodQueryEvent& query) const;
    void follow_focus();
    void repaint(bool everything);

    Stage& stage_;
    Renderer renderer_;
    Renderer::Damage damage_; // in pixels that name whole units of the window system; kept for its room
    QBackingStore backing_store_;
    std::optional<int> finger_; // the touch that acts as the primary button
    // The input for which the input method was last told to compose, if any.
    std::weak_ptr<Clip> composing_for_;
    bool composing_ = false;
};

} // namespace orvanto
