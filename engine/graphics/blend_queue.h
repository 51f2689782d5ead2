#pragma once

#include "engine/graphics/draw_list.h"
#include "engine/graphics/view.h"

namespace Engine
{

class FlatMesh;
class WorldGraphic;

/// Puts all that is seen through in one picture into the order in which it has to be drawn.
class BlendQueue
{
public:
    void Begin(const View& view);

    /// `bounds` lie around all the instances.
    void Add(const MeshDraw& draw, const Bounds& bounds);
    /// Left out when it is not in view.
    void Add(WorldGraphic& graphic);

    /// Fills the blended and on-top passes of `list`.
    void Finish(DrawList& list);

private:
    enum class Tier
    {
        FloorMesh,
        FloorGraphic,
        Standing,
        OnTop,
    };

    /// The plane of a graphic, with the normal towards the eye.
    struct Sheet
    {
        Tier tier = Tier::Standing;
        Vec3 point{};
        Vec3 normal{};
        float depth = 0;
    };

    /// Lower ones are drawn first.
    struct Rank
    {
        Tier tier = Tier::Standing;
        float nearness = 0;
        int order = 0;
        /// Millimetres in front of the sheet.
        int lift = 0;
        uint64_t serial = 0;

        auto operator<=>(const Rank&) const = default;
    };

    /// Either a mesh draw or a graphic.
    struct Entry
    {
        Rank rank;
        MeshDraw draw;
        const FlatMesh* geometry = nullptr;
        const Mat4* matrix = nullptr;
    };

    /// The first sheet of this picture that lies in the same plane as `own`.
    const Sheet& SharedSheet(const Sheet& own);

    View _view;
    std::vector<Sheet> _sheets;
    std::vector<Entry> _entries;
};

} // namespace Engine
