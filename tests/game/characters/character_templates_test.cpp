/*
 * Loads the character and stick templates and checks that their components, enum fields and child
 * objects come out as the game code reads them. The visitors go into a full cafe but stay
 * inactive, so their fields are read as loaded; one VIP customer is then woken to see its skin
 * follow the stage decoration. The player and the stick need no cafe, so their tests load a bare
 * scene and `game` stays null there.
 */
#include "engine/input/input.h"
#include "engine/triggers/capsule_collider.h"
#include "game/characters/car_normal.h"
#include "game/characters/car_vip.h"
#include "game/characters/customer_normal.h"
#include "game/characters/customer_vip.h"
#include "game/characters/joystick.h"
#include "game/characters/player.h"
#include "tests/game/characters/cafe_test.h"

using namespace Engine;

namespace
{

using CharacterTemplatesTest = CafeTest;

TEST_F(CharacterTemplatesTest, EveryVisitorKnowsItsPoolAndTheirPartsAreInPlace)
{
    std::string visitors;
    // Each entry begins with a comma because LoadCafe puts the list straight after the player
    // object.
    for (const char* name : {"customer_01", "customer_02", "customer_03", "customer_04", "customer_05", "customer_vip",
                             "car_01", "car_02", "car_03", "car_04", "car_05", "car_vip_01", "car_vip_02"})
        visitors += fmt::format(R"(, {{"name": "{}", "template": "characters/{}", "active": false}})", name, name);
    LoadCafe("", "", visitors);

    for (int i = 1; i <= 5; ++i)
    {
        const auto& customer = At<CustomerNormal>(fmt::format("customer_0{}", i));
        // Names count from 1 and the enums from 0, so customer_03 must have type 2.
        EXPECT_EQ(static_cast<int>(customer.customerType), i - 1);
        EXPECT_FALSE(customer.isVIP);
        EXPECT_TRUE(customer.movement && customer.navAgent);
        EXPECT_EQ(customer.eatBalloon.Count(), 1);
        EXPECT_EQ(static_cast<int>(At<CarNormal>(fmt::format("car_0{}", i)).carType), i - 1);
    }
    const auto& vip = At<CustomerVIP>("customer_vip");
    EXPECT_TRUE(vip.isVIP);
    EXPECT_EQ(vip.skins.Count(), 2);
    EXPECT_EQ(At<CarVIP>("car_vip_02").carType, CarVIPType::CarVIP02);
    EXPECT_TRUE(At<CarVIP>("car_vip_01").isVIP);

    // Woken, each wears the plain decoration's skin.
    Scene::Find("customer_vip")->SetActive(true);
    EXPECT_TRUE(Scene::Find("customer_vip/Look/Body/Head/Crown")->IsActive());
    EXPECT_FALSE(Scene::Find("customer_vip/Look/Body/Head/Holiday")->IsActive());
    // The customer is already awake here, so the new decoration has to reach it without another
    // waking.
    game->SetStageDecoration(1);
    EXPECT_FALSE(Scene::Find("customer_vip/Look/Body/Head/Crown")->IsActive());
    EXPECT_TRUE(Scene::Find("customer_vip/Look/Body/Head/Holiday")->IsActive());
}

TEST_F(CharacterTemplatesTest, ThePlayerTemplateCarriesOnItsTray)
{
    LoadScene(R"([{"name": "Player", "template": "characters/player", "active": false}])");
    const auto& player = At<Player>("Player");
    EXPECT_THAT(player.ItemParent().LocalPosition(), IsNear(Vec3(0, 0.9f, 0.7f)));
    EXPECT_TRUE(player.ThisObjectTransform());
    EXPECT_TRUE(player.Move());
    EXPECT_TRUE(Scene::Find("Player")->Get<CapsuleCollider>());
}

TEST_F(CharacterTemplatesTest, TheStickTemplateSteers)
{
    LoadScene(R"([{"name": "Ui", "components": {"Canvas": {}}, "children": [{"template": "ui/joystick"}]}])");
    Step();
    const auto& stick = At<Joystick>("Ui/Joystick");
    EXPECT_FALSE(stick.IsShown());
    Input::Instance().Press(0, {300, 300});
    Step();
    Input::Instance().Move(0, {300, 338});
    Step();
    EXPECT_TRUE(stick.IsShown());
    // The finger went up 38 pixels for half strength, so this template's stick reaches full
    // strength at 76.
    EXPECT_THAT(stick.Direction(), IsNear(Vec2(0, 0.5f)));
}

} // namespace
