#pragma once

#include "engine/core/referent.h"
#include "engine/math/matrix.h"

namespace Engine
{

/// An object's pose and its place in the hierarchy. The world pose is worked out when it is asked for, and kept
/// until this object or one above it moves.
class Transform : public Referent
{
public:
    Vec3 LocalPosition() const { return _position; }
    Quat LocalRotation() const { return _rotation; }
    Vec3 LocalEuler() const { return ToEuler(_rotation); }
    Vec3 LocalScale() const { return _scale; }

    void SetLocalPosition(Vec3 position) { Change(_position, position); }
    void SetLocalRotation(Quat rotation) { Change(_rotation, rotation); }
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale) { Change(_scale, scale); }

    Vec3 Position() const { return IsTopLevel() ? _position : Vec3(WorldMatrix()[3]); }
    Quat Rotation() const;
    Vec3 Euler() const { return ToEuler(Rotation()); }
    /// Only roughly right under a parent that is both turned and stretched.
    Vec3 Scale() const;

    void SetPosition(Vec3 position) { SetLocalPosition(IsTopLevel() ? position : _parent->ToLocal(position)); }
    void SetRotation(Quat rotation);
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    /// Turns +Z towards `point`; nothing happens when the object stands on it.
    void LookAt(Vec3 point);

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }

    Vec3 ToWorld(Vec3 localPoint) const { return TransformPoint(WorldMatrix(), localPoint); }
    Vec3 ToLocal(Vec3 worldPoint) const { return TransformPoint(InverseWorldMatrix(), worldPoint); }

    const Mat4& WorldMatrix() const
    {
        if (_isStale)
            Refresh();
        return _world;
    }

    /// Differs from an earlier reading whenever the world pose may have changed since.
    uint32_t PoseVersion() const
    {
        WorldMatrix();
        return _poseVersion;
    }

protected:
    /// Makes this the child of `parent` that comes before `next`, or its last when `next` is null.
    void Link(Transform& parent, Transform* next);
    void Unlink();
    /// Chooses the local pose that gives the present world pose under `parent`.
    void KeepWorldPoseUnder(const Transform& parent);

    /// The scene keeps its top-level objects under a hidden root, which never moves.
    bool IsTopLevel() const { return !_parent || !_parent->_parent; }

private:
    friend class Object;

    template <class T>
    void Change(T& field, const T& value)
    {
        if (field == value)
            return;
        field = value;
        if (!_isStale)
            MarkStale();
    }

    void MarkStale();
    void Refresh() const;
    Mat4 InverseWorldMatrix() const;

    // What a moving object touches every frame comes first, to share a cache line.
    Transform* _parent = nullptr;
    Vec3 _position = kZero;
    Vec3 _scale = kOne;
    /// If set, it is set on all descendants too.
    mutable bool _isStale = true;
    mutable uint32_t _poseVersion = 0;
    Quat _rotation = kNoRotation;

    // Children are linked, so that a bill leaves a pile of thousands in O(1).
    Transform* _firstChild = nullptr;
    Transform* _lastChild = nullptr;
    Transform* _previousSibling = nullptr;
    Transform* _nextSibling = nullptr;

    mutable Mat4 _world{1};
};

} // namespace Engine
