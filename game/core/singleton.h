#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"

/// Base of the scene managers: `Instance` finds the scene's one object of the manager's class on first use and keeps
/// it until that object is destroyed, when the next use looks again.
template <class T>
class Singleton : public Engine::Component
{
public:
    /// Empty when the scene has no active object of the class.
    static Engine::Ref<T> Instance()
    {
        if (!_instance)
            _instance = Engine::Scene::Find<T>();
        return _instance;
    }

private:
    static inline Engine::Ref<T> _instance;
};
