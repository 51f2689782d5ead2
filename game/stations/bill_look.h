#pragma once

#include "engine/assets/asset.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace Engine
{
class Model;
class ModelRenderer;
} // namespace Engine

/// The two looks of a bill: whole, or, under another bill on a pile, only the edges that still show. A pile shows
/// thousands of bills, and the print of all but the top ones lies hidden under the bill above.
class BillLook : public Engine::Component
{
public:
    void SetCovered(bool isCovered);

    void Fields(Engine::FieldList& fields) override;

protected:
    void Awake() override;

private:
    /// The look under another bill; none keeps the whole look.
    Engine::Asset<Engine::Model> _covered;
    /// The whole look as the bill was last shown, in its cafe's colours.
    Engine::Asset<Engine::Model> _whole;
    Engine::Ref<Engine::ModelRenderer> _renderer;
    bool _isCovered = false;
};
