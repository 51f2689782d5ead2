#pragma once

#include "engine/graphics/draw_list.h"
#include "engine/graphics/view.h"

namespace Engine
{

class BlendQueue;
class ModelRenderer;

/// Culls the meshes of one picture, and gathers the copies of each into one draw call a pass.
class MeshBatcher
{
public:
    void Begin(const View& view);
    const View& CurrentView() const { return _view; }

    /// `mesh` has to last until the picture is drawn.
    void Add(const Mesh& mesh, const Mat4& matrix, Color tint, int layer);
    void Add(const ModelRenderer& renderer);

    /// Fills the shadow and opaque passes of `list`, and leaves what is seen through with `blended`.
    void Finish(DrawList& list, BlendQueue& blended);

private:
    /// The copies of one mesh, by the passes that need them.
    struct Group
    {
        const Mesh* mesh = nullptr;
        bool isMirrored = false;
        /// Around those that are visible.
        Bounds bounds;
        bool isSmall = true;
        std::vector<MeshInstance> shadowOnly;
        std::vector<MeshInstance> visible;
        std::vector<MeshInstance> faded;
    };

    Group& GroupOf(const Mesh& mesh, bool isMirrored);
    void SortFarToNear(std::vector<MeshInstance>& instances) const;
    void Finish(Group& group, DrawList& list, BlendQueue& blended) const;

    View _view;
    /// Two for every mesh that was ever in view, found by the index of the mesh's id. They keep their memory.
    std::vector<Group> _groups;
    std::vector<uint32_t> _firstGroupById;
    /// The groups of this picture.
    std::vector<uint32_t> _used;
};

} // namespace Engine
