#include "util/ui/snap_scroll_view.h"

#include "engine/canvas/stack_layout.h"
#include "engine/core/time.h"

#include <cmath>

namespace Quillet::UI
{
namespace
{

/// Seconds of a move to an item.
constexpr float kGoItemSeconds = 0.25f;

} // namespace

void SnapScrollView::Fields(Engine::FieldList& fields)
{
    ScrollView::Fields(fields);
    fields("HLG_Contents", HLG_Contents);
    fields("RTF_Item", RTF_Item);
    fields("_curve", _curve);
    fields("_snapLimitVelocity", _snapLimitVelocity);
    fields("_snapLimitDuration", _snapLimitDuration);
    fields("_snapThreshold", _snapThreshold);
}

void SnapScrollView::Start()
{
    Init();
    ResetItemNormals();
}

void SnapScrollView::OnDisable()
{
    ScrollView::OnDisable();
    // Its routines end here, those that mark a drag among them.
    _isOnDrag = false;
    _coSnap = nullptr;
}

void SnapScrollView::Init()
{
    if (_isInited)
        return;
    _isInited = true;
    _itemWidth = RTF_Item ? RTF_Item->Size().x : 0;
    _padding = (Viewport().Size().x - _itemWidth) / 2;
    _spacing = HLG_Contents ? HLG_Contents->Spacing() : 0;
    Scrolled.Subscribe(*this, [this](Engine::Vec2) { CheckSettle(); });
}

void SnapScrollView::ResetItemNormals()
{
    if (HLG_Contents)
        HLG_Contents->Arrange();
    _itemNormlas.clear();
    const float contentWidth = Content().Size().x;
    const float range = contentWidth - Viewport().Size().x;
    const float step = _itemWidth + _spacing;
    if (step <= 0)
        return; // items without width would never end the list
    // Item k starts k steps in from the first. Counting up to the content's far end less one padding, as one might,
    // finds a further item that is not there whenever the padding is wider than the spacing; the items end one
    // padding before that.
    for (int k = 0; static_cast<float>(k) * step < contentWidth - 2 * _padding; ++k)
        _itemNormlas.push_back(range > 0 ? static_cast<float>(k) * step / range : 0);
}

void SnapScrollView::GoItemPos(int itemIndex, bool immediate)
{
    if (itemIndex < 0 || itemIndex >= TotalItemCount())
        return;
    if (!immediate)
    {
        StopRoutine(_coGoItem);
        StartRoutine(_coGoItem, Co_GoItemPos(itemIndex));
        return;
    }
    _isOnDrag = true;
    SetHorizontalPosition(_itemNormlas[static_cast<size_t>(itemIndex)]);
    _isOnDrag = false;
    SetItemIndex(itemIndex);
}

void SnapScrollView::SetItemIndex(int index)
{
    if (index == _itemIndex)
        return;
    _itemIndex = index;
    OnChangeItemIndexEvent.Raise(index);
}

void SnapScrollView::OnBeginDrag(const Engine::PointerEvent& event)
{
    if (_dragLock)
        return;
    OnBeginScrollEvent.Raise();
    _isOnDrag = true;
    StopRoutine(_coSnap);
    _coSnap = nullptr;
    StopRoutine(_coGoItem); // the finger takes over
    ScrollView::OnBeginDrag(event);
}

void SnapScrollView::OnEndDrag(const Engine::PointerEvent& event)
{
    if (_dragLock)
        return;
    _isOnDrag = false;
    ScrollView::OnEndDrag(event);
    const float speed = Velocity().x;
    if (-_snapThreshold <= speed && speed < _snapThreshold)
        StartRoutine(_coSnap, Co_Snap());
}

void SnapScrollView::CheckSettle()
{
    const float speed = Velocity().x;
    if (!_coSnap && !_isOnDrag && -_snapLimitVelocity <= speed && speed <= _snapLimitVelocity && IsLive())
        StartRoutine(_coSnap, Co_Snap());
}

Engine::Routine SnapScrollView::Co_Snap()
{
    if (_itemNormlas.empty())
    {
        _coSnap = nullptr;
        co_return;
    }
    const float position = NormalizedPosition().x;
    size_t nearest = 0;
    for (size_t i = 1; i < _itemNormlas.size(); ++i)
        if (std::abs(_itemNormlas[i] - position) < std::abs(_itemNormlas[nearest] - position))
            nearest = i;
    SetItemIndex(static_cast<int>(nearest));

    const float target = _itemNormlas[nearest];
    const float distance = target - position;
    float elapsed = 0;
    while (elapsed < _snapLimitDuration)
    {
        SetHorizontalPosition(position + _curve.Evaluate(elapsed / _snapLimitDuration) * distance);
        co_await Engine::NextFrame();
        elapsed += Engine::Time::Delta();
    }
    SetHorizontalPosition(target);
    _coSnap = nullptr;
    OnEndedScrollEvent.Raise();
}

Engine::Routine SnapScrollView::Co_GoItemPos(int newItemIndex)
{
    if (_itemIndex < 0 || _itemIndex >= TotalItemCount())
        co_return;
    const float begin = _itemNormlas[static_cast<size_t>(_itemIndex)];
    const float target = _itemNormlas[static_cast<size_t>(newItemIndex)];
    // Counted as a drag, so that the settle check keeps out of the way: a settle started half way would pull the
    // view back to whichever item was nearest then, and end there after the move.
    StopRoutine(_coSnap);
    _coSnap = nullptr;
    _isOnDrag = true;
    float elapsed = 0;
    while (elapsed < kGoItemSeconds)
    {
        SetHorizontalPosition(begin + _curve.Evaluate(elapsed / kGoItemSeconds) * (target - begin));
        co_await Engine::NextFrame();
        elapsed += Engine::Time::Delta();
    }
    SetHorizontalPosition(target);
    _isOnDrag = false;
    SetItemIndex(newItemIndex);
}

} // namespace Quillet::UI
