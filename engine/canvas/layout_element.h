#pragma once

#include "engine/assets/fields.h"
#include "engine/canvas/canvas_element.h"

namespace Engine
{

/// What a child asks of the `StackLayout` of its parent. One without it keeps its own size.
class LayoutElement final : public CanvasElement
{
public:
    /// Left where its anchors put it.
    bool IsIgnored() const { return _isIgnored; }
    void SetIgnored(bool isIgnored);
    /// Its share of the length that the other children leave over; with 0 it keeps its own.
    float Weight() const { return _weight; }

    /// The size with which it goes into the layout.
    Vec2 PreferredSize() const;
    /// The layout never makes it smaller, even when that overfills the row or column.
    Vec2 MinSize() const { return _minSize; }
    void SetMinSize(Vec2 size);
    /// Its weight, across the layout as well as along it.
    Vec2 FlexibleSize() const { return Vec2(_weight); }

    void Fields(FieldList& fields) override;
    void Check() const override;

private:
    bool _isIgnored = false;
    float _weight = 0;
    Vec2 _minSize{0};
    /// If given, the width follows the label on this object, between these two.
    std::optional<Vec2> _textWidthRange;
};

} // namespace Engine
