#pragma once

#include "engine/canvas/controls/scroll_view.h"
#include "engine/tween/curve.h"

#include <vector>

namespace Engine
{
class StackLayout;
}

namespace Quillet::UI
{

/// A horizontal scroll view of equal items that settles with one item in the middle of the viewport: at once when a
/// drag is let go slowly, or once a faster release has coasted down to `_snapLimitVelocity`.
class SnapScrollView : public Engine::ScrollView
{
public:
    bool IsInited() const { return _isInited; }
    int ItemIndex() const { return _itemIndex; }
    bool DragLock() const { return _dragLock; }
    void SetDragLock(bool dragLock) { _dragLock = dragLock; }
    int TotalItemCount() const { return static_cast<int>(_itemNormlas.size()); }
    const std::vector<float>& ItemNormals() const { return _itemNormlas; }

    /// Reads the item width, padding and spacing, once. The view does it itself when it starts.
    void Init();
    /// Lays the content out and finds the position of each item; after a change of the items.
    void ResetItemNormals();
    /// Nothing for an index outside the items.
    void GoItemPos(int itemIndex, bool immediate);

    void OnBeginDrag(const Engine::PointerEvent& event) override;
    void OnEndDrag(const Engine::PointerEvent& event) override;

    void Fields(Engine::FieldList& fields) override;

    Engine::Event<> OnBeginScrollEvent;
    /// A settle has ended.
    Engine::Event<> OnEndedScrollEvent;
    Engine::Event<int> OnChangeItemIndexEvent;

protected:
    void Start() override;
    void OnDisable() override;

private:
    void SetItemIndex(int index);
    void CheckSettle();
    Engine::Routine Co_Snap();
    Engine::Routine Co_GoItemPos(int newItemIndex);

    // NOLINTBEGIN(readability-identifier-naming): the names that scene data gives them
    Engine::Ref<Engine::StackLayout> HLG_Contents;
    Engine::Ref<Engine::CanvasRect> RTF_Item;
    // NOLINTEND(readability-identifier-naming)
    Engine::Curve _curve = Engine::Curve::Of(Engine::Ease::OutQuad);
    /// Canvas units a second.
    float _snapLimitVelocity = 50;
    /// Seconds.
    float _snapLimitDuration = 0.2f;
    float _snapThreshold = 10;

    float _itemWidth = 0;
    float _spacing = 0;
    float _padding = 0;
    std::vector<float> _itemNormlas;
    bool _isOnDrag = false;
    Engine::RoutineHandle _coSnap;
    Engine::RoutineHandle _coGoItem;
    bool _isInited = false;
    int _itemIndex = 0;
    bool _dragLock = false;
};

} // namespace Quillet::UI
