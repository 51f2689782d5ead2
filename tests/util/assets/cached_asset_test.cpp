/*
 * Checks a cache that loads assets by name, hands out shared pointers and logs what it cannot
 * find. Plain data assets are freed once neither the cache nor a user holds them, which weak
 * pointers make visible. Templates are different: they outlive their cache entry, and a later
 * request gives the same object again. Expected errors must be taken in the test, or the fixture's
 * teardown fails it.
 */
#include "engine/canvas/canvas_rect.h"
#include "tests/support/world_test.h"
#include "util/assets/cached_asset.h"

namespace Quillet::Util
{
namespace
{

struct Blend
{
    // Joined with the asset's name to give the file: "house" is read from settings/house.json.
    static constexpr std::string_view kFolder = "settings";

    int beans = 0;

    void Fields(Engine::FieldList& fields) { fields("beans", beans); }
};

class CachedAssetTest : public WorldTest
{
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        assets.Write("settings/house.json", R"({"beans": 18})");
        assets.Write("templates/cup.json", R"({"components": {"CanvasRect": {}}})");
    }
};

TEST_F(CachedAssetTest, LoadsOnceAndReportsWhatItCannotLoad)
{
    CachedAsset<Blend> cache;
    const std::shared_ptr<const Blend> house = cache.Get("house");
    ASSERT_TRUE(house);
    EXPECT_EQ(house->beans, 18);
    EXPECT_TRUE(cache.IsCached("house"));
    EXPECT_FALSE(cache.IsCached("House")) << "paths match case and all";
    EXPECT_EQ(cache.Get("house"), house);

    EXPECT_FALSE(cache.Get(""));
    EXPECT_FALSE(cache.Get("guest"));
    // Asked twice on purpose: a failure is not remembered, so it is reported again, and the file
    // written further down can still be found.
    EXPECT_FALSE(cache.Get("guest"));
    EXPECT_FALSE(cache.IsCached("guest"));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Get : 가 Empty 입니다."),
                                                   testing::HasSubstr("Get : guest는 존재하지 않는 Asset 입니다."),
                                                   testing::HasSubstr("Get : guest는 존재하지 않는 Asset 입니다.")));

    assets.Write("settings/guest.json", R"({"beans": 9})");
    const std::vector<std::string> paths{"guest", "house"};
    cache.Caching(paths);
    EXPECT_TRUE(cache.IsCached("guest"));
    cache.Caching(nullptr);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Caching : paths가 null 입니다.")));
}

TEST_F(CachedAssetTest, RemovingOrClearingReleasesWhatNoOneElseHolds)
{
    CachedAsset<Blend> cache;
    // The temporary shared pointer dies with this statement, so from here the cache is the only
    // holder.
    const std::weak_ptr<const Blend> removed = cache.Get("house");
    cache.Remove("house");
    EXPECT_FALSE(cache.IsCached("house"));
    EXPECT_TRUE(removed.expired());

    assets.Write("settings/guest.json", R"({"beans": 9})");
    const std::shared_ptr<const Blend> held = cache.Get("guest");
    const std::weak_ptr<const Blend> cleared = cache.Get("house");
    cache.Clear();
    EXPECT_TRUE(cleared.expired());
    EXPECT_EQ(held->beans, 9) << "one that a user still holds stays with it";
    // `held` keeps the old asset alive, so the newly loaded one cannot share its address by
    // chance.
    EXPECT_NE(cache.Get("guest"), held);

    // Neither an empty nor an unknown name may log an error here, as teardown would catch it.
    cache.Remove("");
    cache.Remove("never");
}

TEST_F(CachedAssetTest, TemplatesStayForTheRun)
{
    CachedAsset<Engine::Object> objects;
    CachedAsset<Engine::CanvasRect> rects;
    const Engine::Ref<Engine::Object> cup = objects.Get("cup");
    ASSERT_TRUE(cup);
    // The component cache gives the component of the very template that the object cache returns,
    // not of a second copy.
    EXPECT_EQ(rects.Get("cup"), cup->Get<Engine::CanvasRect>());
    EXPECT_FALSE(objects.Get("saucer"));
    // Drops the expected error about the missing "saucer".
    TakeErrors();

    objects.Remove("cup");
    rects.Clear();
    EXPECT_FALSE(objects.IsCached("cup"));
    EXPECT_TRUE(cup) << "a template is never destroyed by the cache";
    EXPECT_EQ(objects.Get("cup"), cup);
}

} // namespace
} // namespace Quillet::Util
