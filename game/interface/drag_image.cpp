/*
 * Moves an image with the pointer. A press stores the starting point, and each drag event then
 * applies the distance since the previous event and holds the result to `bound`.
 */
#include "game/interface/drag_image.h"

#include "engine/assets/fields.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_rect.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"

using namespace Engine;

void DragImage::Fields(FieldList& fields)
{
    fields("imageTransform", imageTransform);
    fields("canvasTransform", canvasTransform);
    fields("horizontal", horizontal);
    fields("vertical", vertical);
    fields("bound", bound);
}

void DragImage::Awake()
{
    if (!imageTransform)
        imageTransform = Owner().Get<CanvasRect>();
}

void DragImage::Update()
{
    for (const Touch& touch : Input::Touches())
        if (touch.finger == 0 && touch.phase == TouchPhase::Began)
            downPosition = touch.position;
}

void DragImage::OnPointerDown(const PointerEvent& event)
{
    downPosition = event.position;
}

void DragImage::OnDrag(const PointerEvent& event)
{
    if (!imageTransform)
        return;
    const float scale = Canvas::ScaleFactor();
    // Pointer positions are in screen pixels, anchored positions in canvas units: at a scale of 2,
    // a 30 pixel drag moves the image 15 units. A scale of 0 counts as 1 to avoid dividing by
    // zero.
    offset = (event.position - downPosition) / (scale > 0 ? scale : 1);
    if (horizontal && !vertical)
        offset.y = 0;
    else if (vertical && !horizontal)
        offset.x = 0;
    // Moves the reference point along, or the next event would add this distance again.
    downPosition = event.position;
    Vec2 position = imageTransform->AnchoredPosition() + offset;
    // Each axis is held one step ahead: a move that would leave the bound stops at its edge.
    if (position.x + offset.x < bound.x)
        position.x = bound.x;
    else if (position.x + offset.x > bound.z)
        position.x = bound.z;
    if (position.y + offset.y < bound.y)
        position.y = bound.y;
    else if (position.y + offset.y > bound.w)
        position.y = bound.w;
    imageTransform->SetAnchoredPosition(position);
}
