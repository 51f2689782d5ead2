/*
 * Flattens object trees into a list of live graphics, bottom first, and paints that list into one
 * mesh. Collecting goes depth first, each child starting from a copy of the state that its
 * ancestors' elements have shaped. Painting gives each entry its matrix and clipped bounds, and
 * may put text off past later pictures that do not touch it.
 */
#include "engine/canvas/graphic_list.h"

#include "engine/canvas/mesh_effect.h"
#include "engine/sprites/brush.h"

namespace Engine
{

void GraphicList::Add(const Object& top)
{
    // Set aside per call, so these cover the rest of this tree but lie under what a later call
    // adds.
    _onTop.clear();
    Collect(top, {});
    _entries.insert(_entries.end(), _onTop.begin(), _onTop.end());
}

void GraphicList::Collect(const Object& object, CanvasState state)
{
    // One buffer serves every level, since it is used up before the recursion below.
    _ownGraphics.clear();
    for (const auto& component : object.Components())
    {
        auto* element = dynamic_cast<CanvasElement*>(component.get());
        if (!element || !element->IsLive())
            continue;
        element->Affect(state);
        if (auto* graphic = dynamic_cast<CanvasGraphic*>(element))
            _ownGraphics.push_back(graphic);
    }
    // Only now have all the components affected the state, including those listed after a graphic.
    for (CanvasGraphic* graphic : _ownGraphics)
        (state.isOnTop ? _onTop : _entries).push_back({graphic, state});

    for (const Object& child : object.Children())
        if (child.IsActive())
            Collect(child, state);
}

// Pictures and letters come from different textures, and each change of texture is a draw call. So text waits until
// a picture is about to cover some of it.
void GraphicList::Paint(FlatMesh& mesh, const Mat4& worldToMesh)
{
    for (const Entry& entry : _entries)
    {
        const CanvasGraphic& graphic = *entry.graphic;
        if (graphic.Alpha() * entry.state.tint.a <= 0)
            continue;
        Stroke stroke{&entry, worldToMesh * entry.state.distortion * graphic.Transform().WorldMatrix()};
        Guarded(graphic, [&] { stroke.bounds = TransformRect(stroke.toMesh, graphic.PaintedRect()); });
        if (entry.state.clip)
            stroke.bounds = stroke.bounds.Intersection(*entry.state.clip);
        if (stroke.bounds.IsEmpty())
            continue;

        if (graphic.IsText())
        {
            _waitingText.push_back(stroke);
            continue;
        }
        // One overlap lets out all the waiting text, in its order.
        if (std::ranges::any_of(_waitingText, [&](const Stroke& text) { return text.bounds.Overlaps(stroke.bounds); }))
            PaintWaitingText(mesh);
        stroke.Paint(mesh);
    }
    PaintWaitingText(mesh);
    mesh.SetClip(std::nullopt);
}

void GraphicList::PaintWaitingText(FlatMesh& mesh)
{
    for (const Stroke& text : _waitingText)
        text.Paint(mesh);
    _waitingText.clear();
}

void GraphicList::Stroke::Paint(FlatMesh& mesh) const
{
    mesh.SetClip(entry->state.clip);
    // With 40 vertices already in the mesh, the effects get those from index 40 on and leave
    // earlier graphics alone.
    const size_t first = mesh.Vertices().size();
    Guarded(*entry->graphic, [&] { entry->graphic->Paint(Brush(mesh, toMesh, entry->state.tint)); });
    for (const auto& component : entry->graphic->Owner().Components())
        if (const auto* effect = dynamic_cast<const MeshEffect*>(component.get()); effect && effect->IsLive())
            Guarded(*effect, [&] { effect->ModifyMesh(mesh.VerticesFrom(first), toMesh); });
}

} // namespace Engine
