/*
 * Moves a content rectangle within its viewport by dragging, and lets it coast and spring back
 * afterwards. Everything is expressed as an offset, which Limits bounds and SetOffset turns into a
 * move of the content the opposite way. During a drag, OnDrag sets the offset and Update only
 * measures the speed; after it, Coast uses that speed until the content rests and updating stops.
 * A new drag or a change of size in content or viewport starts the updates again.
 */
#include "engine/canvas/controls/scroll_view.h"

#include "engine/canvas/stack_layout.h"
#include "engine/core/time.h"

namespace Engine
{
namespace
{

// Rates of exponential decay, per second.
constexpr float kFriction = 2.5f;
constexpr float kFrictionBeyondEnd = 30;
constexpr float kSpringRate = 14;
constexpr float kVelocitySmoothing = 25;

/// Canvas units: the farthest that a finger can pull the content beyond its end.
constexpr float kMostOverpull = 90;
constexpr float kRestingSpeed = 4;
constexpr float kRestingDistance = 0.1f;

// The signed distance past the limits on each axis, 0 within them: for limits of 0 to 300, -30
// gives -30 and 320 gives 20.
Vec2 Beyond(const Rect& limits, Vec2 offset)
{
    return offset - glm::clamp(offset, limits.min, limits.max);
}

} // namespace

void ScrollView::Fields(FieldList& fields)
{
    Control::Fields(fields);
    fields("content", _content);
    fields("horizontal", _isHorizontal);
    fields("vertical", _isVertical);
}

void ScrollView::Check() const
{
    Control::Check();
    Require(_content && _content->ParentRect(), "content", "must be a rectangle inside another");
}

void ScrollView::Awake()
{
    for (CanvasRect* rect : {&Content(), &Viewport()})
        rect->Rearranged.Subscribe(*this, [this] { SetUpdating(true); });
}

void ScrollView::OnDisable()
{
    _isDragging = false;
    _velocity = Vec2(0);
}

Vec2 ScrollView::NormalizedPosition() const
{
    const Vec2 range = Limits().Size();
    const Vec2 offset = Offset();
    // An axis without range reports its resting end, left or top. Where there is a range the
    // limits start at 0, so no lower bound is subtracted.
    return {range.x > 0 ? offset.x / range.x : 0, range.y > 0 ? offset.y / range.y : 1};
}

void ScrollView::SetNormalized(int axis, float normalized)
{
    // Limits depends on the content's size, which a layout that has yet to be arranged would leave
    // out of date.
    if (const Ref<StackLayout> layout = _content->Owner().Get<StackLayout>())
        layout->Arrange();
    _velocity = Vec2(0);
    Vec2 offset = Offset();
    offset[axis] = Limits().At(Vec2(std::clamp(normalized, 0.0f, 1.0f)))[axis];
    SetOffset(offset);
}

void ScrollView::OnPointerDown(const PointerEvent& /*event*/)
{
    _velocity = Vec2(0);
}

void ScrollView::OnBeginDrag(const PointerEvent& event)
{
    _isDragging = Answers();
    _lastOffset = Offset();
    // The point where the drag began plus the offset at that time. OnDrag subtracts the present
    // point from it, so resistance beyond the end does not add up from event to event.
    _grip = _lastOffset + Viewport().ScreenToLocal(event.position - event.delta);
    _velocity = Vec2(0);
    SetUpdating(true);
}

void ScrollView::OnDrag(const PointerEvent& event)
{
    if (!_isDragging)
        return;
    const Vec2 wanted = _grip - Viewport().ScreenToLocal(event.position);
    const Vec2 beyond = Beyond(Limits(), wanted);
    // The pull beyond an end starts at half the finger's pace and nears 90 without reaching it: 30
    // gives about 13, and 180 gives 45.
    SetOffset(wanted - beyond + beyond * kMostOverpull / (glm::abs(beyond) + 2 * kMostOverpull));
}

void ScrollView::OnEndDrag(const PointerEvent& /*event*/)
{
    _isDragging = false;
}

void ScrollView::Update()
{
    const float seconds = Time::UnscaledDelta();
    if (seconds <= 0)
        return;
    if (!_isDragging)
        return Coast(seconds);
    const Vec2 offset = Offset();
    // Old minus new, because the content moves against the offset; Coast subtracts the velocity
    // for the same reason.
    const Vec2 latest = (std::exchange(_lastOffset, offset) - offset) / seconds;
    // The exponential makes the smoothing independent of the frame rate. After 0.02 seconds the
    // old velocity still weighs about 0.61.
    _velocity = Lerp(latest, _velocity, std::exp(-kVelocitySmoothing * seconds));
}

void ScrollView::Coast(float seconds)
{
    const Vec2 offset = Offset() - _velocity * seconds;
    // An axis that cannot scroll is left out, as SetOffset could never bring it back and the
    // content would not come to rest.
    const Vec2 beyond = Beyond(Limits(), offset) * Vec2(_isHorizontal, _isVertical);
    for (const int axis : {0, 1})
        _velocity[axis] *= std::exp(-(beyond[axis] == 0 ? kFriction : kFrictionBeyondEnd) * seconds);

    const bool isAtRest = glm::length(_velocity) < kRestingSpeed && glm::length(beyond) < kRestingDistance;
    if (isAtRest)
        _velocity = Vec2(0);
    // Comes before SetOffset, so that a listener of `Scrolled` which resizes the content can
    // switch updating on again.
    SetUpdating(!isAtRest);
    // At rest the remainder is removed at once, to end exactly on the limit. Otherwise a frame of
    // 0.02 seconds takes back about 24 percent of it.
    SetOffset(offset - beyond * (isAtRest ? 1 : 1 - std::exp(-kSpringRate * seconds)));
}

Vec2 ScrollView::Offset() const
{
    return Viewport().LocalRect().min - _content->RectInParent().min;
}

void ScrollView::SetOffset(Vec2 offset)
{
    const Vec2 way = (Offset() - offset) * Vec2(_isHorizontal, _isVertical);
    if (way == Vec2(0))
        return;
    _content->SetAnchoredPosition(_content->AnchoredPosition() + way);
    Scrolled.Raise(NormalizedPosition());
}

Rect ScrollView::Limits() const
{
    const Vec2 spare = _content->RectInParent().Size() - Viewport().Size();
    // Content 800 high in a viewport of 500 may go from 0 to 300. At 300 high both bounds are
    // -200, which pins it to the top; content that is too narrow stays at the left with 0.
    return {{0, std::min(spare.y, 0.0f)}, {std::max(spare.x, 0.0f), spare.y}};
}

} // namespace Engine
