/*
 * Moves, fills, shows and hides the speech balloons of customers, cars and visitors without a
 * seat. Setting an order only places its balloon and writes the text; a separate call makes it
 * visible, so a caller needs both. For a no-seat balloon one call does both. All of them hang at
 * the same offset from the point they are given, and the two order labels take their icons from
 * the sheet of the current stage.
 */
#include "game/stations/order_balloon_manager.h"

#include "engine/assets/fields.h"
#include "engine/canvas/label.h"
#include "engine/core/log.h"
#include "engine/sprites/icon_sheet.h"
#include "game/core/singletons.h"

void OrderBalloonManager::Fields(Engine::FieldList& fields)
{
    fields("_customerOrderTransform", _customerOrderTransform);
    fields("_customerOrderText", _customerOrderText);
    fields("_customerNoSeatTransform", _customerNoSeatTransform);
    fields("_carOrderTransform", _carOrderTransform);
    fields("_carOrderText", _carOrderText);
    fields("_stageSpriteAssets", _stageSpriteAssets);
    fields("_localPosition", _localPosition);
}

/// The balloons are shown for one frame so that they are laid out once, then wait hidden for the visitors.
void OrderBalloonManager::Awake()
{
    Singletons::orderBalloonManager = *this;
    _noSeatLength = _customerNoSeatTransform.Count();
    ShowAll(true);
    StartRoutine("HideAtStart", HideAtStart());
}

Engine::Routine OrderBalloonManager::HideAtStart()
{
    // Whatever was switched on during this first frame is hidden too, because `ShowAll` does not
    // ask who showed it.
    co_await Engine::NextFrame();
    ShowAll(false);
}

// Absent balloons are skipped, since this runs at every start, whichever balloons the scene has.
void OrderBalloonManager::ShowAll(bool shown)
{
    if (_customerOrderTransform)
        _customerOrderTransform->SetActive(shown);
    if (_carOrderTransform)
        _carOrderTransform->SetActive(shown);
    for (const auto& balloon : _customerNoSeatTransform)
        if (balloon)
            balloon->SetActive(shown);
}

void OrderBalloonManager::ChangeSpriteAsset(int stageIndex)
{
    if (_stageSpriteAssets.IsEmpty())
        return;
    // With three sheets, stages 0 to 2 pass; -1 or 3 is logged, and both labels keep the sheet
    // they had.
    if (stageIndex < 0 || stageIndex >= _stageSpriteAssets.Count())
        return Engine::Log::Error("[OrderBalloonManager] no icon sheet for stage {}", stageIndex);
    const Engine::Asset<Engine::IconSheet> sheet = _stageSpriteAssets[stageIndex];
    if (_customerOrderText)
        _customerOrderText->SetIcons(sheet);
    if (_carOrderText)
        _carOrderText->SetIcons(sheet);
}

// Can be called while the balloon is hidden, and leaves it so. With the default offset, a customer
// at (1, 0, 2) gets the balloon at (1, 2.92, 2).
void OrderBalloonManager::SetCustomerOrder(Engine::Vec3 position, std::string_view text)
{
    _customerOrderTransform->SetPosition(position + _localPosition);
    SetCustomerOrderText(text);
}

void OrderBalloonManager::ActiveCustomerOrder()
{
    _customerOrderTransform->SetActive(true);
}

void OrderBalloonManager::InActiveCustomerOrder()
{
    _customerOrderTransform->SetActive(false);
}

// A missing balloon counts as not active, so asking needs no check beforehand.
bool OrderBalloonManager::IsActiveCustomerOrderBalloon() const
{
    return _customerOrderTransform && _customerOrderTransform->IsActive();
}

void OrderBalloonManager::SetCustomerOrderText(std::string_view text)
{
    _customerOrderText->SetText(text);
}

void OrderBalloonManager::ActiveNoSeatBalloon(Engine::Vec3 position, Engine::Vec3 /*angle*/)
{
    for (const auto& balloon : _customerNoSeatTransform)
    {
        // Moved before it is switched on, so that it does not appear at its previous place.
        balloon->SetPosition(position + _localPosition);
        balloon->SetActive(true);
    }
}

void OrderBalloonManager::InActiveNoSeatBalloon()
{
    for (const auto& balloon : _customerNoSeatTransform)
        balloon->SetActive(false);
}

// Works as for the customer: place and text change, visibility does not.
void OrderBalloonManager::SetCarOrder(Engine::Vec3 position, std::string_view text)
{
    _carOrderTransform->SetPosition(position + _localPosition);
    SetCarOrderText(text);
}

void OrderBalloonManager::ActiveCarOrder()
{
    _carOrderTransform->SetActive(true);
}

void OrderBalloonManager::InActiveCarOrder()
{
    _carOrderTransform->SetActive(false);
}

bool OrderBalloonManager::IsActiveCarOrderBalloon() const
{
    return _carOrderTransform && _carOrderTransform->IsActive();
}

void OrderBalloonManager::SetCarOrderText(std::string_view text)
{
    _carOrderText->SetText(text);
}
