#pragma once

#include "engine/canvas/label.h"
#include "engine/device/system_language.h"
#include "engine/scene/component.h"

#include <string>

namespace Quillet::Localize
{

/// Put on a label, it takes the font of the player's language, and its finish by `_materialKey`, now and at every
/// change of language.
class FontChangeListener final : public Engine::Component
{
public:
    Engine::Ref<Engine::Label> Label() const { return _label; }
    const std::string& MaterialKey() const { return _materialKey; }

    void Fields(Engine::FieldList& fields) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool _canChangeFont = true;
    /// The label on the own object unless given.
    Engine::Ref<Engine::Label> _label;
    std::string _materialKey;
    /// The language the label's font was chosen for in the data; nothing changes while that is the player's.
    Engine::SystemLanguage _currentLanguage = Engine::SystemLanguage::English;
    bool _registeredOnChangeListener = false;
};

} // namespace Quillet::Localize
