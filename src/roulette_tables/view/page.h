// A titled sheet over the dimmed table, with a button that closes it.
#pragma once

#include "platform/stage/text.h"

namespace orvanto::roulette {

// Dims all below the top bar, and is centred on that.
Picture table_veil();

// One column of a page's list: its heading, and its place across the stage.
struct PageColumn {
    const char* heading;
    double left;
    double width;

    QRectF cell(double top, double height) const { return {left, top, width, height}; }
};

// It starts hidden. Its children are placed in stage units.
class Page : public Clip {
public:
    // `print` paints what never changes, in stage units.
    Page(QString name, const Picture& veil, const QString& title, QString close_button_name, Painting print);

    // On top of any other page.
    void open();
    Clip& close_button() const { return *close_button_; }

private:
    Clip* close_button_;
};

} // namespace orvanto::roulette
