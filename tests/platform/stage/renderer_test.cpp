#include "platform/stage/renderer.h"
#include "platform/stage/scroll_pane.h"
#include "platform/stage/text.h"
#include "tests/platform/stage/stage_fixture.h"

#include <QPainter>

namespace orvanto {
namespace {

Picture block(const QRectF& rect, QColor colour)
{
    return {rect, [=](QPainter& painter) { painter.fillRect(rect, colour); }};
}

// Turned and scaled pixels depend by a few levels on where a repainted area begins.
int largest_difference(const QImage& a, const QImage& b)
{
    int largest = 0;
    for (qsizetype byte = 0; byte < a.sizeInBytes(); ++byte)
        largest = std::max(largest, std::abs(a.constBits()[byte] - b.constBits()[byte]));
    return largest;
}

class Rendering : public StageFixture {
protected:
    Rendering() { scene->add(QString(), QPointF(), block(stage_rect, Qt::darkGreen)); }

    Renderer::Damage repaint(Renderer& with, QImage& image)
    {
        Renderer::Damage damage = with.update(*scene, image.size());
        QPainter painter(&image);
        with.paint(painter, damage);
        return damage;
    }

    Renderer renderer;
    QImage window{1000, 700, QImage::Format_RGB32};
};

TEST_F(Rendering, RepaintingWhatChangedGivesWhatRepaintingAllGives)
{
    Clip& group = scene->add(QString(), QPointF(400, 300));
    Clip& red = group.add(QString(), QPointF(), block(centred(200, 80), Qt::red));
    Clip& wheel = scene->add(QString(), QPointF(450, 320), Picture::disc(90, [](QPainter& painter) {
                                 painter.setBrush(Qt::blue);
                                 painter.drawPie(centred(180, 180), 0, 16 * 270);
                             }));
    Text& text = scene->add<Text>(QString(), QRectF(380, 280, 120, 40), TextStyle{.family = "Inter"}, "12");
    const std::vector<Task> changes{
        [&] {
            group.set_position({433.3, 287.7});
        },
        [&] { wheel.set_rotation(45); },
        [&] { text.set_text("a text that is far too long for its box, however it shrinks"); },
        [&] { group.bring_to_front(); },
        [&] {
            group.set_scale({2, 0.5});
        },
        [&] { group.set_viewport(centred(60, 60)); },
        [&] { red.move_into(*scene); },
        [&] { wheel.hide(); },
        [&] { red.remove(); },
    };
    repaint(renderer, window);
    for (std::size_t i = 0; i < changes.size(); ++i) {
        const QImage before = window;
        changes[i]();
        repaint(renderer, window);
        Renderer fresh;
        QImage whole(window.size(), window.format());
        repaint(fresh, whole);
        EXPECT_NE(window, before) << i;
        EXPECT_LT(largest_difference(window, whole), 40) << i;
    }
}

TEST_F(Rendering, AStillSceneRepaintsNothingAndASmallChangeLittle)
{
    Clip& ball = scene->add(QString(), QPointF(100, 100), block(centred(10, 10), Qt::white));
    repaint(renderer, window);
    EXPECT_TRUE(repaint(renderer, window).empty());
    ball.set_position({1200, 700});
    const Renderer::Damage damage = repaint(renderer, window);
    ASSERT_EQ(damage.size(), 2U);
    EXPECT_LT(damage[0].width() + damage[1].width(), 40);
}

TEST_F(Rendering, APictureThatIsGoneIsLetGoByTheNextFrame)
{
    const auto held = std::make_shared<int>();
    Clip& clip = scene->add(QString(), QPointF(100, 100), Picture(centred(10, 10), [held](QPainter&) {}));
    repaint(renderer, window);
    clip.remove();
    repaint(renderer, window);
    EXPECT_EQ(held.use_count(), 1);
}

TEST_F(Rendering, APictureIsPaintedOnceWhileItTurnsAndGrows)
{
    int paintings = 0;
    Clip& clip = scene->add(QString(), QPointF(400, 400), Picture::disc(50, [&](QPainter&) { ++paintings; }));
    clip.set_largest_scale({3, 3});
    for (int step = 0; step <= 20; ++step) {
        clip.set_rotation(18 * step);
        clip.set_scale(1 + step / 10.0);
        repaint(renderer, window);
    }
    EXPECT_EQ(paintings, 1);
}

// A clip that serves the items around a pane would show the whole of what the pane holds, and a clip that serves the
// pane's items would cut those stacked after it.
TEST_F(Rendering, AScrolledPanesPictureIsCutByThePaneAndWhatLiesOverItIsNot)
{
    auto& pane = scene->add<ScrollPane>("pane", QRectF(100, 100, 200, 200), "rows");
    pane.content().add(QString(), QPointF(), block(QRectF(0, 0, 200, 500), Qt::red));
    pane.set_content_height(500);
    scene->add(QString(), QPointF(300, 200), block(centred(40, 40), Qt::blue));
    stage.press({200, 250});
    stage.move_pointer({200, 170});
    stage.release({200, 170});
    ASSERT_EQ(pane.content().to_stage().map(QPointF()).y(), 20);
    QImage whole(stage_rect.size().toSize(), QImage::Format_RGB32);
    repaint(renderer, whole);
    const auto colour = [&](int x, int y) { return QColor(whole.pixel(x, y)); };
    EXPECT_EQ(colour(200, 102), Qt::red);
    EXPECT_EQ(colour(200, 298), Qt::red);
    EXPECT_EQ(colour(200, 96), Qt::darkGreen);
    EXPECT_EQ(colour(200, 304), Qt::darkGreen);
    EXPECT_EQ(colour(290, 200), Qt::blue);
    EXPECT_EQ(colour(310, 200), Qt::blue);
}

// A clip that has turned, even by nothing, is always painted from its raster's whole image, so that a twin which has
// shows what the whole image paints.
QImage painted(const Picture& picture, QPointF position, QSizeF scale, bool turned)
{
    Clip scene;
    scene.add(QString(), QPointF(), block(stage_rect, Qt::darkGreen));
    Clip& clip = scene.add(QString(), position, picture);
    clip.set_largest_scale({1, 1});
    clip.set_scale(scale);
    if (turned)
        clip.set_rotation(0);
    QImage image(stage_rect.size().toSize(), QImage::Format_RGB32);
    Renderer renderer;
    QPainter painter(&image);
    renderer.paint(painter, renderer.update(scene, image.size()));
    return image;
}

// Stretched by small steps from half its size to more than its own, and moved by fractions of a pixel, it is painted
// from just its rows that show and the columns up to its rightmost. Shrunk to less than half across, those would paint
// other pixels, so it is painted whole.
TEST(Raster, LeftWithoutItsClearRowsAndRightColumnsPaintsJustWhatTheWholeImagePaints)
{
    const Picture picture(centred(300, 200), [](QPainter& painter) {
        painter.setBrush(Qt::red);
        painter.drawEllipse(QRectF(-120.3, -20.6, 61.5, 47.2));
    });
    const Picture::Raster& raster = picture.raster({1, 1});
    EXPECT_LT(raster.trimmed.width(), raster.image.width() / 2);
    EXPECT_LT(raster.trimmed.height(), raster.image.height() / 2);
    std::vector<std::pair<QPointF, QSizeF>> placings;
    for (int step = 0; step < 60; ++step)
        placings.emplace_back(QPointF(400.37 + 0.011 * step, 300.71 + 0.017 * step),
                              QSizeF(0.5 + 0.021 * step, 0.5 + 0.013 * step));
    placings.emplace_back(QPointF(400.37, 300.71), QSizeF(0.45, 0.9));
    for (const auto& [position, scale] : placings) {
        EXPECT_TRUE(painted(picture, position, scale, false) == painted(picture, position, scale, true))
            << QString("%1 x %2").arg(scale.width()).arg(scale.height()).toStdString();
    }
}

} // namespace
} // namespace orvanto
