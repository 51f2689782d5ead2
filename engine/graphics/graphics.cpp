/*
 * Turns the registered suns, models, scenery and world graphics into a draw list, for the screen
 * or for a single camera. Both paths reset the one shared `_list` to the picture's size and then
 * call `ListWorld`, which reads that size for its projections. Meshes go through the batcher,
 * which passes the see-through ones on to the blend queue.
 */
#include "engine/graphics/graphics.h"

#include "engine/device/screen.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/model_renderer.h"
#include "engine/graphics/shadow_volume.h"
#include "engine/graphics/sun.h"
#include "engine/graphics/world_graphic.h"

namespace Engine
{

Image Graphics::CaptureScreen()
{
    Graphics& graphics = Instance();
    return graphics._renderer ? graphics._renderer->DrawToImage(graphics.ListScreen()) : Image();
}

Image Graphics::Photograph(const Camera& camera, Int2 size)
{
    Graphics& graphics = Instance();
    if (!graphics._renderer || size.x <= 0 || size.y <= 0)
        return {};
    // This is the list that `ListScreen` returns by reference, so a photograph overwrites an
    // earlier result of it.
    graphics._list.Reset(size);
    graphics.ListWorld(camera);
    return graphics._renderer->DrawToImage(graphics._list);
}

const DrawList& Graphics::ListScreen()
{
    _interface.Clear();
    if (paintInterface)
        paintInterface(_interface);

    _list.Reset(Screen::Size());
    // Without a main camera the picture stays black, with just the interface on it.
    if (const Ref<Camera> camera = Camera::Main())
        ListWorld(*camera);
    _list.AddFlat(_list.interface, _interface, Mat4(1));
    return _list;
}

void Graphics::ListWorld(const Camera& camera)
{
    _list.lighting = {};
    // With several suns the last one visited wins; with none, the defaults of `Lighting` stay.
    _suns.ForEach([this](const Sun& sun) { _list.lighting = sun.Light(); });
    _list.background = camera.Background();
    _list.viewProjection = camera.ViewProjection(_list.size);
    _list.shadowProjection = FitShadowVolume(camera, _list.size, Normalized(_list.lighting.direction));

    const View view{.eye = camera.Transform().Position(),
                    .forward = camera.Transform().Forward(),
                    .layerMask = camera.LayerMask(),
                    .visible = Frustum(_list.viewProjection),
                    .shadowing = Frustum(_list.shadowProjection),
                    .toSun = Normalized(_list.lighting.direction)};
    _batcher.Begin(view);
    _blendQueue.Begin(view);

    _models.ForEach([this](const ModelRenderer& model) { _batcher.Add(model); });
    _scenery.Submit(_batcher);
    addMeshes(_batcher);
    _worldGraphics.ForEach([this](WorldGraphic& graphic) { Guarded(graphic, [&] { _blendQueue.Add(graphic); }); });

    // The batcher has to finish first: it adds its blended draws to the queue, which then sorts
    // them together with the graphics.
    _batcher.Finish(_list, _blendQueue);
    _blendQueue.Finish(_list);
}

} // namespace Engine
