#pragma once

#include "engine/math/matrix.h"

namespace Engine
{

class Camera;

/// The projection of a shadow map that covers the floor in the camera's view, and what stands on it. As the camera
/// glides, the map moves by whole texels, so the edges of shadows keep still. `toSun` has length 1 and points up.
Mat4 FitShadowVolume(const Camera& camera, Int2 pictureSize, Vec3 toSun);

} // namespace Engine
