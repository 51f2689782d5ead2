#pragma once

#include "engine/scene/component.h"

#include <string>

/// Binds the button on its object to an operation of the interface, by name: `{"action": "StagePopupOpen",
/// "value": 2}` opens the third cafe's popup when the button is tapped. A name the interface does not know stops the
/// scene from loading.
class UIAction : public Engine::Component
{
public:
    void Fields(Engine::FieldList& fields) override;
    void Check() const override;

    std::string action;
    /// The number that operations taking one (a stage, a level) are handed.
    int value = 0;

protected:
    void Awake() override;
};
