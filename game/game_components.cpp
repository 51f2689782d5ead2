/*
 * Registers the game's component classes with the engine's type registry, so that scene data can
 * refer to them by name. The one function makes a run of `Add` calls, each taking its classes as
 * template arguments, and the long include list brings in the headers that declare those classes.
 * A header may declare more than one of them: `CheckAnimation`, for instance, comes with
 * `AppearanceAnimation`. No state is kept here; the function works only on the registry that the
 * caller passes in.
 */
#include "game/game_components.h"

#include "engine/scene/component_types.h"
#include "game/areas/boost_area.h"
#include "game/areas/create_area.h"
#include "game/areas/door_create_area.h"
#include "game/areas/goods_table_create_area.h"
#include "game/areas/hr_upgrade_area.h"
#include "game/areas/hr_upgrade_area_open_area.h"
#include "game/areas/move_speed_item.h"
#include "game/areas/player_upgrade_area.h"
#include "game/areas/player_upgrade_area_open_area.h"
#include "game/areas/table_create_area.h"
#include "game/areas/upgrade_area.h"
#include "game/characters/car.h"
#include "game/characters/car_normal.h"
#include "game/characters/car_vip.h"
#include "game/characters/customer.h"
#include "game/characters/customer_normal.h"
#include "game/characters/customer_spawner.h"
#include "game/characters/customer_vip.h"
#include "game/characters/drive_car_spawner.h"
#include "game/characters/dynamic_joystick.h"
#include "game/characters/fixed_joystick.h"
#include "game/characters/floating_joystick.h"
#include "game/characters/joystick.h"
#include "game/characters/player.h"
#include "game/characters/player_move.h"
#include "game/characters/variable_joystick.h"
#include "game/characters/virtual_joystick.h"
#include "game/characters/worker.h"
#include "game/core/analytics_manager.h"
#include "game/core/app_infomation.h"
#include "game/core/follow_camera.h"
#include "game/core/follow_target.h"
#include "game/core/game_manager.h"
#include "game/core/guide_data.h"
#include "game/core/look_at_the_camera.h"
#include "game/core/manager.h"
#include "game/core/object_pool_manager.h"
#include "game/core/sound_manager.h"
#include "game/core/stage.h"
#include "game/core/string_change.h"
#include "game/core/string_manager.h"
#include "game/core/touch_manager.h"
#include "game/core/transition_manager.h"
#include "game/interface/appearance_animation.h"
#include "game/interface/drag_image.h"
#include "game/interface/guide_arrow.h"
#include "game/interface/guide_manager.h"
#include "game/interface/guide_text.h"
#include "game/interface/keep_on_screen.h"
#include "game/interface/locale_text.h"
#include "game/interface/safe_area.h"
#include "game/interface/see_through_sign.h"
#include "game/interface/setting_view.h"
#include "game/interface/stage_progress_ui.h"
#include "game/interface/ui_action.h"
#include "game/interface/ui_manager.h"
#include "game/interface/ui_rotation.h"
#include "game/interface/ui_scale.h"
#include "game/stations/bill_look.h"
#include "game/stations/coffee_machine.h"
#include "game/stations/counter.h"
#include "game/stations/door.h"
#include "game/stations/drive_car_counter.h"
#include "game/stations/floor_lock.h"
#include "game/stations/garbage.h"
#include "game/stations/goods_table.h"
#include "game/stations/item.h"
#include "game/stations/money_area.h"
#include "game/stations/node.h"
#include "game/stations/order_balloon_manager.h"
#include "game/stations/package_table.h"
#include "game/stations/show_case.h"
#include "game/stations/table.h"
#include "game/stations/trash_box.h"

// A new component takes two edits: its header among the includes and its class name in one of
// these lists. The compiler rejects a listed class that no header declares, but it cannot notice a
// class that was never listed, so check this function when a component is added, renamed or
// removed. Structs such as `BoostADItemKind` have a `Fields` method too, but they do not derive
// from `Engine::Component` and are not listed. `SettingView` is written with its full namespace
// because this function has no using directive for it.
void AddGameComponents(Engine::ComponentTypes& types)
{
    // The game core.
    types.Add<GameManager, Stage, GuideData, ObjectPoolManager, FollowCamera, FollowTarget, LookAtTheCamera,
              TransitionManager, TouchManager, Manager, SoundManager, StringManager, StringChange, AnalyticsManager,
              AppInfomation>();
    // Stations and items.
    types.Add<Item, Area, Node, CoffeeMachineNode, PackageTableNode, CounterNode, DriveCarCounterNode, CoffeeMachine,
              PackageTable, PackageTableStorage, PackageTablePickup, Counter, CounterStorage, DriveCarCounter,
              DriveCarCounterStorage, ShowCase, Table, Garbage, GoodsTable, TrashBox, MoneyArea, BillLook, Door,
              FloorLock, OrderBalloonManager>();
    // Characters.
    types.Add<Player, PlayerMove, Joystick, FixedJoystick, FloatingJoystick, DynamicJoystick, VariableJoystick,
              VirtualJoystick, Worker, Customer, CustomerNormal, CustomerVIP, CustomerMovement, Car, CarNormal, CarVIP,
              CarMovement, CustomerSpawner, DriveCarSpawner>();
    // The interface.
    types.Add<UIManager, StageProgressUI, GuideManager, GuideArrow, GuideText, LocaleText, UIAction,
              Tablehop::Game::UI::SettingView, SafeArea, DragImage, UIRotation, UIScale, UIScaleGroup,
              AppearanceAnimation, CheckAnimation, SeeThroughSign, KeepOnScreen>();
    // Build and upgrade pads.
    types
        .Add<CreateArea, UpgradeArea, TableCreateArea, DoorCreateArea, HRUpgradeAreaOpenArea, PlayerUpgradeAreaOpenArea,
             GoodsTableCreateArea, BoostArea, MoneyBoostArea, MoveSpeedBoostArea, MoveSpeedItem>();
    // These are different classes from `HRUpgradeAreaOpenArea` and `PlayerUpgradeAreaOpenArea` in
    // the call above, in spite of the similar names. Each has a header of its own, and listing one
    // of a pair does not register the other.
    types.Add<HRUpgradeArea, PlayerUpgradeArea>();
}
