#pragma once

#include "engine/assets/asset.h"
#include "engine/graphics/static_scenery.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace Engine
{

class Model;

/// Shows a model at its object's pose for as long as it is enabled. All that show one model share a draw call.
class ModelRenderer : public Component
{
public:
    /// An empty model shows nothing.
    Asset<Engine::Model> Model() const { return _model; }
    void SetModel(Asset<Engine::Model> model) { Change(_model, model); }

    /// Multiplies the model's colours. With alpha below 1 it is seen through and casts no shadow.
    Color Tint() const { return _tint; }
    void SetTint(Color tint) { Change(_tint, tint); }

    /// Static scenery is merged with its neighbours, whatever their models. It may still move, change or be hidden,
    /// but each time at the price of merging them again.
    bool IsStatic() const { return _isStatic; }
    void SetStatic(bool isStatic) { Change(_isStatic, isStatic); }

    void Fields(FieldList& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class StaticScenery;

    template <class T>
    void Change(T& field, const T& value)
    {
        if (std::exchange(field, value) == value || !IsLive())
            return;
        OnDisable();
        OnEnable();
    }

    Asset<Engine::Model> _model;
    Color _tint;
    bool _isStatic = false;
    RosterSeat _seat;
    StaticScenery::Place _place;
};

} // namespace Engine
