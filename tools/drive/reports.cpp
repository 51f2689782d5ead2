#include "tools/drive/reports.h"

#include "engine/assets/scene_reader.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/label.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/device/prefs.h"
#include "engine/device/screen.h"
#include "engine/routines/routine_scheduler.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"
#include "framework/core/loader.h"
#include "platform/system/machine.h"
#include "tools/drive/prefs_json.h"
#include "tools/drive/run.h"

#include <nlohmann/json.hpp>

#include <bit>

namespace Drive
{
namespace
{

using namespace Engine;

/// Without the noise that a float shows when it is printed in full.
double Rounded(double number)
{
    return std::round(number * 1000) / 1000 + 0.0;
}

Json AsJson(Vec3 point)
{
    return {Rounded(point.x), Rounded(point.y), Rounded(point.z)};
}

/// [x, y, width, height], from the top left of the screen.
Json AsJson(const Rect& screenRect)
{
    const float top = static_cast<float>(Screen::Size().y) - screenRect.max.y;
    return {Rounded(screenRect.min.x), Rounded(top), Rounded(screenRect.Size().x), Rounded(screenRect.Size().y)};
}

Json AsJson(const Timings& timings)
{
    return {{"median", Rounded(timings.Quantile(0.5))},
            {"p99", Rounded(timings.Quantile(0.99))},
            {"max", Rounded(timings.Longest())}};
}

/// FNV-1a over the exact bits, so that the least difference between two runs shows.
std::string HashOfPoses()
{
    uint64_t hash = 0xCBF29CE484222325;
    Scene::ForEachObject(Include::ActiveOnly, [&](const Object& object) {
        for (const uint8_t byte : std::bit_cast<std::array<uint8_t, sizeof(Mat4)>>(object.WorldMatrix()))
            hash = (hash ^ byte) * 0x100000001B3;
    });
    return fmt::format("{:016x}", hash);
}

} // namespace

bool IsLoading()
{
    return static_cast<bool>(Scene::Find<Quillet::Core::Loader>());
}

Json ReportState()
{
    return {{"time", Rounded(Time::Real())},
            {"loading", IsLoading()},
            {"errors", Log::ErrorCount()},
            {"hash", HashOfPoses()}};
}

Json ReportObjects(std::string_view componentType)
{
    const ComponentType* type = SceneReader::Instance().Types().Find(componentType);
    if (!type)
        throw std::runtime_error(fmt::format("there is no component class \"{}\"", componentType));

    Json objects = Json::array();
    Scene::ForEachObject(Include::Inactive, [&](const Object& object) {
        if (std::ranges::none_of(object.Components(), [&](const auto& each) { return type->includes(each.get()); }))
            return;
        objects.push_back(
            {{"path", object.Path()}, {"active", object.IsActiveInScene()}, {"position", AsJson(object.Position())}});
        if (const Ref<CanvasRect> rect = object.Get<CanvasRect>(); rect && object.GetInParents<Canvas>())
            objects.back()["rect"] = AsJson(rect->ScreenRect());
    });
    return {{"objects", objects}};
}

Json ReportLabels()
{
    Json labels = Json::array();
    Scene::ForEachObject(Include::ActiveOnly, [&](const Object& object) {
        if (const Ref<Label> label = object.Get<Label>(); label && label->IsVisible())
            labels.push_back({{"path", object.Path()},
                              {"text", label->Text()},
                              {"rect", AsJson(label->ScreenRect())},
                              {"overflows", label->Overflows()},
                              {"missingGlyphs", label->MissingGlyphs()}});
    });
    return {{"labels", labels}};
}

Json ReportPrefs()
{
    return {{"prefs", PrefsAsJson(Prefs::All())}};
}

Json ReportStats(const FrameFigures& figures)
{
    return {{"frames", figures.step.Count()},
            {"stepMicros", AsJson(figures.step)},
            {"drawMicros", AsJson(figures.draw)},
            {"allocations", figures.allocations},
            {"objects", Scene::Instance().ObjectCount()},
            {"routines", RoutineScheduler::Instance().Count()},
            {"tweens", TweenRunner::Instance().Count()},
            {"rssMiB", Rounded(Platform::ResidentMiB())}};
}

} // namespace Drive
