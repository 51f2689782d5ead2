#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

/// The bin into which empty cups are thrown.
class TrashBox : public Engine::Component
{
public:
    /// The throw-in point.
    Engine::Transform& ItemParent() const;

    void Fields(Engine::FieldList& fields) override;

protected:
    Engine::Ref<Engine::Object> _itemParent;
};
