/*
 * Checks how long a shared asset lives: Share hands out the same object until Unload or
 * UnloadUnused lets go of it, while one handed out by Find can be neither unloaded by name nor
 * swept away. The fixture writes settings/house.json, which Blend reaches by its folder and the
 * name "house". The last test compares the serials of two worlds.
 */
#include "engine/assets/resources.h"
#include "tests/support/world_test.h"

using namespace Engine;

namespace
{

struct Blend
{
    static constexpr std::string_view kFolder = "settings";

    int beans = 0;

    void Fields(FieldList& fields) { fields("beans", beans); }
};

class ResourcesTest : public WorldTest
{
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        assets.Write("settings/house.json", R"({"beans": 18})");
    }
};

TEST_F(ResourcesTest, ASharedAssetIsReadAgainOnlyAfterItIsUnloaded)
{
    const std::shared_ptr<const Blend> first = Resources::Share<Blend>("house");
    ASSERT_TRUE(first);
    EXPECT_EQ(Resources::Share<Blend>("house"), first);

    EXPECT_TRUE(Resources::Unload<Blend>("house"));
    EXPECT_EQ(first->beans, 18) << "a sharer keeps what it holds";
    const std::shared_ptr<const Blend> again = Resources::Share<Blend>("house");
    // The old object is still held by first, so its address cannot be reused, and unequal pointers
    // prove a second read.
    EXPECT_NE(again, first);
    EXPECT_EQ(again->beans, 18);
    EXPECT_FALSE(Resources::Unload<Blend>("missing"));
    EXPECT_FALSE(Resources::Share<Blend>("missing"));
}

TEST_F(ResourcesTest, OneHandedOutByFindStaysForTheWorld)
{
    const std::shared_ptr<const Blend> shared = Resources::Share<Blend>("house");
    const Asset<Blend> found = Resources::Find<Blend>("house");
    EXPECT_EQ(found.Get(), shared.get());
    EXPECT_FALSE(Resources::Unload<Blend>("house"));
    EXPECT_EQ(Resources::UnloadUnused(), 0);
    EXPECT_EQ(found->beans, 18);
}

TEST_F(ResourcesTest, UnloadingTheUnusedSparesWhatIsStillShared)
{
    assets.Write("settings/guest.json", R"({"beans": 9})");
    // The temporary pointer dies with this statement, so from here on nothing in the test holds
    // the house asset.
    const std::weak_ptr<const Blend> dropped = Resources::Share<Blend>("house");
    const std::shared_ptr<const Blend> guest = Resources::Share<Blend>("guest");
    EXPECT_FALSE(dropped.expired()) << "the engine holds it until told otherwise";

    // Only the house asset counts, as guest is still held above.
    EXPECT_EQ(Resources::UnloadUnused(), 1);
    EXPECT_TRUE(dropped.expired());
    EXPECT_EQ(Resources::Share<Blend>("guest"), guest);
}

TEST_F(ResourcesTest, ANewWorldsResourcesHaveANewSerial)
{
    const uint64_t first = Resources::Instance().Serial();
    Restart();
    EXPECT_NE(Resources::Instance().Serial(), first);
}

} // namespace
