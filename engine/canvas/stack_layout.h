#pragma once

#include "engine/canvas/canvas_element.h"
#include "engine/sprites/insets.h"

namespace Engine
{

enum class StackDirection
{
    /// From left to right.
    Row,
    /// From top to bottom.
    Column,
};

/// Puts the active children side by side. After a change it does so by itself before the frame is drawn.
class StackLayout final : public CanvasElement
{
public:
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing);

    /// At once, the layouts of the children first. It also works while the object is inactive.
    void Arrange();

    void Fields(FieldList& fields) override;

private:
    struct Item
    {
        CanvasRect* rect = nullptr;
        Vec2 size{0};
        float weight = 0;
        Vec2 minSize{0};
    };

    void Awake() override;
    void OnEnable() override { Invalidate(); }
    void OnDisable() override;

    void Invalidate();
    /// The index of the axis along which the children follow each other.
    int Along() const { return _direction == StackDirection::Row ? 0 : 1; }
    void CollectItems();
    Vec2 ContentSize() const;
    void SizeItems(Vec2 room);
    void PlaceItems(const Rect& room) const;

    StackDirection _direction = StackDirection::Row;
    float _spacing = 0;
    Insets _padding;
    /// Where the children stand in the room left over: (0, 0) is bottom left, (1, 1) top right.
    Vec2 _align{0.5f};
    /// Whether the children take up the whole height of a row, or width of a column.
    bool _stretches = false;
    /// Whether the own size follows the children: along the stack, and across it too unless they stretch.
    bool _fitsContent = false;

    std::vector<Item> _items;
    RosterSeat _staleSeat;
};

} // namespace Engine
