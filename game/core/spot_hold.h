#pragma once

namespace Engine
{
class Component;
class Object;
} // namespace Engine

/// The game holds the floor spots off the player while the stage first loads, while a scripted camera move runs and
/// while the stage changes. A spot that the player steps on meanwhile is not lost to him: it asks the triggers to
/// tell it of him again after the next step, and so takes him once the hold is over if he still stands there.
class SpotHold
{
public:
    /// Whether `spot` may react to `other` now: `other` is the player and the game does not hold the spots. When the
    /// game holds them, the player's enter is told to `spot` again after the next step.
    static bool Admits(Engine::Component& spot, Engine::Object& other);
    /// The same for the game's player, for a spot's second look a frame or more after his enter.
    static bool StillAdmits(Engine::Component& spot);
    /// Whether the game holds the spots now.
    static bool IsHeld();
    static bool IsPlayer(const Engine::Object& other);
};
