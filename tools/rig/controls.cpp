/*
 * Turns dotted paths into clips and clips into places on the stage. Lookup gathers clips by the
 * last name in the path and then compares whole paths, while the other functions climb from a clip
 * through its parents to find what is visible and what a press would reach.
 */
#include "tools/rig/controls.h"

#include <stdexcept>

namespace orvanto::rig {

namespace {

void collect_named(const Clip& parent, const QString& name, std::vector<Clip*>& found)
{
    for (const auto& child : parent.children()) {
        if (child->name() == name)
            found.push_back(child.get());
        collect_named(*child, name, found);
    }
}

} // namespace

QString path_of(const Clip& clip)
{
    // The scene itself has no parent and adds nothing, so paths start below it.
    if (!clip.parent())
        return {};
    const QString above = path_of(*clip.parent());
    return above.isEmpty() || clip.name().isEmpty() ? above + clip.name() : above + '.' + clip.name();
}

Clip& find_control(Clip& scene, const QString& path)
{
    std::vector<Clip*> found;
    collect_named(scene, path.section('.', -1), found);
    // An exact path wins over longer ones that end in it, so a control near the root can be named
    // even if its name recurs deeper down.
    for (Clip* clip : found) {
        if (path_of(*clip) == path)
            return *clip;
    }
    // The leading dot makes the match start at a whole name: without it, base.invitation would
    // also match single_base.invitation.
    std::erase_if(found, [&](const Clip* clip) { return !path_of(*clip).endsWith('.' + path); });
    if (found.size() != 1) {
        const QString problem = QString("%1 controls are named %2 on %3").arg(found.size()).arg(path, scene.name());
        throw std::runtime_error(problem.toStdString());
    }
    return *found.front();
}

QRectF stage_rect_of(const Clip& clip)
{
    QRectF rect = clip.to_stage().mapRect(clip.extent());
    for (const Clip* holder = &clip; holder; holder = holder->parent()) {
        if (const std::optional<QRectF>& viewport = holder->viewport())
            rect &= holder->to_stage().mapRect(*viewport);
    }
    return rect;
}

bool is_reached_at(Clip& scene, const Clip& clip, QPointF point)
{
    // The hit may be on a child of the clip, so the search climbs until it meets the clip or runs
    // out of parents.
    const Clip* reached = scene.clip_at(point);
    while (reached && reached != &clip)
        reached = reached->parent();
    return reached != nullptr;
}

} // namespace orvanto::rig
