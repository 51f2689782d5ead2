#pragma once

#include "engine/canvas/canvas_graphic.h"

#include <span>
#include <vector>

namespace Engine
{

class FlatMesh;

/// The live graphics below some objects, bottom first. It is filled afresh for each use, and keeps its memory.
class GraphicList
{
public:
    struct Entry
    {
        CanvasGraphic* graphic = nullptr;
        CanvasState state;
    };

    void Clear() { _entries.clear(); }
    /// Puts those of `top` and its descendants over all that are there.
    void Add(const Object& top);

    std::span<const Entry> Entries() const { return _entries; }
    void Paint(FlatMesh& mesh, const Mat4& worldToMesh);

private:
    struct Stroke
    {
        const Entry* entry = nullptr;
        Mat4 toMesh{1};
        Rect bounds;

        void Paint(FlatMesh& mesh) const;
    };

    void Collect(const Object& object, CanvasState state);
    void PaintWaitingText(FlatMesh& mesh);

    std::vector<Entry> _entries;
    std::vector<Entry> _onTop;
    std::vector<CanvasGraphic*> _ownGraphics;
    std::vector<Stroke> _waitingText;
};

} // namespace Engine
