/*
 * Owns the single loading view and passes each show and hide on to it. Those calls run Init first,
 * which builds the view if there is none, and then read the view reference again, because Init can
 * fail and leave it empty. The visibility queries skip Init and answer false without a view.
 */
#include "framework/ui/simple_loading.h"

#include "engine/assets/resources.h"
#include "engine/assets/scene_reader.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "framework/ui/object_util.h"
#include "framework/ui/simple_loading_settings.h"
#include "framework/ui/simple_loading_view.h"

#include <fmt/core.h>

namespace Quillet::Util
{

Engine::Ref<SimpleLoadingView> SimpleLoading::_view;

std::string SimpleLoading::SettingsPath()
{
    return fmt::format("{}/{}", FOLDER_SETTINGS, FILE_SETTINGS);
}

bool SimpleLoading::IsVisibleFullOfScreen()
{
    const SimpleLoadingView* view = _view.Get();
    return view && view->IsVisibleFullOfScreen();
}

bool SimpleLoading::IsVisiblePartsOfScreen()
{
    const SimpleLoadingView* view = _view.Get();
    return view && view->IsVisiblePartsOfScreen();
}

void SimpleLoading::Init()
{
    // The resources keep the settings once loaded, so this only looks them up again; a missing file is tried, and
    // reported, anew each time.
    static const SimpleLoadingSettings kStandIn;
    const Engine::Asset<SimpleLoadingSettings> loaded = Engine::Resources::Find<SimpleLoadingSettings>(SettingsPath());
    if (!loaded)
        Engine::Log::Error("[SimpleLoading.InitSettings] 셋팅 파일을 로드하지 못했습니다.");
    const SimpleLoadingSettings& settings = loaded ? *loaded : kStandIn;

    // A living view keeps the settings it was first given; those looked up above matter only when
    // a view is about to be built.
    if (_view)
        return;
    const Engine::Ref<Engine::Object> original = Engine::SceneReader::FindTemplate(kViewTemplate);
    if (!original)
    {
        Engine::Log::Error("[SimpleLoading.InitView] 뷰 프리팹을 로드하지 못했습니다.");
        return;
    }
    const Engine::Ref<Engine::Object> instance = ObjectUtil::Instantiate(original.Get(), nullptr);
    const Engine::Ref<SimpleLoadingView> view = instance ? instance->Get<SimpleLoadingView>() : nullptr;
    if (!view)
    {
        // A copy without the view component could not be controlled later, so it is removed rather
        // than left in the scene.
        if (instance)
            instance->Destroy();
        Engine::Log::Error("[SimpleLoading.InitView] 뷰 생성에 실패했습니다.");
        return;
    }
    instance->MakePersistent();
    _view = view;
    // Init switches both covers off, so a new view shows nothing until the call that caused it
    // goes on.
    _view->Init(settings);
}

void SimpleLoading::ShowFullOfScreen(Engine::Callback<> doneCallback)
{
    Init();
    // Without a view the callback runs right here, so a caller that waits for the fade is not left
    // hanging.
    if (SimpleLoadingView* view = _view.Get())
        view->ShowFullOfScreen(std::move(doneCallback));
    else if (doneCallback)
        doneCallback();
}

void SimpleLoading::HideFullOfScreen(Engine::Callback<> doneCallback)
{
    Init();
    if (SimpleLoadingView* view = _view.Get())
        view->HideFullOfScreen(std::move(doneCallback));
    else if (doneCallback)
        doneCallback();
}

void SimpleLoading::ShowPartsOfScreen()
{
    Init();
    if (SimpleLoadingView* view = _view.Get())
        view->ShowPartsOfScreen();
}

void SimpleLoading::HidePartsOfScreen()
{
    Init();
    if (SimpleLoadingView* view = _view.Get())
        view->HidePartsOfScreen();
}

} // namespace Quillet::Util
