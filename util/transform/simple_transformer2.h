#pragma once

#include "engine/assets/fields.h"
#include "engine/core/callback.h"
#include "engine/tween/curve.h"

#include <optional>
#include <string>
#include <string_view>

namespace Quillet::Util::SimpleTF
{

class SimpleTransformInfo;

/// Moves, turns and scales objects between the poses of named markers: at once, over a time along a named curve,
/// along a curved flight through two markers, or in a shake. Every timed change is a routine of this component and
/// ends only by itself or through its handle; two changes of one target both write it.
class SimpleTransformer2 : public Engine::Component
{
public:
    /// Which properties a change touches.
    enum class EOption
    {
        Position = 1,
        Rotation = 2,
        Scale = 4,
    };

    /// The time base of a curved flight.
    enum class EUpdateOption
    {
        /// A step a frame, by the scaled frame time.
        Update = 0,
        /// A step a fixed step, by its length.
        FixedUpdate = 1,
    };

    struct CurveInfo
    {
        std::string Key;
        Engine::Curve Curve;

        void Fields(Engine::FieldList& fields)
        {
            fields("Key", Key);
            fields("Curve", Curve);
        }
    };

    using DoneCallback = Engine::Callback<void()>;

    /// Builds the look-up tables once; later markers and curves are not seen.
    void InitSet();

    Engine::Ref<Engine::Transform> GetTransform(std::string_view key);
    /// The zero vector for a key that is empty or not in the table, as are the next two.
    Engine::Vec3 GetPosition(std::string_view key);
    /// As Euler angles in degrees.
    Engine::Vec3 GetRotation(std::string_view key);
    Engine::Vec3 GetScale(std::string_view key);
    const CurveInfo* GetCurve(std::string_view key);

    /// Position, rotation, then scale, as `option` asks.
    void ChangeImmediate(Engine::Ref<Engine::Transform> target, EOption option, std::string_view endKey);

    /// Tweens from the target's own pose to the marker `endKey`, which is followed as it moves. A `duration` of 0
    /// or less sets the end pose and calls back before returning. On a failure it logs, calls back and returns none.
    Engine::RoutineHandle Change(Engine::Ref<Engine::Transform> target, EOption option, float duration,
                                 std::string_view endKey, std::string_view curveKey, DoneCallback doneCallback = {},
                                 bool isClamped = true);
    /// The same from the pose of the marker `beginKey`, taken when it starts.
    Engine::RoutineHandle Change(Engine::Ref<Engine::Transform> target, EOption option, float duration,
                                 std::string_view beginKey, std::string_view endKey, std::string_view curveKey,
                                 DoneCallback doneCallback, bool isClamped);

    /// Flies the target's position from where it stands through `middleKey` to `endKey` along a quadratic curve.
    /// The three points are fixed at the start.
    Engine::RoutineHandle ChangePositionBezier(Engine::Ref<Engine::Transform> target, EUpdateOption updateOption,
                                               float duration, std::string_view middleKey, std::string_view endKey,
                                               std::string_view curveKey, DoneCallback doneCallback = {});
    /// The same with the middle and end points spread at random, by up to half the range on each axis.
    Engine::RoutineHandle ChangeRangePositionBezier(Engine::Ref<Engine::Transform> target, EUpdateOption updateOption,
                                                    float duration, std::string_view middleKey,
                                                    Engine::Vec3 middleRange, std::string_view endKey,
                                                    Engine::Vec3 endRange, std::string_view curveKey,
                                                    DoneCallback doneCallback = {});

    /// Swings the target's position about where it stands, `shakingCount` times on a horizontal circle and then
    /// back, each swing `duration` ÷ `shakingCount` long. With `toSmall` the swings shrink from `maxRange` by
    /// `rangeRatio` each time, else they grow towards it.
    void Shake(Engine::Ref<Engine::Transform> target, float duration, int shakingCount, float maxRange,
               float rangeRatio, bool toSmall);

    /// `range` times `ratio`, `count` times over.
    static float CalcShakeToLargeRange(float range, float ratio, int count);
    /// Not clamped: a `delta` outside 0..1 runs on beyond the ends.
    static Engine::Vec3 LerpBezier(Engine::Vec3 start, Engine::Vec3 middle, Engine::Vec3 end, float delta);

    void Fields(Engine::FieldList& fields) override;

protected:
    void Start() override { InitSet(); }

private:
    /// What a linear tween touches, read from one transform.
    struct Pose
    {
        Engine::Vec3 position{0};
        Engine::Quat rotation{1, 0, 0, 0};
        Engine::Vec3 scale{1};
    };

    Engine::Ref<SimpleTransformInfo> FindInfo(std::string_view key);
    Engine::RoutineHandle ChangeFrom(Engine::Ref<Engine::Transform> target, EOption option, float duration,
                                     std::optional<std::string_view> beginKey, std::string_view endKey,
                                     std::string_view curveKey, DoneCallback doneCallback, bool isClamped);
    Engine::RoutineHandle ChangeBezier(Engine::Ref<Engine::Transform> target, EUpdateOption updateOption,
                                       float duration, std::string_view middleKey, Engine::Vec3 middleRange,
                                       std::string_view endKey, Engine::Vec3 endRange, std::string_view curveKey,
                                       DoneCallback doneCallback);

    static Pose Read(const Engine::Transform& transform);
    static void Write(Engine::Transform& target, int flags, const Pose& pose);

    /// Each of the seven choices of properties is this one routine with other flags.
    static Engine::Routine Co_Change(Engine::Ref<Engine::Transform> target, int flags,
                                     Engine::Ref<Engine::Transform> begin, Engine::Ref<SimpleTransformInfo> end,
                                     Engine::Curve curve, float duration, bool isClamped, DoneCallback doneCallback);
    static Engine::Routine Co_ChangePositionBezier(Engine::Ref<Engine::Transform> target, EUpdateOption updateOption,
                                                   float duration, Engine::Vec3 start, Engine::Vec3 middle,
                                                   Engine::Vec3 end, Engine::Curve curve, DoneCallback doneCallback);
    static Engine::Routine Co_Shake(Engine::Ref<Engine::Transform> target, float duration, int shakingCount,
                                    float maxRange, float rangeRatio, bool toSmall);

    Engine::List<Engine::Ref<SimpleTransformInfo>> _infos;
    Engine::List<std::optional<CurveInfo>> _curves;

    bool _initedSet = false;
    /// Keyed by the text itself: two keys never share an entry. A later marker of one key replaces an earlier one.
    std::optional<Engine::OrderedMap<std::string, Engine::Ref<SimpleTransformInfo>>> _infoSet;
    std::optional<Engine::OrderedMap<std::string, CurveInfo>> _curveSet;
};

} // namespace Quillet::Util::SimpleTF
