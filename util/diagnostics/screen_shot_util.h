#pragma once

#include "engine/core/ref.h"

#include <string_view>

namespace Engine
{
class Camera;
}

namespace Quillet::Util
{

/// Writes what a camera sees to a PNG file, for store pictures and bug reports.
class ScreenShotUtil
{
public:
    enum class EOutputPostProcessing
    {
        None = 0,
        ChangeScale = 1,
    };

    /// A square picture of `outputSize` pixels, written to `folder`/`fileName` (".png" is added to a name that
    /// lacks it). The folder is made if need be; a name that would lead out of it is refused.
    static void SaveScene(std::string_view folder, std::string_view fileName, Engine::Ref<Engine::Camera> camera,
                          int outputSize);
};

} // namespace Quillet::Util
