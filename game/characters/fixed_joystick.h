#pragma once

#include "game/characters/joystick.h"

/// The plain joystick: the ring comes up under the finger and stays there while it drags.
class FixedJoystick : public Joystick
{
};
