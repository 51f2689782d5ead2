#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

#include <string>

namespace Engine
{
class Label;
}

/// A label that shows one of the interface's known texts, in the player's language.
class StringChange : public Engine::Component
{
public:
    /// Binds the label to its key again.
    void ChangeString();

    void Fields(Engine::FieldList& fields) override;

    /// The text key (scene data).
    std::string id;

protected:
    void Start() override;

private:
    Engine::Ref<Engine::Label> _textMesh;
};
