#pragma once

#include "engine/core/list.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

#include <string_view>

/// The skates the player wears during a speed boost. While they are shown, the character animator above them, if
/// any, runs with its skating stride.
class MoveSpeedItem : public Engine::Component
{
public:
    static constexpr std::string_view kSkateParameter = "Skate";

    /// Shows skate `index` (the last one past the end) and hides the others.
    void SelectItem(int index);

    void Fields(Engine::FieldList& fields) override;

    Engine::List<Engine::Ref<Engine::Object>> _skates;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetSkating(bool isSkating) const;
};
