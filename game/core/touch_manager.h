#pragma once

#include "engine/core/ordered_map.h"
#include "engine/input/input.h"
#include "game/core/singleton.h"

/// The latest touch of every finger on the screen, kept until no finger touches. Nothing in the game reads it yet.
class TouchManager : public Singleton<TouchManager>
{
public:
    const Engine::OrderedMap<int, Engine::Touch>& TouchDictionary() const { return _touchDictionary; }

protected:
    void Awake() override;

private:
    void Update() override;

    Engine::OrderedMap<int, Engine::Touch> _touchDictionary;
};
