#pragma once

#include "engine/canvas/canvas_element.h"

namespace Engine
{

/// Anchors its rectangle to the part of the screen that no notch or system bar covers. Its parent must fill the screen.
class SafeAreaAnchors final : public CanvasElement
{
private:
    void Awake() override;
    void Follow() const;
};

} // namespace Engine
