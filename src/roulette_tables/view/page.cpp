/*
 * Lays out the frame that the table's pages share: veil, panel, title, flourish and close button,
 * with the derived page's print painted last on the sheet. The close button is only created here;
 * its owner reacts to it.
 */
#include "roulette_tables/view/page.h"

#include "art/button.h"
#include "art/surfaces.h"
#include "art/type.h"
#include "roulette_tables/view/layout.h"

namespace orvanto::roulette {

using namespace art;

Picture table_veil()
{
    const QRectF area = centred(layout::below_top_bar.size());
    return {area, [area](QPainter& painter) { painter.fillRect(area, shade(0.62)); }};
}

Page::Page(QString name, const Picture& veil, const QString& title, QString close_button_name, Painting print)
    : Clip(std::move(name))
{
    constexpr QRectF sheet = layout::page;
    add(QString(), layout::below_top_bar.center(), veil);
    add(QString(), QPointF(), Picture(grown(sheet, panel_margin), [=, print = std::move(print)](QPainter& painter) {
            paint_panel(painter, sheet);
            // The parameter hides the text style of the same name, hence the qualified art::title.
            paint_title(painter, {sheet.left(), sheet.top() + 18, sheet.width(), 50}, title, art::title(40));
            paint_flourish(painter, {sheet.center().x(), sheet.top() + 76}, 480);
            print(painter);
        }));
    close_button_ = &add<CloseButton>(std::move(close_button_name), sheet.topRight() + QPointF(-44, 44));
    // The area reaches beyond the sheet, so that presses on the dimmed table land on the page.
    set_hit_area(layout::below_top_bar);
    hide();
}

void Page::open()
{
    bring_to_front();
    show();
}

} // namespace orvanto::roulette
