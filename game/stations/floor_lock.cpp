/*
 * Switches a section of floor between locked and open by tinting its renderers and turning its
 * obstacles on or off. Awake applies the state held in isCreated; OpenFloor and Lock later go
 * through the same two helpers, so that tint and obstacles change together.
 */
#include "game/stations/floor_lock.h"

#include "engine/assets/fields.h"
#include "engine/graphics/model_renderer.h"
#include "game/core/follow_camera.h"
#include "game/core/game_manager.h"
#include "game/core/singletons.h"
#include "game/core/sound_manager.h"
#include "game/core/stage.h"
#include "game/stations/transfer.h"

namespace
{

constexpr int kOpenFloor = 0;
constexpr int kLockedFloor = 1;

void ShowAll(const Engine::List<Engine::Ref<Engine::Object>>& objects, bool shown)
{
    for (const auto& object : objects)
        if (object)
            object->SetActive(shown);
}

} // namespace

void FloorLock::Fields(Engine::FieldList& fields)
{
    Area::Fields(fields);
    fields("lockIconObject", lockIconObject);
    fields("floorObject", floorObject);
    fields("floorRenderers", floorRenderers);
    fields("obstacles", obstacles);
    fields("positionOffset", positionOffset);
    fields("enterPlayer", enterPlayer);
    fields("isCreated", isCreated);
}

void FloorLock::Awake()
{
    Area::Awake();
    if (!Singletons::gameManager)
        Singletons::gameManager = GameManager::Instance();
    Paint(isCreated);
    ShowAll(obstacles, !isCreated);
}

void FloorLock::Paint(bool open)
{
    const Engine::List<Engine::Color>& colours = Transfer::Game().CurStageData().floorMaterials;
    const int index = open ? kOpenFloor : kLockedFloor;
    // A stage with too few floor colours leaves the tint as it is; the obstacles still switch, as
    // the callers do that themselves.
    if (!colours.HasIndex(index))
        return;
    for (const auto& renderer : floorRenderers)
        if (renderer)
            renderer->SetTint(colours[index]);
}

void FloorLock::OpenFloor(bool /*isCreate*/)
{
    // Only the sound depends on the camera: in following mode the section opens silently.
    if (!Transfer::Camera().IsFollowingMode)
        Transfer::Sound().PlayFX(SoundId::BuildComplete);
    Paint(true);
    if (lockIconObject)
        lockIconObject->SetActive(false);
    ShowAll(obstacles, false);
}

void FloorLock::Lock()
{
    Paint(false);
    ShowAll(obstacles, true);
}
