#pragma once

#include "engine/core/roster.h"
#include "engine/graphics/mesh.h"

#include <map>
#include <memory>
#include <optional>
#include <tuple>

namespace Engine
{

class MeshBatcher;
class ModelRenderer;

/// Merges the static models into one mesh for each square of the floor. All the work waits until a frame is drawn.
class StaticScenery
{
    struct Chunk;

public:
    /// What the scenery remembers of a member, which keeps it.
    class Place
    {
        friend class StaticScenery;

        RosterSeat _seat;
        Chunk* _chunk = nullptr;
        /// As last drawn; nothing before the first time.
        std::optional<uint32_t> _poseVersion;
        int _framesToSettle = 0;
    };

    /// Metres. Smaller chunks are culled more tightly and cost more draw calls.
    static constexpr float kChunkSize = 8;
    /// A member that has moved is drawn by itself until it has stood still for this many drawn frames.
    static constexpr int kSettlingFrames = 30;

    void Add(ModelRenderer& member);
    /// Removing what is no member is fine.
    void Remove(ModelRenderer& member);

    void Submit(MeshBatcher& batcher);

private:
    struct Chunk
    {
        int layer = 0;
        /// Null while the members need merging.
        std::unique_ptr<Mesh> mesh;
        /// The members' shadow casters, made with `mesh`.
        std::unique_ptr<Mesh> shadowCaster;
        bool isFilling = false;
    };

    /// Layer, column and row.
    using ChunkKey = std::tuple<int, int, int>;

    static void LeaveChunk(Place& place);
    void Follow(ModelRenderer& member);
    void MergeChanged();

    Roster<ModelRenderer> _members;
    std::map<ChunkKey, Chunk> _chunks;
};

} // namespace Engine
