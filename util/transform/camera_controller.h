#pragma once

#include "engine/assets/fields.h"
#include "util/transform/simple_transformer2.h"

namespace Engine
{
class Camera;
}

namespace Quillet::Util::SimpleCC
{

/// A named pose of the camera: the own transform's world position and rotation, and a field of view.
class CameraInfo : public Engine::Component
{
public:
    const std::string& Key() const { return _key; }
    float FieldOfView() const { return _fieldOfView; }

    void Fields(Engine::FieldList& fields) override
    {
        fields("Key", _key);
        fields("FieldOfView", _fieldOfView);
    }

private:
    std::string _key;
    /// Degrees, vertical.
    float _fieldOfView = 30;
};

/// Moves the main camera between named poses along named curves. A new move stops the one that runs; a move whose
/// curve is not in the table is made at once.
class CameraController : public Engine::Component
{
public:
    using CurveInfo = SimpleTF::SimpleTransformer2::CurveInfo;
    using DoneCallback = Engine::Callback<void()>;

    /// False, with an error, for a pose that is not in the table or a scene without a camera.
    bool Move(std::string_view infoKey, std::string_view curveKey, float duration, DoneCallback done = {});

    void Fields(Engine::FieldList& fields) override;

private:
    Engine::Routine Co_Move(Engine::Ref<Engine::Camera> camera, Engine::Ref<CameraInfo> info, Engine::Curve curve,
                            float duration, DoneCallback done);

    Engine::List<Engine::Ref<CameraInfo>> _infos;
    Engine::List<std::optional<CurveInfo>> _curves;
    /// The main camera when none is given.
    Engine::Ref<Engine::Camera> _camera;
    Engine::RoutineHandle _running;
};

} // namespace Quillet::Util::SimpleCC
