#pragma once

#include "engine/core/ref.h"
#include "engine/core/service.h"
#include "engine/device/renderer.h"
#include "engine/graphics/blend_queue.h"
#include "engine/graphics/flat_mesh.h"
#include "engine/graphics/mesh_batcher.h"
#include "engine/graphics/static_scenery.h"

#include <functional>

namespace Engine
{

class Camera;
class Sun;

/// Knows all that is shown, and makes draw lists of it. A frame that is not drawn costs nothing here.
class Graphics : public Service<Graphics>
{
public:
    /// The screen as it would be drawn now, interface and all. Empty in a world that was given no renderer.
    static Image CaptureScreen();
    /// What `camera` sees, in a picture of any shape and without the interface. It need not be enabled.
    /// Empty in a world that was given no renderer, and for a size without pixels.
    static Image Photograph(const Camera& camera, Int2 size);

    explicit Graphics(Renderer* renderer) : _renderer(renderer) {}

    /// The main camera's view, if there is one, under the interface. It holds until the scene changes.
    const DrawList& ListScreen();

    /// Set by the world: fills an empty mesh with the interface, in screen pixels.
    std::function<void(FlatMesh&)> paintInterface;
    /// Set by the world: adds the meshes that have no `ModelRenderer`.
    std::function<void(MeshBatcher&)> addMeshes;

private:
    friend class Camera;
    friend class ModelRenderer;
    friend class Sun;
    friend class WorldGraphic;

    void ListWorld(const Camera& camera);

    Renderer* _renderer;

    Ref<Camera> _mainCamera;
    Roster<Sun> _suns;
    Roster<ModelRenderer> _models;
    Roster<WorldGraphic> _worldGraphics;
    StaticScenery _scenery;

    MeshBatcher _batcher;
    BlendQueue _blendQueue;
    FlatMesh _interface;
    DrawList _list;
};

} // namespace Engine
