#pragma once

#include "engine/core/ref.h"

class AppInfomation;
class Joystick;
class TouchManager;
class GameManager;
class UIManager;
class ObjectPoolManager;
class FollowCamera;
class GuideManager;
class SoundManager;
class AnalyticsManager;
class DriveCarSpawner;
class CustomerSpawner;
class StringManager;
class OrderBalloonManager;
class TransitionManager;

/// Where every part of the game finds the scene's managers. Each manager enters itself when it wakes; a few fill
/// the entries of others that are still empty, so the wake order of the scene does not matter. Readers use the
/// entries without testing them: a missing manager fails loudly at its first use.
struct Singletons
{
    static inline Engine::Ref<AppInfomation> appInfomation;
    static inline Engine::Ref<::Joystick> Joystick;
    static inline Engine::Ref<TouchManager> touchManager;
    static inline Engine::Ref<GameManager> gameManager;
    static inline Engine::Ref<UIManager> uiManager;
    static inline Engine::Ref<ObjectPoolManager> objectPoolManager;
    static inline Engine::Ref<FollowCamera> followCamera;
    static inline Engine::Ref<GuideManager> guideManager;
    static inline Engine::Ref<SoundManager> soundManager;
    static inline Engine::Ref<AnalyticsManager> analyticsManager;
    static inline Engine::Ref<DriveCarSpawner> driveCarSpawner;
    static inline Engine::Ref<CustomerSpawner> customerSpawner;
    static inline Engine::Ref<StringManager> stringManager;
    static inline Engine::Ref<OrderBalloonManager> orderBalloonManager;
    static inline Engine::Ref<TransitionManager> transitionManager;
};
