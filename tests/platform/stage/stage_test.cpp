/*
 * Checks how a stage delivers pointer events and how clips and tweens move, all on the hand-driven
 * clock. The pointer tests press, move and release at stage points and mostly compare the
 * fixture's log with the exact sequence expected, so an extra event fails them as a missing one
 * does. The motion tests advance the clock and read the clips' state. Both suite names stand for
 * the same fixture.
 */
#include "platform/stage/scroll_pane.h"
#include "platform/stage/tweens.h"
#include "tests/platform/stage/stage_fixture.h"

namespace orvanto {
namespace {

using testing::ElementsAre;
using enum Pointer;

using StagePointer = StageFixture;
using StageMotion = StageFixture;

TEST_F(StagePointer, EventsRiseFromTheChildOnceEach)
{
    Clip& parent = scene->add("parent", QPointF(200, 200));
    Clip& child = add_square(parent, "child", {});
    // The child is watched twice but expected once in the log: a second handler for an event takes
    // the place of the first.
    for (Clip* clip : {&child, &child, &parent, scene.get()})
        watch(*clip, {Pointer::click});
    click({200, 200});
    EXPECT_THAT(log, ElementsAre("child click", "parent click", "scene click"));
}

TEST_F(StagePointer, OverAndOutKeepComingDuringAPressThatEndsElsewhere)
{
    // Click is qualified because the fixture's own click() hides the enumerator inside a test.
    watch(add_square(*scene, "a", {100, 100}), {Pointer::press, release, Pointer::click, over, out, press_end});
    watch(add_square(*scene, "b", {300, 100}), {Pointer::press, release, Pointer::click, over, out, press_end});
    stage.press({100, 100});
    stage.move_pointer({300, 100});
    stage.release({300, 100});
    // The release goes to the clip under the pointer, the end to the clip where the press began.
    // Neither gets a click, as the two differ.
    EXPECT_THAT(log, ElementsAre("a over", "a press", "a out", "b over", "b release", "a end"));
}

TEST_F(StagePointer, TheSceneHearsEveryEndOfAPress)
{
    Clip& square = add_square(*scene, "square", {100, 100});
    watch(square, {Pointer::click});
    watch(*scene, {press_end});
    stage.press({100, 100});
    // The three presses end in different ways: by a release far off the square, by a cancel, and
    // by the removal of the pressed clip. In the last, removal and release together must give one
    // end, not two.
    stage.release({-50, 2000});
    stage.press({100, 100});
    stage.cancel_press();
    stage.press({100, 100});
    square.remove();
    stage.release({100, 100});
    EXPECT_THAT(log, ElementsAre("scene end", "scene end", "scene end"));
}

TEST_F(StagePointer, ReachesTheTopmostControlThatIsShownAndTakesThePointer)
{
    Clip& lower = add_square(*scene, "lower", {100, 100});
    Clip& upper = add_square(*scene, "upper", {100, 100});
    const auto reached = [&](QPointF point) { return scene->clip_at(point)->name(); };
    EXPECT_EQ(reached({100, 100}), "upper");
    upper.set_depth(0);
    EXPECT_EQ(reached({100, 100}), "lower");
    lower.set_ignores_pointer(true);
    EXPECT_EQ(reached({100, 100}), "upper");

    // The hit area becomes 400 by 100 and then stands upright, as 450 degrees is kept as 90. It
    // now spans x 50 to 150 and y -100 to 300, so (100, 280) is inside and (280, 100) is not.
    upper.set_scale({4, 1});
    upper.set_rotation(450);
    EXPECT_EQ(upper.rotation(), 90);
    EXPECT_EQ(reached({100, 280}), "upper");
    EXPECT_EQ(reached({280, 100}), "scene");
    upper.hide();
    EXPECT_EQ(reached({100, 100}), "scene");
}

TEST_F(StagePointer, AHandlerThatChangesTheSceneEndsTheEventAndThePress)
{
    const auto next = std::make_shared<Clip>("next");
    watch(add_square(*next, "beneath", {100, 100}), {Pointer::press, Pointer::click});
    // The scene changes in the middle of the press. The old scene must not hear it rise, nor its
    // end, and the new one must not get the release as a click.
    add_square(*scene, "tile", {100, 100}).on(Pointer::press, [&] { stage.set_scene(next); });
    watch(*scene, {Pointer::press, release, press_end});
    click({100, 100});
    EXPECT_THAT(log, ElementsAre());
}

TEST_F(StagePointer, ADoubleClickThatLeavesASceneDoesNotPressWhatLiesThereInTheNext)
{
    struct Case {
        Duration pause;
        QPointF second;
        bool is_heard;
    };
    const auto next = std::make_shared<Clip>("next");
    watch(add_square(*next, "quit", {100, 100}), {Pointer::press, Pointer::click});
    add_square(*scene, "home", {100, 100}).on(Pointer::click, [&] { stage.set_scene(next); });
    // Only a second click that is both soon and near is dropped. The one 30 units away still lies
    // on the "quit" square, and is heard as a press and a click.
    for (const Case& with : {Case{150ms, {102, 99}, false}, {150ms, {130, 100}, true}, {500ms, {100, 100}, true}}) {
        stage.set_scene(scene);
        // Keeps the clicks of the previous case from pairing with this one's first.
        advance(1s);
        click({100, 100});
        advance(with.pause);
        click(with.second);
        EXPECT_EQ(std::exchange(log, {}).size(), with.is_heard ? 2 : 0);
    }
}

TEST_F(StagePointer, APaneScrollsByDraggingAsFarAsItsContentGoes)
{
    auto& pane = scene->add<ScrollPane>("pane", QRectF(0, 100, 200, 200), "rows");
    pane.set_content_height(500);
    // Unscrolled, the content's origin lies at the pane's top, y = 100.
    const auto scrolled = [&] { return 100 - pane.content().to_stage().map(QPointF()).y(); };
    stage.press({50, 250});
    stage.move_pointer({50, 170});
    EXPECT_EQ(scrolled(), 80);
    stage.move_pointer({50, -900});
    // Content of 500 in a pane of 200 can scroll by 300, however far the pointer goes.
    EXPECT_EQ(scrolled(), 300);
    stage.release({50, 700});
    stage.move_pointer({50, 150});
    // The release at 700 itself drags the content back to its top. The move after it must do
    // nothing, or this would be 100.
    EXPECT_EQ(scrolled(), 0);
}

TEST_F(StageMotion, AClipLoopsWhileItIsShownAndTheStageThenComesToRest)
{
    Clip& clip = scene->add();
    clip.set_frames(Frames(3), 2);
    clip.play();
    std::vector<int> frames;
    for (int frame = 0; frame < 4; ++frame) {
        advance_frames(1);
        frames.push_back(clip.frame());
    }
    // After the third frame the clip goes back to frame 2, the loop start given above, and not to
    // 1.
    EXPECT_THAT(frames, ElementsAre(2, 3, 2, 3));
    clip.hide();
    advance_frames(1);
    // With the only playing clip hidden, no further frame may stay scheduled.
    EXPECT_FALSE(scheduler.next_due());
}

TEST_F(StageMotion, ATweenWaitsThenEndsExactlyAndOnTime)
{
    TimeScope time(scheduler);
    Tweens tweens(time);
    Clip& clip = scene->add();
    bool done = false;
    tweens.start(clip,
                 {.position = QPointF(672.6, 176), .duration = 500ms, .delay = 2s, .on_done = [&] { done = true; }});
    advance(2s);
    EXPECT_EQ(clip.position(), QPointF());
    advance(499ms);
    EXPECT_GT(clip.position().x(), 600);
    EXPECT_FALSE(done);
    advance(1ms);
    // Compared exactly, so the last step must land on the target itself and not on a sum of steps.
    EXPECT_EQ(clip.position().x(), 672.6);
    EXPECT_TRUE(done);
}

TEST_F(StageMotion, ATweenThatIsKilledReplacedOrWithoutItsClipNeverFinishes)
{
    TimeScope time(scheduler);
    Tweens tweens(time);
    Clip& killed = scene->add();
    Clip& replaced = scene->add();
    Clip& removed = scene->add();
    for (Clip* clip : {&killed, &replaced, &removed})
        tweens.start(*clip, {.scale = QSizeF(3, 3), .duration = 1s, .on_done = [] { ADD_FAILURE(); }});
    // No time has passed since the start, so the killed clip must still have its first scale at
    // the end.
    tweens.kill(killed);
    tweens.start(replaced, {.scale = QSizeF(2, 2), .duration = 1s});
    removed.remove();
    advance(2s);
    EXPECT_EQ(killed.scale(), QSizeF(1, 1));
    EXPECT_EQ(replaced.scale(), QSizeF(2, 2));
}

} // namespace
} // namespace orvanto
