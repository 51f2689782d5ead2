#include "game/stations/transfer.h"

#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "engine/tween/tweens.h"
#include "game/characters/player.h"
#include "game/core/analytics_manager.h"
#include "game/core/follow_camera.h"
#include "game/core/game_manager.h"
#include "game/core/haptic_tap.h"
#include "game/core/my_math.h"
#include "game/core/object_pool_manager.h"
#include "game/core/singletons.h"
#include "game/core/sound_id.h"
#include "game/core/sound_manager.h"
#include "game/interface/guide_manager.h"
#include "game/stations/item.h"
#include "game/stations/order_balloon_manager.h"

#include <algorithm>

float Transfer::WaitTime(int count, float runSeconds)
{
    return count > 0 ? std::min(runSeconds / static_cast<float>(count), kLongestWait) : kLongestWait;
}

bool Transfer::IsPlayer(const Engine::Object& other)
{
    return other.Name().find("Player") != std::string::npos;
}

bool Transfer::IsFree()
{
    const FollowCamera& camera = Camera();
    return (!camera.IsFollowingMode || camera.following) && !Game().StageChangeWait();
}

bool Transfer::Admits(const Engine::Object& other)
{
    return IsPlayer(other) && !Game().isLoading && IsFree();
}

bool Transfer::GuideStep(int step, bool hide, bool showNext)
{
    GameManager& game = Game();
    if (game.StageIndex() != 0 || Guide().GuideIndex() != step)
        return false;
    if (hide)
        game.GuideInActiveEvent.Raise();
    if (showNext)
        game.GuideActiveEvent.Raise();
    return true;
}

void Transfer::Click(int remaining, int current)
{
    const float share = remaining > 0 ? static_cast<float>(remaining - current) / static_cast<float>(remaining) : 0;
    Sound().PlayFX(SoundId::GaugeFill, MyMath::Math::Clamp(share + 1, 1, 2));
    HapticTap::Light();
}

void Transfer::Detach(Item& item, bool upright)
{
    Engine::Object& object = item.Owner();
    if (upright)
        object.SetRotation(Engine::kNoRotation);
    object.SetParent(nullptr, Engine::Keep::WorldPose);
    Engine::Tweens::Kill(object);
    object.SetLocalScale(Engine::kOne);
}

Engine::Vec3 Transfer::PullBack(Engine::Vec3 target, Engine::Vec3 root, Engine::Vec3 from)
{
    return target - kPullBack * Engine::Vec3(root.x - from.x, 0, root.z - from.z);
}

Item& Transfer::Take(ItemType kind)
{
    Engine::Object& object = Pools().PopFromPool(kind);
    Engine::Tweens::Kill(object);
    return *object.Get<Item>();
}

void Transfer::GiveBack(Item& item)
{
    Pools().PushToPool(item.itemType, item.Owner());
}

void Transfer::Settle(Item& item, Engine::Object& root)
{
    Engine::Object& object = item.Owner();
    object.SetParent(root, Engine::Keep::WorldPose);
    object.SetLocalScale(Engine::kOne);
    Engine::Tweens::MoveLocal(object, Engine::Axis::X, 0, kSlideSeconds);
    Engine::Tweens::MoveLocal(object, Engine::Axis::Z, 0, kSlideSeconds);
}

namespace
{

template <class Manager>
Manager& Registered(Engine::Ref<Manager>& entry)
{
    if (!entry)
        entry = Manager::Instance();
    return *entry;
}

} // namespace

GameManager& Transfer::Game()
{
    return Registered(Singletons::gameManager);
}

SoundManager& Transfer::Sound()
{
    return Registered(Singletons::soundManager);
}

ObjectPoolManager& Transfer::Pools()
{
    return Registered(Singletons::objectPoolManager);
}

FollowCamera& Transfer::Camera()
{
    return Registered(Singletons::followCamera);
}

GuideManager& Transfer::Guide()
{
    return Registered(Singletons::guideManager);
}

AnalyticsManager& Transfer::Analytics()
{
    return Registered(Singletons::analyticsManager);
}

OrderBalloonManager& Transfer::Balloons()
{
    return Registered(Singletons::orderBalloonManager);
}

Player& Transfer::ThePlayer()
{
    return Game().Player();
}

bool TransferPace::Holds()
{
    if (waited <= wait)
    {
        waited += Engine::Time::SmoothDelta();
        return true;
    }
    waited -= wait;
    return false;
}
