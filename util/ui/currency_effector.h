#pragma once

#include "engine/assets/asset.h"
#include "engine/assets/fields.h"
#include "engine/core/event.h"
#include "engine/tween/curve.h"

#include <vector>

namespace Engine
{
class CanvasRect;
class Sprite;
} // namespace Engine

namespace Quillet::UI
{

class CurrencyParticle;

/// A burst of currency icons: they spring out around the spread centre, hang there for a moment and fly into the
/// absorb centre, the nearest first. The icons come from a pool that grows in blocks when a burst finds too few
/// free ones. Positions are anchored positions in canvas units, times are game seconds.
class CurrencyEffector : public Engine::Component
{
public:
    struct SpreadInfo
    {
        Engine::Ref<CurrencyParticle> Partial;
        Engine::Vec2 TargetPoint{0};
        float SpraedTimeLength = 0;
        float AbsorbDist = 0;
    };

    /// Called once the icons start their flight, with the shortest and longest flight time; (0, 0) for a burst
    /// that found no icon.
    using OnPlayAbsorb = Engine::Callback<void(float, float)>;

    /// Fills the pool up to its size from the icon template.
    void Init();

    Engine::RoutineHandle Play(int count, OnPlayAbsorb onPlayAbsorb,
                               Engine::Ref<Engine::Transform> spreadPoint = nullptr)
    {
        return Play({}, Engine::Vec2(0), count, std::move(onPlayAbsorb), spreadPoint);
    }
    /// Shows `iconSprite` at `iconSize` when a sprite is given; does nothing at all for a `count` of 0 or less.
    /// The handle is empty once the icons are on their way, or when the burst was stopped before.
    Engine::RoutineHandle Play(Engine::Asset<Engine::Sprite> iconSprite, Engine::Vec2 iconSize, int count,
                               OnPlayAbsorb onPlayAbsorb, Engine::Ref<Engine::Transform> spreadPoint = nullptr);

    /// Stops every burst and parks every icon.
    void HideAllParticle();

    void SetSpreadPoint_FromUI(Engine::Vec3 worldPosition);
    void SetAbsorbPoint_FromUI(Engine::Vec3 worldPosition);

    /// Once for each icon that arrives.
    Engine::Event<>& OnAbsorbParticle() { return _onAbsorbPartial; }
    int PoolSize() const { return _particleList.Count(); }

    void Fields(Engine::FieldList& fields) override;
    void Check() const override;

private:
    struct Bests
    {
        float angle = 0;
        float longestSpread = -std::numeric_limits<float>::max();
        float nearestAbsorb = std::numeric_limits<float>::max();
        float farthestAbsorb = -std::numeric_limits<float>::max();
    };

    /// Appends `count` new icons, parked; none without a template.
    void Generate(int count);
    std::vector<SpreadInfo> Calc_PlayInfos(Engine::Asset<Engine::Sprite> iconSprite, Engine::Vec2 iconSize, int count,
                                           Bests& bests);
    /// One pass over `check` pool entries from the one after `_lastUsedPartialIndex`.
    void ChooseIcons(Engine::Asset<Engine::Sprite> iconSprite, Engine::Vec2 iconSize, int check, int& remain,
                     Bests& bests, std::vector<SpreadInfo>& infos);

    Engine::Routine CoroutinePlay(Engine::Asset<Engine::Sprite> iconSprite, Engine::Vec2 iconSize, int count,
                                  OnPlayAbsorb onPlayAbsorb);
    Engine::Routine CoroutineSpread(SpreadInfo info);
    Engine::Routine CoroutineAbsorb(Engine::Ref<CurrencyParticle> particle, float timeLength);

    int _particleCount = 100;
    bool _autoGenerate = true;
    int _autoGenerateCount = 50;
    int _autoGenerateMaxCount = 300;
    Engine::Ref<CurrencyParticle> _particleOrigin;
    Engine::List<Engine::Ref<CurrencyParticle>> _particleList;

    /// Canvas units from the spread centre.
    float _spread_MinDistance = 30;
    float _spread_MaxDistance = 130;
    /// Seconds, at the nearest and the farthest distance.
    float _spread_MinTimeLength = 0.2f;
    float _spread_MaxTimeLength = 0.45f;
    float _spread_StartScale = 0.7f;
    float _spread_EndScale = 0.7f;
    Engine::Curve _spread_MoveCurve = Engine::Curve::Of(Engine::Ease::OutQuad);
    Engine::Curve _spread_ScaleCurve;
    Engine::Ref<Engine::CanvasRect> _spread_CenterPoint;

    /// Seconds, for the nearest and the farthest icon.
    float _absorb_MinTimeLength = 0.3f;
    float _absorb_MaxTimeLength = 0.7f;
    float _absorb_EndScale = 1;
    Engine::Curve _absorb_MoveCurve = Engine::Curve::Of(Engine::Ease::InQuad);
    Engine::Curve _absorb_ScaleCurve;
    Engine::Ref<Engine::CanvasRect> _absorb_CenterPoint;

    int _lastUsedPartialIndex = 0;
    Engine::Event<> _onAbsorbPartial;
};

} // namespace Quillet::UI
