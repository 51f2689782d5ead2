/*
 * Photographs a camera as a square picture and saves it as a PNG. Folder, name and camera are
 * checked in turn, and the first failure is logged and ends the call; the folder is made before
 * the name is checked, so a refused name can still leave a new folder behind.
 */
#include "util/diagnostics/screen_shot_util.h"

#include "engine/core/log.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/image.h"
#include "util/diagnostics/texture_scale_util.h"

#include <filesystem>
#include <string>

namespace Quillet::Util
{
namespace
{

/// Smaller pictures are blended once more at their own size, which softens their edges.
constexpr int kSoftenedBelow = 1024;

/// A plain name: no folder of its own, and not one of the names that stand for a folder.
bool StaysInFolder(std::string_view fileName)
{
    return fileName.find_first_of("/\\") == std::string_view::npos && fileName != "." && fileName != ".." &&
           fileName.find('\0') == std::string_view::npos;
}

} // namespace

void ScreenShotUtil::SaveScene(std::string_view folder, std::string_view fileName, Engine::Ref<Engine::Camera> camera,
                               int outputSize)
{
    if (folder.empty())
        return Engine::Log::Error("[ScreenShotUtil.SaveScene] 폴더 경로가 정상적이지 않습니다.");
    // With an error code the call reports failure instead of throwing, and a folder that already
    // exists is no failure.
    std::error_code failure;
    std::filesystem::create_directories(std::filesystem::path(folder), failure);
    if (failure)
        return Engine::Log::Error("[ScreenShotUtil.SaveScene] 폴더를 만들지 못했습니다. {}", failure.message());
    // One closing slash is dropped because the path adds its own; "/" alone is kept.
    if (folder.size() > 1 && folder.back() == '/')
        folder.remove_suffix(1);

    if (fileName.empty())
        return Engine::Log::Error("[ScreenShotUtil.SaveScene] 파일 이름이 지정되지 않았습니다.");
    if (!StaysInFolder(fileName))
        return Engine::Log::Error("[ScreenShotUtil.SaveScene] 파일 이름이 폴더 밖을 가리킵니다. name: {}", fileName);
    std::string name(fileName);
    if (name.find(".png") == std::string::npos)
        name += ".png";

    if (!camera)
        return Engine::Log::Error("[ScreenShotUtil.SaveScene] 카메라가 지정되지 않았습니다.");
    Engine::Image picture = Engine::Graphics::Photograph(*camera, {outputSize, outputSize});
    if (picture.IsEmpty())
        return Engine::Log::Error("[ScreenShotUtil.SaveScene] 화면을 그리지 못했습니다. size: {}", outputSize);
    // At equal sizes the bilinear step is just under 1, so samples fall between pixels and mix
    // neighbours: at 512 the step is 511 / 512, and column 256 reads 255.5, half of each.
    if (outputSize < kSoftenedBelow)
        TextureScaleUtil::ChangeScale(&picture, outputSize, outputSize, true);

    const std::string path = std::string(folder) + "/" + name;
    try
    {
        picture.SavePng(path);
    }
    catch (const std::exception& error)
    {
        return Engine::Log::Error("[ScreenShotUtil.SaveScene] {}", error.what());
    }
    Engine::Log::Info("<color=#00ff55>화면 저장을 완료했습니다.</color>\n{}", path);
}

} // namespace Quillet::Util
