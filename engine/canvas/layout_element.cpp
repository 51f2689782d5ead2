/*
 * Holds what a child asks of its parent's layout and works out its preferred size. The setters ask
 * for room again, so that the layout can take up the change.
 */
#include "engine/canvas/layout_element.h"

#include "engine/canvas/label.h"

namespace Engine
{

void LayoutElement::Fields(FieldList& fields)
{
    fields("ignored", _isIgnored);
    fields("weight", _weight);
    fields("minSize", _minSize);
    fields("textWidth", _textWidthRange);
}

void LayoutElement::Check() const
{
    CanvasElement::Check();
    Require(_weight >= 0, "weight", "cannot be below 0");
    Require(_minSize.x >= 0 && _minSize.y >= 0, "minSize", "cannot be below 0");
    Require(!_textWidthRange || Owner().Get<Label>(), "textWidth", "needs a Label on the same object");
    // The clamp in PreferredSize has no defined result when the least exceeds the most.
    Require(!_textWidthRange || _textWidthRange->x <= _textWidthRange->y, "textWidth", "must be [least, most]");
}

void LayoutElement::SetIgnored(bool isIgnored)
{
    _isIgnored = isIgnored;
    Rectangle().AskForRoom();
}

void LayoutElement::SetMinSize(Vec2 size)
{
    _minSize = glm::max(size, Vec2(0));
    Rectangle().AskForRoom();
}

Vec2 LayoutElement::PreferredSize() const
{
    Vec2 size = Rectangle().Size();
    // With a range of [100, 300], a natural width of 340 gives 300; the height stays the
    // rectangle's.
    if (_textWidthRange)
        size.x = std::clamp(Owner().Get<Label>()->Layout().NaturalWidth(), _textWidthRange->x, _textWidthRange->y);
    return size;
}

} // namespace Engine
