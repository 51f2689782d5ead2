#pragma once

#include "engine/core/list.h"
#include "engine/core/ref.h"
#include "engine/scene/object.h"

namespace Engine
{
class FieldList;
}

/// The objects of one pooled kind: the template, how many to make up front, and who is free or handed out.
struct ObjectPool
{
    Engine::Ref<Engine::Object> prefab;
    int initCount = 0;
    /// Free objects; the first is taken next.
    Engine::List<Engine::Ref<Engine::Object>> list;
    /// Handed out and not yet given back.
    Engine::List<Engine::Ref<Engine::Object>> usedList;

    void Fields(Engine::FieldList& fields);
};
