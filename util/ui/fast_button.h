#pragma once

#include "engine/canvas/controls/button.h"

namespace Quillet::UI
{

/// A button that fires as the finger comes down rather than when it lifts, at most once in half a second of real
/// time. A button that is not interactable, itself or through a group above, does not fire.
class FastButton : public Engine::Button
{
public:
    static constexpr double kGuardSeconds = 0.5;

    void OnPointerDown(const Engine::PointerEvent& event) override;
    /// The press has fired already.
    void OnClick(const Engine::PointerEvent& /*event*/) override {}

private:
    /// Real seconds since start-up of the last firing.
    double _sec = 0;
};

} // namespace Quillet::UI
