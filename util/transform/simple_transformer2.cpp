/*
 * Brings transforms to the poses of named markers. Start or the first look-up turns the two listed
 * fields into tables by key, and the calls that take keys resolve them there before anything
 * moves. ChangeFrom and ChangeBezier check target and keys first and then start a routine, which
 * writes the target step by step and sets the end pose last. A failed check in those two logs,
 * runs the callback and returns an empty handle. Shake needs no keys and starts its routine
 * directly.
 */
#include "util/transform/simple_transformer2.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/math/rotation.h"
#include "util/math/math_util.h"
#include "util/transform/simple_transform_info.h"

#include <cmath>

namespace Quillet::Util::SimpleTF
{
namespace
{

using Engine::Quat;
using Engine::Vec3;

// The three option bits together: 1 + 2 + 4. ChangeFrom uses it to drop other bits.
constexpr int kAllFlags = 7;

bool Has(int flags, SimpleTransformer2::EOption option)
{
    return (flags & static_cast<int>(option)) != 0;
}

/// Blends two rotations along the shorter way and normalises; `t` outside 0..1 runs on beyond them.
Quat Nlerp(Quat from, Quat to, float t)
{
    // A quaternion and its negative are the same rotation, but a negative dot product means the
    // blend would take the long way round; flipping one end picks the short way.
    if (glm::dot(from, to) < 0)
        to = -to;
    const Quat blended = from * (1 - t) + to * t;
    const float length = glm::length(blended);
    // The weighted sum is shorter than a unit quaternion between the ends, so it is scaled back to
    // length 1. A sum of length 0 has no direction to scale, and the end rotation stands in for
    // it.
    return length > 0 ? blended / length : to;
}

// Half the range to either side on each axis: a range of 4 gives an offset from -2 to 2. The
// braces make x, y and z draw in that order, which keeps a seeded sequence repeatable.
Vec3 Spread(Vec3 range)
{
    return {Engine::Random::Range(-range.x / 2, range.x / 2), Engine::Random::Range(-range.y / 2, range.y / 2),
            Engine::Random::Range(-range.z / 2, range.z / 2)};
}

} // namespace

void SimpleTransformer2::Fields(Engine::FieldList& fields)
{
    fields("_infos", _infos);
    fields("_curves", _curves);
}

void SimpleTransformer2::InitSet()
{
    // Start and the look-ups both come here, so whichever is first builds the tables and later
    // calls leave them alone.
    if (_initedSet)
        return;
    _initedSet = true;
    _infoSet.emplace();
    // Empty slots in the list are skipped, so the table holds no empty marker and a successful
    // look-up can be used without another test.
    for (const Engine::Ref<SimpleTransformInfo>& info : _infos)
        if (info)
            _infoSet->Set(info->Key(), info);
    _curveSet.emplace();
    for (const std::optional<CurveInfo>& curve : _curves)
        if (curve)
            _curveSet->Set(curve->Key, *curve);
}

Engine::Ref<SimpleTransformInfo> SimpleTransformer2::FindInfo(std::string_view key)
{
    // A look-up may come before Start has run; the tables are then built here.
    if (!_infoSet)
        InitSet();
    if (key.empty() || !_infoSet)
        return nullptr;
    const Engine::Ref<SimpleTransformInfo>* found = _infoSet->Find(std::string(key));
    return found ? *found : nullptr;
}

Engine::Ref<Engine::Transform> SimpleTransformer2::GetTransform(std::string_view key)
{
    const Engine::Ref<SimpleTransformInfo> info = FindInfo(key);
    return info ? Engine::Ref<Engine::Transform>(&info->Transform()) : nullptr;
}

// A marker at the world origin gives the same answer as an unknown key; GetTransform tells the two
// apart.
Vec3 SimpleTransformer2::GetPosition(std::string_view key)
{
    const Engine::Ref<SimpleTransformInfo> info = FindInfo(key);
    return info ? info->Transform().Position() : Vec3(0);
}

Vec3 SimpleTransformer2::GetRotation(std::string_view key)
{
    const Engine::Ref<SimpleTransformInfo> info = FindInfo(key);
    return info ? info->Transform().Euler() : Vec3(0);
}

Vec3 SimpleTransformer2::GetScale(std::string_view key)
{
    const Engine::Ref<SimpleTransformInfo> info = FindInfo(key);
    return info ? info->Transform().LocalScale() : Vec3(0);
}

// The result points into the table, which is filled once and then left as it is. ChangeFrom and
// ChangeBezier hand the curve itself on by value, so their routines do not hold this pointer.
const SimpleTransformer2::CurveInfo* SimpleTransformer2::GetCurve(std::string_view key)
{
    if (!_curveSet)
        InitSet();
    return key.empty() || !_curveSet ? nullptr : _curveSet->Find(std::string(key));
}

// Position and rotation are in world space but scale is local, so under a parent of another scale
// the target ends at another world size than the marker.
SimpleTransformer2::Pose SimpleTransformer2::Read(const Engine::Transform& transform)
{
    return {transform.Position(), transform.Rotation(), transform.LocalScale()};
}

void SimpleTransformer2::Write(Engine::Transform& target, int flags, const Pose& pose)
{
    if (Has(flags, EOption::Position))
        target.SetPosition(pose.position);
    if (Has(flags, EOption::Rotation))
        target.SetRotation(pose.rotation);
    if (Has(flags, EOption::Scale))
        target.SetLocalScale(pose.scale);
}

// Nothing is started here, and a change that is already running will write over the result on its
// next step. The option is not masked or checked: a value with none of the three bits writes
// nothing.
void SimpleTransformer2::ChangeImmediate(Engine::Ref<Engine::Transform> target, EOption option, std::string_view endKey)
{
    if (!target)
        return Engine::Log::Error("[SimpleTransformer2.ChangeImmediate] 타겟을 찾을 수 없습니다.");
    if (endKey.empty())
        return Engine::Log::Error("[SimpleTransformer2.ChangeImmediate] 변경할 정보의 키가 없습니다.");
    const Engine::Ref<SimpleTransformInfo> end = FindInfo(endKey);
    if (!end)
        return Engine::Log::Error("[SimpleTransformer2.ChangeImmediate] 해당 키의 정보를 찾을 수 없습니다. key: {}",
                                  endKey);
    Write(*target, static_cast<int>(option), Read(end->Transform()));
}

Engine::RoutineHandle SimpleTransformer2::Change(Engine::Ref<Engine::Transform> target, EOption option, float duration,
                                                 std::string_view endKey, std::string_view curveKey,
                                                 DoneCallback doneCallback, bool isClamped)
{
    // No begin key means starting from the target itself. An empty begin key is a different case,
    // which ChangeFrom refuses.
    return ChangeFrom(target, option, duration, std::nullopt, endKey, curveKey, std::move(doneCallback), isClamped);
}

Engine::RoutineHandle SimpleTransformer2::Change(Engine::Ref<Engine::Transform> target, EOption option, float duration,
                                                 std::string_view beginKey, std::string_view endKey,
                                                 std::string_view curveKey, DoneCallback doneCallback, bool isClamped)
{
    return ChangeFrom(target, option, duration, beginKey, endKey, curveKey, std::move(doneCallback), isClamped);
}

Engine::RoutineHandle SimpleTransformer2::ChangeFrom(Engine::Ref<Engine::Transform> target, EOption option,
                                                     float duration, std::optional<std::string_view> beginKey,
                                                     std::string_view endKey, std::string_view curveKey,
                                                     DoneCallback doneCallback, bool isClamped)
{
    // Used for each early exit. It reads the callback by reference, so the callback must not be
    // moved away before the last check has passed; the only move is in the final statement.
    const auto fail = [&](std::string_view message, std::string_view key = {}) -> Engine::RoutineHandle {
        Engine::Log::Error("[SimpleTransformer2.Change] {}{}", message, key);
        if (doneCallback)
            doneCallback();
        return nullptr;
    };
    if (!target)
        return fail("타겟을 찾을 수 없습니다.");
    if (beginKey && beginKey->empty())
        return fail("시작 정보의 키가 없습니다.");
    if (endKey.empty())
        return fail("끝 정보의 키가 없습니다.");
    if (curveKey.empty())
        return fail("커브 정보의 키가 없습니다.");
    // Without a begin key the target serves as its own beginning. Co_Change reads that pose once
    // before it writes, so the two being the same object does no harm.
    Engine::Ref<Engine::Transform> begin = target;
    if (beginKey)
    {
        const Engine::Ref<SimpleTransformInfo> info = FindInfo(*beginKey);
        if (!info)
            return fail("시작 정보를 찾을 수 없습니다. key: ", *beginKey);
        begin = &info->Transform();
    }
    const Engine::Ref<SimpleTransformInfo> end = FindInfo(endKey);
    if (!end)
        return fail("끝 정보를 찾을 수 없습니다. key: ", endKey);
    const CurveInfo* curve = GetCurve(curveKey);
    if (!curve)
        return fail("커브 정보를 찾을 수 없습니다. key: ", curveKey);
    // Unknown bits are dropped before the test: 9 becomes 1 and moves the position alone, while 8
    // becomes 0 and is refused.
    const int flags = static_cast<int>(option) & kAllFlags;
    if (flags == 0)
        return fail(fmt::format("해당 옵션을 실행할 수 없습니다. option: {}", static_cast<int>(option)));
    return StartRoutine(
        Co_Change(target, flags, begin, end, curve->Curve, duration, isClamped, std::move(doneCallback)));
}

Engine::Routine SimpleTransformer2::Co_Change(Engine::Ref<Engine::Transform> target, int flags,
                                              Engine::Ref<Engine::Transform> begin,
                                              Engine::Ref<SimpleTransformInfo> end, Engine::Curve curve, float duration,
                                              bool isClamped, DoneCallback doneCallback)
{
    float elapsed = 0;
    // Taken once, before the first write. When `begin` is the target, reading it again each frame
    // would pick up the tween's own output and the steps would compound.
    const Pose from = Read(*begin);
    // A duration of 0 or less skips the loop, so the division below never sees a zero.
    while (elapsed < duration)
    {
        // With a duration of 2 and 0.5 elapsed the curve is asked for 0.25. Its answer may lie
        // outside 0 to 1, and without clamping the pose overshoots: from x 0 to x 10, a value of
        // 1.1 gives 11.
        float t = curve.Evaluate(elapsed / duration);
        if (isClamped)
            t = std::clamp(t, 0.0f, 1.0f);
        // The end is followed as it moves; the beginning stays where it was.
        const Pose to = Read(end->Transform());
        Write(*target, flags,
              {from.position + (to.position - from.position) * t, Nlerp(from.rotation, to.rotation, t),
               from.scale + (to.scale - from.scale) * t});
        // The wait comes after the write, so the first blended pose is set before any frame has
        // passed.
        co_await Engine::NextFrame();
        elapsed += Engine::Time::Delta();
    }
    // The loop stops at the first frame past the duration without writing for it, and the curve
    // need not end at 1, so the marker's pose is set outright.
    Write(*target, flags, Read(end->Transform()));
    if (doneCallback)
        doneCallback();
}

Engine::RoutineHandle SimpleTransformer2::ChangePositionBezier(Engine::Ref<Engine::Transform> target,
                                                               EUpdateOption updateOption, float duration,
                                                               std::string_view middleKey, std::string_view endKey,
                                                               std::string_view curveKey, DoneCallback doneCallback)
{
    return ChangeBezier(target, updateOption, duration, middleKey, Vec3(0), endKey, Vec3(0), curveKey,
                        std::move(doneCallback));
}

Engine::RoutineHandle SimpleTransformer2::ChangeRangePositionBezier(
    Engine::Ref<Engine::Transform> target, EUpdateOption updateOption, float duration, std::string_view middleKey,
    Vec3 middleRange, std::string_view endKey, Vec3 endRange, std::string_view curveKey, DoneCallback doneCallback)
{
    return ChangeBezier(target, updateOption, duration, middleKey, middleRange, endKey, endRange, curveKey,
                        std::move(doneCallback));
}

// Shared by both public flights; the plain one passes zero ranges. Everything is looked up before
// the first random draw, so a refused call leaves the random sequence where it was.
Engine::RoutineHandle SimpleTransformer2::ChangeBezier(Engine::Ref<Engine::Transform> target,
                                                       EUpdateOption updateOption, float duration,
                                                       std::string_view middleKey, Vec3 middleRange,
                                                       std::string_view endKey, Vec3 endRange,
                                                       std::string_view curveKey, DoneCallback doneCallback)
{
    const auto fail = [&](std::string_view message, std::string_view key = {}) -> Engine::RoutineHandle {
        Engine::Log::Error("[SimpleTransformer2.ChangeBezier] {}{}", message, key);
        if (doneCallback)
            doneCallback();
        return nullptr;
    };
    if (!target)
        return fail("타겟을 찾을 수 없습니다.");
    if (middleKey.empty())
        return fail("중간 정보의 키가 없습니다.");
    if (endKey.empty())
        return fail("끝 정보의 키가 없습니다.");
    if (curveKey.empty())
        return fail("커브 정보의 키가 없습니다.");
    const Engine::Ref<SimpleTransformInfo> middle = FindInfo(middleKey);
    if (!middle)
        return fail("중간 정보를 찾을 수 없습니다. key: ", middleKey);
    const Engine::Ref<SimpleTransformInfo> end = FindInfo(endKey);
    if (!end)
        return fail("끝 정보를 찾을 수 없습니다. key: ", endKey);
    const CurveInfo* curve = GetCurve(curveKey);
    if (!curve)
        return fail("커브 정보를 찾을 수 없습니다. key: ", curveKey);
    // Drawn in this order, start (which has no spread) first, so that one seed gives one flight.
    const Vec3 start = target->Position() + Spread(Vec3(0));
    const Vec3 through = middle->Transform().Position() + Spread(middleRange);
    const Vec3 to = end->Transform().Position() + Spread(endRange);
    // The three points are handed over as plain positions, so markers that move during the flight
    // do not bend it, unlike the end of Co_Change.
    return StartRoutine(Co_ChangePositionBezier(target, updateOption, duration, start, through, to, curve->Curve,
                                                std::move(doneCallback)));
}

Engine::Routine SimpleTransformer2::Co_ChangePositionBezier(Engine::Ref<Engine::Transform> target,
                                                            EUpdateOption updateOption, float duration, Vec3 start,
                                                            Vec3 middle, Vec3 end, Engine::Curve curve,
                                                            DoneCallback doneCallback)
{
    float elapsed = 0;
    while (elapsed < duration)
    {
        // The curve's value is not clamped, so a curve that leaves 0 to 1 carries the target
        // beyond the ends of the flight.
        target->SetPosition(LerpBezier(start, middle, end, curve.Evaluate(elapsed / duration)));
        if (updateOption == EUpdateOption::FixedUpdate)
        {
            co_await Engine::FixedStep();
            // The clock advances by the same constant each step, so the number of steps depends on
            // the duration and not on the frame rate.
            elapsed += Engine::Time::kFixedDelta;
        }
        else
        {
            co_await Engine::NextFrame();
            elapsed += Engine::Time::Delta();
        }
    }
    // The last step of the loop stays short of the full duration, so the drawn end point is set
    // here.
    target->SetPosition(end);
    if (doneCallback)
        doneCallback();
}

void SimpleTransformer2::Shake(Engine::Ref<Engine::Transform> target, float duration, int shakingCount, float maxRange,
                               float rangeRatio, bool toSmall)
{
    // A count of 0 would divide by zero in the interval, and a negative one has no swings to make.
    if (shakingCount <= 0 || !target)
        return;
    StartRoutine(Co_Shake(target, duration, shakingCount, maxRange, rangeRatio, toSmall));
}

Engine::Routine SimpleTransformer2::Co_Shake(Engine::Ref<Engine::Transform> target, float duration, int shakingCount,
                                             float maxRange, float rangeRatio, bool toSmall)
{
    // The loop makes one swing more than the count, the last one heading home. With a duration of
    // 1 and a count of 4, each swing takes 0.25 and the whole shake about 1.25.
    const float interval = duration / static_cast<float>(shakingCount);
    // Growing swings start small and are divided by the ratio each time. With a range of 8, a
    // ratio of 0.5 and a count of 3 they reach 1, 2 and 4; shrinking ones reach 8, 4 and 2.
    float range = toSmall ? maxRange : CalcShakeToLargeRange(maxRange, rangeRatio, shakingCount);
    const Vec3 home = target->Position();
    // The counter is 64 bits wide because the bound is included: with the largest int as the
    // count, an int counter would overflow.
    for (int64_t segment = 0; segment <= shakingCount; ++segment)
    {
        float elapsed = 0;
        // Read afresh for each swing, so it carries on from where the last frame left the target
        // and does not jump.
        const Vec3 begin = target->Position();
        // A random heading about the up axis turns the right vector, so the aim lies on a
        // horizontal circle of radius `range` around the starting place. The last segment aims at
        // that place itself.
        const Vec3 end =
            segment == shakingCount
                ? home
                : home + Engine::AngleAxis(Engine::Random::Range(0.0f, 360.0f), Engine::kUp) * Engine::kRight * range;
        // A duration of 0 or less makes no swing at all, and the target is left untouched.
        while (elapsed < interval)
        {
            target->SetPosition(begin + (end - begin) * std::clamp(elapsed / interval, 0.0f, 1.0f));
            co_await Engine::NextFrame();
            elapsed += Engine::Time::Delta();
        }
        range = toSmall ? range * rangeRatio : range / rangeRatio;
    }
}

// A range of 8 with a ratio of 0.5 and a count of 3 gives 1. A count of 0 or less returns the
// range unchanged, and a large count goes through pow so the loop stays short.
float SimpleTransformer2::CalcShakeToLargeRange(float range, float ratio, int count)
{
    // Beyond a few dozen steps the product has settled at 0 or infinity, or moves by less than its rounding.
    constexpr int kMultipliedSteps = 64;
    if (count > kMultipliedSteps)
        return range * std::pow(ratio, static_cast<float>(count));
    for (int i = 0; i < count; ++i)
        range *= ratio;
    return range;
}

Vec3 SimpleTransformer2::LerpBezier(Vec3 start, Vec3 middle, Vec3 end, float delta)
{
    return MathUtil::Calc_Bezier(start, middle, end, delta);
}

} // namespace Quillet::Util::SimpleTF
