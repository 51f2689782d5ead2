/*
 * Derives world poses from local ones on demand. Changing a local value or parent marks the object
 * and its descendants stale; the next request for a world matrix composes it through the parents
 * and clears the mark. World setters convert their argument into the parent's space first.
 */
#include "engine/scene/transform.h"

#include <glm/matrix.hpp>

namespace Engine
{
namespace
{

/// How far `matrix` stretches along each axis of `rotation`.
Vec3 ScaleOf(const Mat4& matrix, Quat rotation)
{
    // Undoing the turn leaves the stretch on the diagonal: a turned object of scale (2, 3, 1)
    // gives back 2, 3, 1. Shear lies off the diagonal and is dropped.
    const Mat3 unturned = glm::mat3_cast(glm::conjugate(rotation)) * Mat3(matrix);
    return {unturned[0].x, unturned[1].y, unturned[2].z};
}

bool IsUnscaled(Vec3 scale)
{
    return glm::all(glm::lessThan(glm::abs(scale - kOne), Vec3(1e-5f)));
}

} // namespace

Quat Transform::Rotation() const
{
    return IsTopLevel() ? _rotation : _parent->Rotation() * _rotation;
}

Vec3 Transform::Scale() const
{
    return IsTopLevel() ? _scale : ScaleOf(WorldMatrix(), Rotation());
}

void Transform::SetRotation(Quat rotation)
{
    SetLocalRotation(IsTopLevel() ? rotation : glm::normalize(glm::conjugate(_parent->Rotation()) * rotation));
}

void Transform::LookAt(Vec3 point)
{
    if (const Vec3 direction = Normalized(point - Position()); direction != kZero)
        SetRotation(LookRotation(direction));
}

void Transform::Link(Transform& parent, Transform* next)
{
    // Must already be unlinked, as the old neighbours are not mended here.
    _parent = &parent;
    _nextSibling = next;
    _previousSibling = next ? next->_previousSibling : parent._lastChild;
    (_previousSibling ? _previousSibling->_nextSibling : parent._firstChild) = this;
    (_nextSibling ? _nextSibling->_previousSibling : parent._lastChild) = this;
    MarkStale();
}

void Transform::Unlink()
{
    if (!_parent)
        return;
    (_previousSibling ? _previousSibling->_nextSibling : _parent->_firstChild) = _nextSibling;
    (_nextSibling ? _nextSibling->_previousSibling : _parent->_lastChild) = _previousSibling;
    _parent = _previousSibling = _nextSibling = nullptr;
}

void Transform::KeepWorldPoseUnder(const Transform& parent)
{
    // Needs the old parent still linked, since the world pose and the scale test read it. The
    // fields are written without a stale mark; `Link` sets that.
    const Mat4 local = parent.InverseWorldMatrix() * WorldMatrix();
    const Quat rotation = glm::normalize(glm::conjugate(parent.Rotation()) * Rotation());
    // Between unscaled parents the scale must stay exact, or a pooled item would drift with every hand it passes.
    if (!IsUnscaled(parent.Scale()) || !IsUnscaled(_parent->Scale()))
        _scale = ScaleOf(local, rotation);
    _position = Vec3(local[3]);
    _rotation = rotation;
}

void Transform::MarkStale()
{
    _isStale = true;
    // A stale child is skipped because its descendants are stale already.
    for (Transform* child = _firstChild; child; child = child->_nextSibling)
        if (!child->_isStale)
            child->MarkStale();
}

void Transform::Refresh() const
{
    const Mat4 local = Compose(_position, _rotation, _scale);
    // Below the top level this refreshes the ancestors first, so no object turns fresh under a
    // stale parent.
    _world = IsTopLevel() ? local : _parent->WorldMatrix() * local;
    _isStale = false;
    ++_poseVersion;
}

// The determinant shrinks with the cube of a uniform scale: 0.001 gives about 1e-9 and is
// inverted, 1e-7 gives 1e-21 and is not.
Mat4 Transform::InverseWorldMatrix() const
{
    // Things pop in from scale 0, which has no inverse: treat them as full size rather than spread NaNs.
    if (std::abs(glm::determinant(Mat3(WorldMatrix()))) < 1e-18f)
        return glm::inverse(Compose(Position(), Rotation(), kOne));
    return glm::inverse(WorldMatrix());
}

} // namespace Engine
