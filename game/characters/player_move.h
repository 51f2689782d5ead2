#pragma once

#include "engine/scene/component.h"

/// Walks the player by the joystick, and puts the player back on the floor when it left it.
class PlayerMove : public Engine::Component
{
public:
    void Fields(Engine::FieldList& fields) override;
};
