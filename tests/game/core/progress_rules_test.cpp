#include "engine/scene/scene.h"
#include "game/areas/door_create_area.h"
#include "game/core/progress_rules.h"
#include "game/core/stage.h"
#include "tests/game/support/game_test.h"

#include <fmt/format.h>

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace
{

/// The rules judge the stage as it is written, so nothing here completes a step.
class ProgressRulesTest : public GameTest
{
protected:
    std::vector<std::string> ProblemsOf(const std::string& steps)
    {
        LoadCafe({.stageFields = fmt::format(R"("doorCreateAreas": ["Root/First", "Root/Second"],
                                                "playerSpeedADBoostArea": ["Root/Pad"], "stageProgresses": [{}])",
                                             steps),
                  .stageObjects = R"({"name": "First", "components": {"DoorCreateArea": {}}},
                                     {"name": "Second", "active": false, "components": {"DoorCreateArea": {}}},
                                     {"name": "Door", "active": false},
                                     {"name": "Pad", "active": false, "components": {"BoostArea": {}}})",
                  // Each stage is judged afresh, not as an earlier one in the same test left the saved game.
                  .gameFields = R"("instanceSave": false)"});
        return ProgressRules::Problems(*Scene::Find("Stage0")->Get<Stage>());
    }
};

TEST_F(ProgressRulesTest, AcceptsASpotThatStandsOrIsShownByOneStep)
{
    EXPECT_THAT(ProblemsOf(R"({"checkObjects": ["Root/Door"], "createObjects": ["Root/Second"]})"), IsEmpty());
}

TEST_F(ProgressRulesTest, NamesTheStepsAndSpotsThatWouldStrandTheCafe)
{
    EXPECT_THAT(ProblemsOf(R"({"checkObjects": [], "createObjects": ["Root/First"]})"),
                ElementsAre(HasSubstr("step 0 waits for nothing"), HasSubstr("First stands from the start"),
                            HasSubstr("Second is shown by 0 steps")));
    EXPECT_THAT(ProblemsOf(R"({"checkObjects": ["Root/Door"], "createObjects": ["Root/Second"],
                               "disableObjects": ["Root/First"]},
                              {"checkObjects": ["Root/Door"], "createObjects": ["Root/Second"]})"),
                ElementsAre(HasSubstr("First is hidden by a step"), HasSubstr("Second is shown by 2 steps")));
    // A floor pad shows only when the cafe offers it: a step that showed it too would put it beside another.
    EXPECT_THAT(ProblemsOf(R"({"checkObjects": ["Root/Door"], "createObjects": ["Root/Second", "Root/Pad"]})"),
                ElementsAre(HasSubstr("Pad is a floor pad shown by a step")));
}

} // namespace
