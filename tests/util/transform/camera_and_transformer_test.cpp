/*
 * Checks two components that move things over time: one tweens its own object, the other drives
 * the camera to poses stored under a key. Scenes are loaded from text, time is run to a point
 * inside the movement, and the values are compared with a linear curve.
 */
#include "engine/graphics/camera.h"
#include "tests/support/world_test.h"
#include "util/transform/camera_controller.h"
#include "util/transform/simple_transformer.h"
#include "util/util_components.h"

using namespace Engine;
using namespace Quillet::Util;

namespace
{

class CameraAndTransformerTest : public WorldTest
{
protected:
    void Configure(WorldSetup& setup) override { Quillet::AddUtilComponents(setup.componentTypes); }
};

TEST_F(CameraAndTransformerTest, ANewTweenOfAPropertyReplacesTheOneThatRuns)
{
    LoadScene(R"([{"name": "Box", "components": {"SimpleTransformer": {"_curve": "Linear"}}}])");
    SimpleTF::SimpleTransformer& box = At<SimpleTF::SimpleTransformer>("Box");
    int done = 0;
    // After 0.5 s the box is at x = 5. The second move takes it from there to 0 in 0.5 s, so 0.25
    // s later it is at 2.5.
    box.MoveTo({10, 0, 0}, 1, 0, [&] { ++done; });
    box.ScaleTo(Vec3(3), 1, 0.5f); // another property runs beside it, after its delay
    RunFor(0.5f);
    box.MoveTo({0, 0, 0}, 0.5f); // from where it stands, back
    RunFor(0.25f);
    EXPECT_NEAR(box.Target().Position().x, 2.5f, 0.2f);
    // The scaling began after its delay of 0.5 s and has run for 0.25 s: 1 + 0.25 * 2 = 1.5.
    EXPECT_NEAR(box.Target().LocalScale().x, 1.5f, 0.1f);
    RunFor(1);
    EXPECT_EQ(done, 0); // the replaced one never finishes
    EXPECT_THAT(box.Target().Position(), IsNear(Vec3(0)));
    EXPECT_THAT(box.Target().LocalScale(), IsNear(Vec3(3)));
}

TEST_F(CameraAndTransformerTest, TheCameraMovesToKeyedPosesAndJumpsWithoutACurve)
{
    LoadScene(R"([
        {"name": "Camera", "components": {"Camera": {"fieldOfView": 30}}},
        {"name": "Wide", "position": [0, 10, -10], "components": {"CameraInfo": {"Key": "wide", "FieldOfView": 50}}},
        {"name": "Director", "components": {"CameraController": {"_infos": ["/Wide"],
            "_curves": [{"Key": "line", "Curve": "Linear"}]}}}])");
    SimpleCC::CameraController& director = At<SimpleCC::CameraController>("Director");
    Camera& camera = At<Camera>("Camera");
    EXPECT_TRUE(director.Move("wide", "line", 1));
    RunFor(0.5f);
    // Half way from 30 to 50 degrees, and below from height 0 to 10.
    EXPECT_NEAR(camera.FieldOfView(), 40, 0.5f);
    EXPECT_NEAR(camera.Transform().Position().y, 5, 0.2f);
    RunFor(0.6f);
    EXPECT_FLOAT_EQ(camera.FieldOfView(), 50);

    camera.SetFieldOfView(20);
    // An unknown curve isn't a failure: the camera takes the pose within the call and the result
    // is true. An unknown pose key returns false and logs the one error expected below.
    EXPECT_TRUE(director.Move("wide", "no such curve", 1));
    EXPECT_FLOAT_EQ(camera.FieldOfView(), 50);
    EXPECT_FALSE(director.Move("close", "line", 1));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("key: close")));
}

} // namespace
