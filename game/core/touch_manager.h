#pragma once

#include "engine/core/ordered_map.h"
#include "engine/input/input.h"
#include "game/core/singleton.h"

/// The latest touch of every finger on the screen, kept until no finger touches; the touch-polling stick reads it.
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
