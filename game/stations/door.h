#pragma once

#include "engine/scene/component.h"

namespace Engine
{
class Animator;
}

/// Swings away from whoever walks through it, player and visitors alike, and shuts when the last has gone.
class Door : public Engine::Component
{
public:
    void Fields(Engine::FieldList& fields) override;

    int TriggerEnterCount() const { return triggerEnterCount; }

protected:
    void OnTriggerEnter(Engine::Object& other) override;
    void OnTriggerExit(Engine::Object& other) override;

    Engine::Ref<Engine::Animator> doorAnimator;
    /// Walkers inside the doorway now.
    int triggerEnterCount = 0;
};
