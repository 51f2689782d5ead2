#pragma once

#include "engine/assets/fields.h"
#include "engine/canvas/canvas_element.h"

namespace Engine
{

/// Fades or switches off an object and all below it.
class CanvasGroup final : public CanvasElement
{
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = std::clamp(alpha, 0.0f, 1.0f); }

    /// When off, the pointer passes through. Alpha has no say in that.
    bool BlocksInput() const { return _blocksInput; }
    void SetBlocksInput(bool blocksInput) { _blocksInput = blocksInput; }

    /// When off, the controls inside still take the pointer but do not answer.
    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool isInteractable) { _isInteractable = isInteractable; }

    void Affect(CanvasState& state) const override
    {
        state.tint.a *= _alpha;
        state.takesPointer = state.takesPointer && _blocksInput;
        state.isInteractable = state.isInteractable && _isInteractable;
    }

    void Fields(FieldList& fields) override
    {
        fields("alpha", _alpha);
        fields("blocksInput", _blocksInput);
        fields("interactable", _isInteractable);
    }

private:
    float _alpha = 1;
    bool _blocksInput = true;
    bool _isInteractable = true;
};

} // namespace Engine
