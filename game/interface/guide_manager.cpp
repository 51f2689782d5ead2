#include "game/interface/guide_manager.h"

#include "engine/assets/fields.h"
#include "engine/core/log.h"
#include "engine/device/screen.h"
#include "engine/graphics/camera.h"
#include "game/areas/create_area.h"
#include "game/areas/hr_upgrade_area_open_area.h"
#include "game/areas/player_upgrade_area_open_area.h"
#include "game/areas/table_create_area.h"
#include "game/areas/upgrade_area.h"
#include "game/core/game_manager.h"
#include "game/core/guide_data.h"
#include "game/core/singletons.h"
#include "game/interface/guide_arrow.h"
#include "game/interface/guide_step.h"
#include "game/interface/ui_manager.h"
#include "game/stations/counter.h"
#include "game/stations/item_stack.h"

#include <algorithm>
#include <exception>

using namespace Engine;

void GuideManager::Fields(FieldList& fields)
{
    fields("_data", _data);
    fields("_guideArrow", _guideArrow);
}

void GuideManager::Awake()
{
    Singletons::guideManager = this;
}

void GuideManager::Init()
{
    GameManager& game = *Singletons::gameManager;
    game.GuideActiveEvent.Subscribe(*this, [this] { Active(); });
    game.GuideInActiveEvent.Subscribe(*this, [this] { InActive(); });
    game.ItemChange.Subscribe(*this, [this] { PassDoneSteps(); });
    _cam = Camera::Main();
    if (_guideArrow)
        _guideArrow->Init();
}

void GuideManager::OnDestroy()
{
    if (_guideArrow)
        _guideArrow->UnInit();
    if (Ref<GameManager> game = Singletons::gameManager)
    {
        game->GuideActiveEvent.Unsubscribe(*this);
        game->GuideInActiveEvent.Unsubscribe(*this);
        game->ItemChange.Unsubscribe(*this);
    }
}

Ref<Object> GuideManager::ArrowTransform() const
{
    return _guideArrow ? _guideArrow->GetModelTransform() : nullptr;
}

int GuideManager::CheckAreaCost(const Guide& step)
{
    Area* area = step.checkArea.Get();
    if (!area)
        return 0;
    const CostMap* cost = nullptr;
    if (auto* create = dynamic_cast<CreateArea*>(area))
        cost = &create->curCost;
    else if (auto* upgrade = dynamic_cast<UpgradeArea*>(area))
        cost = &upgrade->upgradeCost;
    else if (auto* table = dynamic_cast<TableCreateArea*>(area))
        cost = &table->curCost;
    else if (auto* office = dynamic_cast<HRUpgradeAreaOpenArea*>(area))
        cost = &office->curCost;
    else if (auto* playerOffice = dynamic_cast<PlayerUpgradeAreaOpenArea*>(area))
        cost = &playerOffice->curCost;
    if (!cost)
        return 0;
    const int* money = cost->Find(ItemType::Money);
    // A pad that its build step has not shown yet takes its price when it wakes: until then it asks nothing.
    if (!money && !area->Owner().IsActiveInScene())
        return 0;
    if (!money)
        throw std::invalid_argument("[GuideManager.Active] the step's pad asks no money: " + area->Owner().Path());
    return *money;
}

void GuideManager::Active()
{
    // A scene without guide data has no tutorial.
    if (!_data)
        return;
    GameManager& game = *Singletons::gameManager;
    const auto& stages = _data->StageGuide();
    const int stage = game.StageIndex();
    // What the player did while an earlier step showed ends the steps it stands for: the stations count only what
    // is done while its own step shows, and the player would be sent back for coffee he holds or has put down.
    for (int done = DoneSteps(); done > 0; --done)
        InActive();
    if (!stages.HasIndex(stage) || !stages[stage].guide.HasIndex(_currentGuideIndex))
        return;
    const Guide& step = stages[stage].guide[_currentGuideIndex];
    _shownGuideIndex = _currentGuideIndex;
    // The step's cost is counted in bills and the money in currency units: where a bill is worth more than one unit,
    // the step shows as soon as the money reaches the number of bills, before the player can pay all of it.
    _isHeldBack = CheckAreaCost(step) > game.Money();
    if (!_isHeldBack)
        Show(step);
}

