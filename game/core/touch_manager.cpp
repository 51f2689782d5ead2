/*
 * Copies each frame's touches into a map keyed by finger, where a newer touch replaces the
 * finger's earlier one.
 */
#include "game/core/touch_manager.h"

#include "game/core/singletons.h"

void TouchManager::Awake()
{
    Singletons::touchManager = Instance();
}

void TouchManager::Update()
{
    const auto touches = Engine::Input::Touches();
    if (touches.empty())
    {
        if (!_touchDictionary.IsEmpty())
            _touchDictionary.Clear();
        return;
    }
    // With fingers 0 and 1 down, lifting 1 leaves its last touch in the map until 0 is lifted as
    // well.
    for (const Engine::Touch& touch : touches)
        _touchDictionary.Set(touch.finger, touch);
}
