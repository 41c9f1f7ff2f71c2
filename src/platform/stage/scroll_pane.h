// A window onto a taller clip, which the player scrolls by dragging.
#pragma once

#include "platform/stage/clip.h"

namespace orvanto {

class ScrollPane : public Clip {
public:
    // `box` is in the parent's units. The content's origin starts at its top left corner.
    ScrollPane(QString name, const QRectF& box, QString content_name);

    Clip& content() const { return content_; }
    // Takes in content of a new height and scrolls back to the top.
    void set_content_height(double height);

protected:
    void react(Pointer event, QPointF point) override;

private:
    QRectF window_;
    Clip& content_;
    double overhang_ = 0;
    double grip_ = 0; // where on the content the pointer holds it
};

} // namespace orvanto
