/*
 * Scrolls a content clip behind a fixed viewport: a press notes where on the content the pointer
 * took hold, and each drag moves the content to keep that spot under the pointer.
 */
#include "platform/stage/scroll_pane.h"

#include <algorithm>

namespace orvanto {

ScrollPane::ScrollPane(QString name, const QRectF& box, QString content_name)
    : Clip(std::move(name), box.center())
    , window_(centred(box.size()))
    , content_(add(std::move(content_name), window_.topLeft()))
{
    set_viewport(window_);
    set_hit_area(window_);
}

void ScrollPane::set_content_height(double height)
{
    overhang_ = std::max(0.0, height - window_.height());
    content_.set_position(window_.topLeft());
    set_cursor(overhang_ > 0 ? Qt::OpenHandCursor : Qt::ArrowCursor);
}

void ScrollPane::react(Pointer event, QPointF point)
{
    if (event == Pointer::press)
        grip_ = point.y() - content_.position().y();
    // With a window 100 high and content 250 high, the overhang is 150, so the content's top can
    // rise at most 150 above the window's top and never sinks below it.
    if (event == Pointer::drag)
        content_.set_position(
            {window_.left(), std::clamp(point.y() - grip_, window_.top() - overhang_, window_.top())});
}

} // namespace orvanto
