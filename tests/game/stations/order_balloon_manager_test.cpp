/*
 * Checks when the order balloons show, where they float and what they say. The scene holds one
 * balloon each for the customer, the car and the missing seat, and the manager finds them by paths
 * below its own object. Tests let two frames pass before they show a balloon, because the manager
 * hides them after the first.
 */
#include "engine/canvas/label.h"
#include "game/game_components.h"
#include "game/stations/order_balloon_manager.h"
#include "tests/support/world_test.h"

using namespace Engine;

namespace
{

class OrderBalloonTest : public WorldTest
{
protected:
    void Configure(WorldSetup& setup) override { AddGameComponents(setup.componentTypes); }

    void SetUp() override
    {
        WorldTest::SetUp();
        LoadScene(R"([{"name": "Balloons", "components": {"OrderBalloonManager": {
            "_customerOrderTransform": "Customer", "_customerOrderText": "Customer/Balloon/Order",
            "_carOrderTransform": "Car", "_carOrderText": "Car/Balloon/Order",
            "_customerNoSeatTransform": ["NoSeat"]}},
          "children": [{"name": "Customer", "template": "showroom/balloon"}, {"name": "Car", "template": "showroom/balloon"},
                       {"name": "NoSeat", "template": "showroom/balloon"}]}])");
        balloons = At<OrderBalloonManager>("Balloons");
    }

    static bool Shown(std::string_view path) { return Scene::Find(path)->IsActive(); }

    Ref<OrderBalloonManager> balloons;
};

TEST_F(OrderBalloonTest, BalloonsWaitHiddenAndFloatAboveTheirVisitor)
{
    // Shown for the first frame so that they are laid out once, then hidden until a visitor shows them.
    EXPECT_TRUE(Shown("Balloons/Customer"));
    // The check above saw the state right after loading; two frames later the hiding must have
    // happened.
    Step(2);
    EXPECT_FALSE(Shown("Balloons/Customer"));
    EXPECT_FALSE(Shown("Balloons/Car"));
    EXPECT_FALSE(Shown("Balloons/NoSeat"));

    // Place and text are given first, then the balloon is shown. It keeps the x and z of the given
    // point and floats 2.92 above it, so (1, 0, 2) becomes (1, 2.92, 2).
    balloons->SetCustomerOrder({1, 0, 2}, "<sprite=1> 3");
    balloons->ActiveCustomerOrder();
    EXPECT_TRUE(balloons->IsActiveCustomerOrderBalloon());
    EXPECT_FALSE(balloons->IsActiveCarOrderBalloon());
    EXPECT_THAT(Scene::Find("Balloons/Customer")->Position(), IsNear(Vec3(1, 2.92f, 2)));
    EXPECT_EQ(Scene::Find("Balloons/Customer/Balloon/Order")->Get<Label>()->Text(), "<sprite=1> 3");

    // This balloon takes its place in the call that shows it. Only the position is checked, not
    // the second argument.
    balloons->ActiveNoSeatBalloon({4, 0, 0}, {0, 90, 0});
    EXPECT_THAT(Scene::Find("Balloons/NoSeat")->Position(), IsNear(Vec3(4, 2.92f, 0)));
    balloons->InActiveNoSeatBalloon();
    EXPECT_FALSE(Shown("Balloons/NoSeat"));

    // The icons are kept from before the change, since the test needs the label's earlier state
    // and not a fixed value.
    const auto icons = Scene::Find("Balloons/Customer/Balloon/Order")->Get<Label>()->Icons();
    balloons->ChangeSpriteAsset(2);
    EXPECT_EQ(Scene::Find("Balloons/Customer/Balloon/Order")->Get<Label>()->Icons(), icons)
        << "without icon sheets a stage change keeps the icons";
}

} // namespace
