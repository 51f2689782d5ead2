#pragma once

#include "engine/math/color.h"
#include "engine/math/frustum.h"
#include "engine/scene/component.h"

namespace Engine
{

/// Looks along its object's +Z, in perspective.
class Camera : public Component
{
public:
    /// The camera that fills the screen: the first enabled one on an active object, woken or not. It stays the main
    /// one until it is switched off. Empty when there is none.
    static Ref<Camera> Main();

    /// From the bottom of the picture to its top, in degrees.
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees);
    float NearPlane() const { return _near; }
    float FarPlane() const { return _far; }

    Color Background() const { return _background; }
    void SetBackground(Color color) { _background = color; }

    /// Bit n stands for the objects of layer n.
    uint32_t LayerMask() const { return static_cast<uint32_t>(_layerMask); }
    void SetLayerMask(uint32_t mask) { _layerMask = static_cast<int>(mask); }

    /// From the world to clip space, in which x, y and z run from -w to w; for the screen, or another size of picture.
    Mat4 ViewProjection() const;
    Mat4 ViewProjection(Int2 size) const;
    /// Half the width and height of the view, one metre ahead.
    Vec2 Spread(Int2 size) const;

    /// Pixels from the bottom left corner of the screen. It means little for a point behind the camera.
    Vec2 WorldToScreen(Vec3 point) const;
    bool Sees(Vec3 point) const { return Frustum(ViewProjection()).Contains(point); }

    void Fields(FieldList& fields) override;
    void Check() const override;

private:
    float _fieldOfView = 30;
    /// Metres. A nearer plane costs depth precision, which prints a few millimetres above the floor need.
    float _near = 1;
    float _far = 150;
    Color _background{0.561f, 0.839f, 0.392f};
    int _layerMask = -1;
};

} // namespace Engine
