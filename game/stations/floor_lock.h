#pragma once

#include "engine/core/list.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "game/stations/area.h"

namespace Engine
{
class ModelRenderer;
}

/// A section of the floor that is not open yet: locked floor, blockers and a lock icon, until the stage's progress
/// reaches the step that owns it.
class FloorLock : public Area
{
public:
    void Fields(Engine::FieldList& fields) override;

    /// Opens the section. The flag is kept for the callers; the sound depends on the camera alone.
    void OpenFloor(bool isCreate = true);
    void Lock();

    Engine::Ref<Engine::Object> lockIconObject;
    Engine::Ref<Engine::Object> floorObject;
    Engine::List<Engine::Ref<Engine::ModelRenderer>> floorRenderers;
    Engine::List<Engine::Ref<Engine::Object>> obstacles;
    Engine::Vec3 positionOffset{0, 0, 0};
    bool enterPlayer = false;
    /// The section starts open.
    bool isCreated = false;

protected:
    void Awake() override;

private:
    /// Entry 0 of the stage's floor colours is the open floor, entry 1 the locked one.
    void Paint(bool open);
};
