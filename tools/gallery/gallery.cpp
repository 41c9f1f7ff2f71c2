/*
 * Saves what a rig shows as two files of one name: a picture, and a JSON list of the named
 * controls that can be seen, with their places on the stage. Both are made from the same scene
 * without advancing the rig between them, so they agree. A name outside the wanted prefix is
 * skipped, yet its state has still been played, as later states build on it.
 */
#include "tools/gallery/gallery.h"

#include "platform/stage/renderer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QPainter>
#include <QSaveFile>

#include <set>
#include <stdexcept>

namespace orvanto::gallery {

namespace {

QImage picture_of(const Clip& scene)
{
    QImage image(stage_rect.size().toSize(), QImage::Format_RGB32);
    // The image starts with undefined pixels, so a new renderer is used, which has no earlier
    // frame to leave parts out for.
    Renderer renderer;
    QPainter painter(&image);
    renderer.paint(painter, renderer.update(scene, image.size()));
    return image;
}

// A control that lies under a panel is not to be seen, and is left out.
QJsonArray controls_of(Clip& scene)
{
    QJsonArray controls;
    std::set<const Clip*> behind;
    for_each_visible(scene, [&](Clip& clip) {
        // Noted before the checks below, so that unnamed clips count as lying behind too.
        behind.insert(&clip);
        const QRectF rect = rig::stage_rect_of(clip);
        if (&clip == &scene || clip.name().isEmpty() || !stage_rect.contains(rect.center()) || rect.isEmpty())
            return;
        // A label over a button has no hit area, and a press at its centre lands on the button,
        // which was visited earlier, so the label is listed. Under a panel visited later, the
        // press lands on a clip not yet in the set, and the label is left out.
        const bool lets_press_through = !clip.has_hit_area() && behind.contains(scene.clip_at(rect.center()));
        if (!lets_press_through && !rig::is_reached_at(scene, clip, rect.center()))
            return;
        controls.append(QJsonObject{{"name", rig::path_of(clip)},
                                    {"x", rect.x()},
                                    {"y", rect.y()},
                                    {"width", rect.width()},
                                    {"height", rect.height()}});
    });
    return controls;
}

} // namespace

Gallery::Gallery(const QDir& directory, QString prefix)
    : directory_(directory)
    , prefix_(std::move(prefix))
{
}

void Gallery::save(rig::Rig& rig, const QString& name) const
{
    if (!name.startsWith(prefix_))
        return;
    Clip& scene = rig.stage.scene();
    QSaveFile json(directory_.filePath(name + ".json"));
    // The steps run in order and stop at the first failure. Until commit, no JSON file appears
    // under its final name.
    const bool saved = json.open(QIODevice::WriteOnly) &&
                       json.write(QJsonDocument(QJsonObject{{"controls", controls_of(scene)}}).toJson()) > 0 &&
                       json.commit() && picture_of(scene).save(directory_.filePath(name + ".png"));
    if (!saved)
        throw std::runtime_error("cannot write " + directory_.filePath(name).toStdString());
}

} // namespace orvanto::gallery