int GuideManager::DoneSteps() const
{
    GameManager& game = *Singletons::gameManager;
    const auto step = static_cast<GuideStep>(_currentGuideIndex);
    if (game.StageIndex() != 0 || (step != GuideStep::PickUpCoffee && step != GuideStep::PickUpCoffeeForPackages))
        return 0;
    if (game.ItemCount().Get(ItemType::Coffee) > 0)
        return 1;
    // The counter's build leaves the player on its stocking spot, where he puts down the coffee he holds before the
    // first customer comes: the coffee for the first sale is on the counter already.
    const auto isStocked = [](const Ref<Counter>& counter) { return counter && !counter->CoffeeStack().IsEmpty(); };
    if (step == GuideStep::PickUpCoffee && std::ranges::any_of(game.Counters(), isStocked))
        return 2;
    return 0;
}

void GuideManager::PassDoneSteps()
{
    // Cups of a pick-up that began before the step showed may land after it.
    if (_shownGuideIndex != _currentGuideIndex || DoneSteps() == 0)
        return;
    Active();
}

void GuideManager::ActiveIfHeldBack()
{
    if (_isHeldBack)
        Active();
}

void GuideManager::Show(const Guide& step)
{
    // A broken piece of a step is logged and left out; the rest is shown and the step stays where it is.
    const auto piece = [this](std::string_view what, auto&& show) {
        try
        {
            show();
        }
        catch (const std::exception& failure)
        {
            Log::Error("[GuideManager.Active] step {}: {} failed: {}", _currentGuideIndex, what, failure.what());
        }
    };

    if (step.transform)
    {
        piece("caption", [&] { Singletons::uiManager->ActiveGuide(step.textID); });
        piece("arrow", [&] {
            _guideArrow->Active(step.modelOffsetPosition);
            _guideArrow->Owner().SetPosition(step.transform->Position());
        });
    }
    else
    {
        piece("arrow", [&] { _guideArrow->InActive(); });
    }

    for (int i = 0; i < step.createObject.Count(); ++i)
    {
        const Ref<Object>& shown = step.createObject[i];
        if (!shown)
            continue;
        piece("shown object", [&] { shown->SetActive(true); });
        if (i == 0)
            piece("camera move", [&] { Singletons::gameManager->StartCameraMove(shown); });
    }
    for (const Ref<Object>& hidden : step.disableObject)
        if (hidden)
            piece("hidden object", [&] { hidden->SetActive(false); });
}

void GuideManager::InActive()
{
    if (const Ref<UIManager> ui = Singletons::uiManager)
        ui->InActiveGuide();
    InActiveArrow();
    _isHeldBack = false;
    ++_currentGuideIndex;
}

void GuideManager::InActiveArrow()
{
    if (_guideArrow)
        _guideArrow->InActive();
}

void GuideManager::FinalActive()
{
    GameManager& game = *Singletons::gameManager;
    const Guide& step = _data->StageFinalGuide()[game.StageIndex()].guide[0];
    Singletons::uiManager->ActiveGuide(step.textID);
    _guideArrow->Active(step.modelOffsetPosition);
    _guideArrow->Owner().SetPosition(step.transform->Position());
}

bool GuideManager::IsTargetVisible(const Camera& camera, const Engine::Transform& target)
{
    // The caption lies over the foot of the screen: what lies there shows half hidden under it, so the edge arrow
    // leads there instead.
    constexpr float kCaptionBand = 0.1f;
    const Vec3 at = target.Position();
    return camera.Sees(at) && camera.WorldToScreen(at).y > kCaptionBand * static_cast<float>(Screen::Size().y);
}

void GuideManager::Update()
{
    if (!_guideArrow || !_cam)
        return;
    // The spot itself, on the floor below the arrow, must be in view: the arrow alone, at the foot of the screen,
    // leaves its spot out of sight.
    const Ref<Object> model = _guideArrow->GetModelTransform();
    if (!_guideArrow->Owner().IsActiveInScene() || !model || IsTargetVisible(*_cam, _guideArrow->Owner()))
        StopArrowUI();
    else
        PlayArrowUI();
}

void GuideManager::PlayArrowUI()
{
    Singletons::uiManager->ActiveArrow(true);
}

void GuideManager::StopArrowUI()
{
    Singletons::uiManager->ActiveArrow(false);
}

bool IsGuideAt(GuideStep step)
{
    return Singletons::gameManager->StageIndex() == 0 &&
           Singletons::guideManager->GuideIndex() == static_cast<int>(step);
}
