#pragma once

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "engine/triggers/box_trigger.h"
#include "engine/triggers/capsule_collider.h"
#include "engine/tween/tweens.h"

#include <cmath>

/// A load for the engine's frame: walkers on a grid, each circling in its own `Update`, with a collider and a pulsing
/// child, and a trigger on the way of every tenth.
namespace Crowd
{

inline constexpr float kGridStep = 6;
inline constexpr float kCircleRadius = 2;
inline constexpr float kRadiansPerSecond = 2;
inline constexpr int kWalkersPerTrigger = 10;

struct Circler : Engine::Component
{
    Engine::Vec3 centre{0};
    float angle = 0;

    void Update() override
    {
        angle += kRadiansPerSecond * Engine::Time::Delta();
        if (angle > Engine::kPi)
            angle -= 2 * Engine::kPi;
        Transform().SetPosition(centre + Engine::Vec3(std::cos(angle), 0, std::sin(angle)) * kCircleRadius);
    }
};

struct Turnstile : Engine::Component
{
    int64_t* enters = nullptr;

    void OnTriggerEnter(Engine::Object& /*other*/) override { ++*enters; }
};

/// Fills the present world. `enters` counts for as long as that lasts.
inline void Populate(int walkers, int64_t& enters)
{
    using namespace Engine;
    const auto columns = static_cast<int>(std::ceil(std::sqrt(walkers)));
    for (int i = 0; i < walkers; ++i)
    {
        const Vec3 centre = Vec3(i % columns, 0, i / columns) * kGridStep;
        Object& walker = Scene::Create("Walker");
        Circler& circler = walker.Add<Circler>();
        circler.centre = centre;
        circler.angle = Random::Range(-kPi, kPi);
        walker.Add<CapsuleCollider>().radius = 0.4f;
        Tweens::Scale(Scene::Create("Body", walker), Vec3(1.2f), Random::Range(0.4f, 0.6f))
            .SetEase(Ease::InOutSine)
            .SetLoops(kForever, Loop::BackAndForth);

        if (i % kWalkersPerTrigger != 0)
            continue;
        Object& trigger = Scene::Create("Trigger");
        trigger.SetPosition(centre + kRight * kCircleRadius);
        trigger.Add<BoxTrigger>().SetBox(kUp, Vec3(2));
        trigger.Add<Turnstile>().enters = &enters;
    }
}

} // namespace Crowd
