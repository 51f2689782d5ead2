#pragma once

#include "engine/scene/component.h"

#include <string>

/// A label of the interface that always shows one text key, in the player's language.
class LocaleText : public Engine::Component
{
public:
    void Fields(Engine::FieldList& fields) override;

    std::string key;

protected:
    void Start() override;
};
