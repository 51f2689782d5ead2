/*
 * Plays bursts of icons that spread out around a centre and then fly to an absorb point, using a
 * pool of particles. Play starts CoroutinePlay, which has Calc_PlayInfos reserve free icons and
 * plan their targets and times, starts one spread routine per icon, waits for the longest, and
 * then starts one absorb routine per icon. A particle's used state links these steps: choosing
 * skips used icons, and the flights stop once their icon is no longer in use. The pool index is
 * kept between bursts, so each search goes on from where the last one stopped.
 */
#include "util/ui/currency_effector.h"

#include "engine/canvas/canvas_rect.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "util/math/math_util.h"
#include "util/ui/currency_particle.h"

#include <cmath>
#include <numbers>

namespace Quillet::UI
{
namespace
{

/// Radians from one icon of a burst to the next: 18 to 40.5 degrees.
constexpr float kLeastTurn = std::numbers::pi_v<float> / 10;
// With these limits a full turn takes between about 9 and 20 icons.
constexpr float kMostTurn = 0.225f * std::numbers::pi_v<float>;

/// Where a centre stands; the origin of the parent without one.
Engine::Vec2 CentreOf(const Engine::Ref<Engine::CanvasRect>& rect)
{
    return rect ? rect->AnchoredPosition() : Engine::Vec2(0);
}

} // namespace

void CurrencyEffector::Fields(Engine::FieldList& fields)
{
    fields("_particleCount", _particleCount);
    fields("_autoGenerate", _autoGenerate);
    fields("_autoGenerateCount", _autoGenerateCount);
    fields("_autoGenerateMaxCount", _autoGenerateMaxCount);
    fields("_particleOrigin", _particleOrigin);
    fields("_particleList", _particleList);
    fields("_spread_MinDistance", _spread_MinDistance);
    fields("_spread_MaxDistance", _spread_MaxDistance);
    fields("_spread_MinTimeLength", _spread_MinTimeLength);
    fields("_spread_MaxTimeLength", _spread_MaxTimeLength);
    fields("_spread_StartScale", _spread_StartScale);
    fields("_spread_EndScale", _spread_EndScale);
    fields("_spread_MoveCurve", _spread_MoveCurve);
    fields("_spread_ScaleCurve", _spread_ScaleCurve);
    fields("_spread_CenterPoint", _spread_CenterPoint);
    fields("_absorb_MinTimeLength", _absorb_MinTimeLength);
    fields("_absorb_MaxTimeLength", _absorb_MaxTimeLength);
    fields("_absorb_EndScale", _absorb_EndScale);
    fields("_absorb_MoveCurve", _absorb_MoveCurve);
    fields("_absorb_ScaleCurve", _absorb_ScaleCurve);
    fields("_absorb_CenterPoint", _absorb_CenterPoint);
}

void CurrencyEffector::Check() const
{
    Engine::Require(_particleCount >= 0, "_particleCount", "must be 0 or more");
    // Calc_PlayInfos divides by this count to work out how many blocks to add.
    Engine::Require(_autoGenerateCount >= 1, "_autoGenerateCount", "must be at least 1");
}

void CurrencyEffector::Init()
{
    if (!_particleOrigin)
        return;
    // Empty entries go first, so that the shortage is counted from real icons: 12 entries with 3
    // empty leave 9, and a wanted count of 10 adds one. A list that is already long enough gives a
    // shortage of 0 or less, and Generate adds nothing.
    _particleList.RemoveIf([](const Engine::Ref<CurrencyParticle>& particle) { return !particle; });
    Generate(_particleCount - _particleList.Count());
}

void CurrencyEffector::Generate(int count)
{
    if (!_particleOrigin)
        return;
    for (int i = 0; i < count; ++i)
    {
        Engine::Object& copy = Engine::Scene::Instantiate(_particleOrigin->Owner(), &Owner());
        // Switched on explicitly, since the copied object may itself be inactive.
        copy.SetActive(true);
        const Engine::Ref<CurrencyParticle> particle = copy.Get<CurrencyParticle>();
        particle->Init();
        _particleList.Add(particle);
    }
}

// A count of 0 or less returns an empty handle without calling back, whereas a burst that finds no
// free icon does call back, with two zeros. A given spread point moves the shared centre, which
// stays there for later bursts.
Engine::RoutineHandle CurrencyEffector::Play(Engine::Asset<Engine::Sprite> iconSprite, Engine::Vec2 iconSize, int count,
                                             OnPlayAbsorb onPlayAbsorb, Engine::Ref<Engine::Transform> spreadPoint)
{
    if (count <= 0)
        return nullptr;
    if (spreadPoint)
        SetSpreadPoint_FromUI(spreadPoint->Position());
    return StartRoutine(CoroutinePlay(iconSprite, iconSize, count, std::move(onPlayAbsorb)));
}

void CurrencyEffector::HideAllParticle()
{
    // The routines stop before the icons are reset, or a flight still under way could move an icon
    // again afterwards. Bursts stopped while they still spread do not reach their callback.
    StopAllRoutines();
    for (int i = 0; i < _particleList.Count(); ++i)
    {
        if (const Engine::Ref<CurrencyParticle>& particle = _particleList[i])
            particle->Init();
        else
            Engine::Log::Warning("[CurrencyEffector - HideAllParticle] {0}'s ParticleList[{1}] is null !",
                                 Owner().Name(), i);
    }
}

void CurrencyEffector::SetSpreadPoint_FromUI(Engine::Vec3 worldPosition)
{
    if (!_spread_CenterPoint)
        return;
    _spread_CenterPoint->Transform().SetPosition(worldPosition);
    // The world position may lie off the plane of the parent; dropping the local depth puts the
    // centre back on it.
    Engine::Vec3 local = _spread_CenterPoint->Transform().LocalPosition();
    _spread_CenterPoint->Transform().SetLocalPosition({local.x, local.y, 0});
}

// Icons read this point when their absorb flight starts, but its length comes from the distance
// measured when they were chosen. A move in between changes where they go, not how long they take.
void CurrencyEffector::SetAbsorbPoint_FromUI(Engine::Vec3 worldPosition)
{
    if (!_absorb_CenterPoint)
        return;
    _absorb_CenterPoint->Transform().SetPosition(worldPosition);
    Engine::Vec3 local = _absorb_CenterPoint->Transform().LocalPosition();
    _absorb_CenterPoint->Transform().SetLocalPosition({local.x, local.y, 0});
}

// Looks at no more than `check` entries and takes up to `remain` free ones. `remain`, `bests` and
// `infos` are carried on by the caller, so a second pass continues the same burst, its angle
// included.
void CurrencyEffector::ChooseIcons(Engine::Asset<Engine::Sprite> iconSprite, Engine::Vec2 iconSize, int check,
                                   int& remain, Bests& bests, std::vector<SpreadInfo>& infos)
{
    const Engine::Vec2 centre = CentreOf(_spread_CenterPoint);
    const Engine::Vec2 absorbPoint = CentreOf(_absorb_CenterPoint);
    int index = _lastUsedPartialIndex;
    const int size = _particleList.Count();
    while (check > 0 && remain > 0)
    {
        // Steps on from the last entry looked at and wraps: in a pool of 5 with a last index of 3
        // the order is 4, 0, 1. An index left over from a longer list wraps to 0 as well.
        index = index + 1 >= size ? 0 : index + 1;
        --check;
        const Engine::Ref<CurrencyParticle>& particle = _particleList[index];
        if (!particle || particle->IsUsed())
            continue;

        // The angle adds up from icon to icon, so neighbours in the burst are kept apart while the
        // steps stay uneven.
        bests.angle += Engine::Random::Range(kLeastTurn, kMostTurn);
        const float distance = Engine::Random::Range(_spread_MinDistance, _spread_MaxDistance);
        SpreadInfo info{particle, centre + distance * Engine::Vec2(std::cos(bests.angle), std::sin(bests.angle)),
                        Util::MathUtil::Lerp_Percent_Between_A_and_B(_spread_MinDistance, _spread_MaxDistance, distance,
                                                                     _spread_MinTimeLength, _spread_MaxTimeLength),
                        0};
        info.AbsorbDist = glm::distance(info.TargetPoint, absorbPoint);
        bests.longestSpread = std::max(bests.longestSpread, info.SpraedTimeLength);
        bests.nearestAbsorb = std::min(bests.nearestAbsorb, info.AbsorbDist);
        bests.farthestAbsorb = std::max(bests.farthestAbsorb, info.AbsorbDist);

        // Without a sprite the size is ignored too, and the icon keeps the look it has.
        if (iconSprite)
        {
            particle->SetIconSprite(iconSprite);
            particle->SetSizeDelta(iconSize);
        }
        // The icon waits at the centre, invisible and at zero scale; CoroutineSpread takes this
        // position as its start and makes it visible. Marking it used right here keeps an
        // overlapping burst from choosing it as well.
        particle->SetAnchoredPosition(centre);
        particle->SetLocalScale(Engine::Vec3(0));
        particle->SetAlpha(0);
        particle->Use();
        infos.push_back(info);
        --remain;
    }
    // Entries that were skipped count too, so the next search begins after the last one looked at.
    _lastUsedPartialIndex = index;
}

std::vector<CurrencyEffector::SpreadInfo> CurrencyEffector::Calc_PlayInfos(Engine::Asset<Engine::Sprite> iconSprite,
                                                                           Engine::Vec2 iconSize, int count,
                                                                           Bests& bests)
{
    std::vector<SpreadInfo> infos;
    int remain = count;
    // One full round of the pool, each entry looked at once.
    ChooseIcons(iconSprite, iconSize, _particleList.Count(), remain, bests, infos);
    const int poolSize = _particleList.Count();
    if (remain > 0 && _autoGenerate && _particleOrigin && poolSize < _autoGenerateMaxCount)
    {
        // In whole blocks, as far as the cap allows; computed in 64 bits so that no count can overflow.
        const int64_t blocks = (static_cast<int64_t>(remain) + _autoGenerateCount - 1) / _autoGenerateCount;
        // With 7 icons still wanted and blocks of 5, two blocks give 10 new ones; if the pool
        // holds 24 and the cap is 30, only 6 are added.
        const auto added = static_cast<int>(
            std::min<int64_t>(blocks * _autoGenerateCount, static_cast<int64_t>(_autoGenerateMaxCount) - poolSize));
        Generate(added);
        // The pass starts just after the last icon taken; from the end of the old pool it reaches the new ones.
        _lastUsedPartialIndex = poolSize - 1;
        // Checking just as many entries as were added covers the new icons and no old ones. The
        // cap can still leave the burst with fewer icons than asked for.
        ChooseIcons(iconSprite, iconSize, added, remain, bests, infos);
    }
    return infos;
}

Engine::Routine CurrencyEffector::CoroutinePlay(Engine::Asset<Engine::Sprite> iconSprite, Engine::Vec2 iconSize,
                                                int count, OnPlayAbsorb onPlayAbsorb)
{
    Bests bests;
    const std::vector<SpreadInfo> infos = Calc_PlayInfos(iconSprite, iconSize, count, bests);
    for (const SpreadInfo& info : infos)
        StartRoutine(CoroutineSpread(info));
    if (infos.empty())
    {
        if (onPlayAbsorb)
            onPlayAbsorb(0, 0);
        co_return;
    }

    // Icons with a shorter spread rest where it left them until the longest one is over, so the
    // absorb flights start together.
    const double spreadEnds = Engine::Time::Now() + bests.longestSpread;
    co_await Engine::Until([spreadEnds] { return Engine::Time::Now() >= spreadEnds - Engine::kTimeTolerance; });

    // Seeded with the extremes so that the first icon replaces both; the list is not empty at this
    // point.
    float shortest = std::numeric_limits<float>::max();
    float longest = -std::numeric_limits<float>::max();
    for (const SpreadInfo& info : infos)
    {
        const float timeLength = Util::MathUtil::Lerp_Percent_Between_A_and_B(
            bests.nearestAbsorb, bests.farthestAbsorb, info.AbsorbDist, _absorb_MinTimeLength, _absorb_MaxTimeLength);
        StartRoutine(CoroutineAbsorb(info.Partial, timeLength));
        shortest = std::min(shortest, timeLength);
        longest = std::max(longest, timeLength);
    }
    // Called as the absorb flights start, not when they end; the two lengths let the receiver time
    // the first and the last arrival.
    if (onPlayAbsorb)
        onPlayAbsorb(shortest, longest);
}

// The plan is taken by value because the routine lives on across frames and must not depend on the
// list in CoroutinePlay.
Engine::Routine CurrencyEffector::CoroutineSpread(SpreadInfo info)
{
    CurrencyParticle& particle = *info.Partial;
    const Engine::Vec2 start = particle.AnchoredPosition();
    particle.SetLocalScale(Engine::Vec3(_spread_StartScale));
    particle.SetAlpha(1);
    float elapsed = 0;
    while (elapsed < info.SpraedTimeLength)
    {
        co_await Engine::NextFrame();
        elapsed += Engine::Time::Delta();
        // Tested after each wait, since the icon may have been reset or removed meanwhile. The
        // handle is tested first because `particle` is a reference to what it points at.
        if (!info.Partial || !particle.IsUsed())
            co_return;
        // The last step can pass 1; the curve's result is clamped, so the icon does not shoot past
        // its target.
        const float t = elapsed / info.SpraedTimeLength;
        particle.SetAnchoredPosition(start + (info.TargetPoint - start) *
                                                 std::clamp(_spread_MoveCurve.Evaluate(t), 0.0f, 1.0f));
        particle.SetLocalScale(
            Engine::Vec3(_spread_StartScale + (_spread_EndScale - _spread_StartScale) *
                                                  std::clamp(_spread_ScaleCurve.Evaluate(t), 0.0f, 1.0f)));
    }
}

Engine::Routine CurrencyEffector::CoroutineAbsorb(Engine::Ref<CurrencyParticle> particle, float timeLength)
{
    const Engine::Vec2 start = particle->AnchoredPosition();
    // Read once, so an absorb centre that moves later does not redirect icons already on their
    // way.
    const Engine::Vec2 end = CentreOf(_absorb_CenterPoint);
    float elapsed = 0;
    while (elapsed < timeLength)
    {
        co_await Engine::NextFrame();
        elapsed += Engine::Time::Delta();
        if (!particle || !particle->IsUsed())
            co_return;
        const float t = elapsed / timeLength;
        particle->SetAnchoredPosition(start + (end - start) * std::clamp(_absorb_MoveCurve.Evaluate(t), 0.0f, 1.0f));
        // Starts from the scale the spread ends with, so the size carries over between the two
        // flights.
        particle->SetLocalScale(
            Engine::Vec3(_spread_EndScale + (_absorb_EndScale - _spread_EndScale) *
                                                std::clamp(_absorb_ScaleCurve.Evaluate(t), 0.0f, 1.0f)));
    }
    // Reached by icons that complete the flight, at once if the length is 0; one that dropped out
    // above raises nothing. The icon is reset before the event, so a listener finds it already
    // finished.
    particle->Init();
    _onAbsorbPartial.Raise();
}

} // namespace Quillet::UI
