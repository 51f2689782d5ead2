#include "engine/assets/resources.h"
#include "engine/canvas/canvas_image.h"
#include "engine/canvas/label.h"
#include "engine/canvas/layout_element.h"
#include "engine/canvas/raw_image.h"
#include "engine/canvas/rect_mask.h"
#include "engine/graphics/texture.h"
#include "engine/sprites/sprite.h"
#include "engine/text/font_material.h"
#include "tests/engine/canvas/canvas_test.h"
#include "util/math/ui_behaviour_extensions.h"

namespace Quillet::Util
{
namespace
{

using Engine::Vec2;
using Engine::Vec4;

TEST(UIBehaviourExtensionsTest, NativeSizesCoverOrFitTheirBox)
{
    struct Case
    {
        Vec2 native;
        Vec2 box;
        Vec2 min;
        Vec2 max;
    };
    const std::vector<Case> cases{
        {{100, 10}, {50, 50}, {500, 50}, {50, 5}}, {{100, 10}, {0, 50}, {500, 50}, {0, 0}},
        {{100, 10}, {0, 0}, {100, 10}, {0, 0}},    {{100, 10}, {-5, 20}, {200, 20}, {0, 0}},
        {{100, 10}, {400, 0}, {400, 40}, {0, 0}},  {{100, 10}, {200, 20}, {200, 20}, {100, 10}},
        {{100, 10}, {50, 5}, {100, 10}, {50, 5}},  {{10, 100}, {50, 50}, {50, 500}, {5, 50}},
        {{0, 10}, {30, 40}, {30, 40}, {0, 0}},     {{-4, 10}, {-30, 40}, {0, 40}, {0, 0}},
    };
    for (const Case& c : cases)
    {
        const std::string name = testing::PrintToString(c.native) + " in " + testing::PrintToString(c.box);
        EXPECT_THAT(UIBehaviourExtensions::CalcMinSize(c.native, c.box), IsNear(c.min)) << name;
        EXPECT_THAT(UIBehaviourExtensions::CalcMaxSize(c.native, c.box), IsNear(c.max)) << name;
    }
}

class UIGraphicsTest : public CanvasTest
{
protected:
    void SetUp() override
    {
        CanvasTest::SetUp();
        LoadCanvas(R"(
            {"name": "Mask", "components": {"CanvasRect": {"size": [200, 100]}, "RectMask": {}}},
            {"name": "Photo", "components": {"CanvasRect": {"anchors": [0, 0, 1, 1], "size": [-10, -10]},
                                             "RawImage": {}, "LayoutElement": {"weight": 2, "minSize": [30, 40]}}},
            {"name": "Icon", "components": {"CanvasRect": {"size": 30}, "CanvasImage": {"sprite": "cup"}}},
            {"name": "Text", "components": {"CanvasRect": {}, "Label": {"text": "Latte"}}})");
    }

    static Engine::CanvasRect& Rect(std::string_view path) { return At<Engine::CanvasRect>(path); }
};

TEST_F(UIGraphicsTest, AMaskShowsItsShareFromEachSideOrCorner)
{
    const Engine::Ref<Engine::RectMask> mask = At<Engine::RectMask>("Ui/Mask");
    const std::vector<std::tuple<FillOrigin, float, Vec4>> cases{
        {FillOrigin::Left, 0.25f, {0, 0, 150, 0}},
        {FillOrigin::Top, 0.25f, {0, 75, 0, 0}},
        {FillOrigin::Right, 0.5f, {100, 0, 0, 0}},
        {FillOrigin::Bottom, 0.5f, {0, 0, 0, 50}},
        {FillOrigin::Horizontal, 0.5f, {50, 0, 50, 0}},
        {FillOrigin::Vertical, 0.5f, {0, 25, 0, 25}},
        {FillOrigin::Center, 0, {100, 50, 100, 50}},
        {FillOrigin::LeftTop, 0.5f, {0, 50, 100, 0}},
        {FillOrigin::LeftCenter, 0.5f, {0, 25, 100, 25}},
        {FillOrigin::LeftBottom, 0.5f, {0, 0, 100, 50}},
        {FillOrigin::CenterTop, 0.5f, {50, 50, 50, 0}},
        {FillOrigin::CenterBottom, 0.5f, {50, 0, 50, 50}},
        {FillOrigin::RightTop, 0.5f, {100, 50, 0, 0}},
        {FillOrigin::RightCenter, 0.5f, {100, 25, 0, 25}},
        {FillOrigin::RightBottom, 0.5f, {100, 0, 0, 50}},
        {FillOrigin::Left, -3, {0, 0, 200, 0}},
        {FillOrigin::Left, 7, {0, 0, 0, 0}},
        {FillOrigin::Left, std::numeric_limits<float>::quiet_NaN(), {0, 0, 200, 0}},
    };
    for (const auto& [origin, ratio, padding] : cases)
    {
        UIBehaviourExtensions::SetFill(mask, origin, ratio);
        EXPECT_THAT(mask->Padding(), IsNear(padding)) << static_cast<int>(origin) << " at " << ratio;
    }
    UIBehaviourExtensions::SetFill(mask, static_cast<FillOrigin>(15), 0.5f);
    EXPECT_THAT(mask->Padding(), IsNear(Vec4(0, 0, 200, 0))) << "an unknown origin changes nothing";

    UIBehaviourExtensions::SetPadding(mask, {0.25f, 2}, {0.5f, 0});
    EXPECT_THAT(mask->Padding(), IsNear(Vec4(25, 100, 75, 0)));
    UIBehaviourExtensions::SetFill(nullptr, FillOrigin::Left, 0.5f);
}

TEST_F(UIGraphicsTest, ARawImageIsMirroredAndSizedFromItsShareOfThePicture)
{
    const Engine::Ref<Engine::RawImage> photo = At<Engine::RawImage>("Ui/Photo");
    const Vec2 before = Rect("Ui/Photo").Size();
    UIBehaviourExtensions::SetNativeOrMinSize(photo, {50, 50});
    UIBehaviourExtensions::SetNativeOrMaxSize(photo, {50, 50});
    EXPECT_THAT(Rect("Ui/Photo").Size(), IsNear(before)) << "nothing to size it by";

    auto texture = std::make_shared<Engine::Texture>();
    texture->size = {100, 10};
    photo->SetTexture(texture);
    UIBehaviourExtensions::SetNativeOrMinSize(photo, {50, 50});
    EXPECT_THAT(Rect("Ui/Photo").Size(), IsNear(Vec2(500, 50)));
    EXPECT_EQ(Rect("Ui/Photo").Anchoring().min, Rect("Ui/Photo").Anchoring().max);

    const std::vector<std::pair<UVType, Vec4>> turns{
        {UVType::FlipX, {1, 0, -1, 1}},
        {UVType::FlipY, {0, 1, 1, -1}},
        {UVType::FlipXY, {1, 1, -1, -1}},
        {UVType::Normal, {0, 0, 1, 1}},
    };
    for (const auto& [type, uv] : turns)
    {
        UIBehaviourExtensions::SetUV(photo, type);
        EXPECT_EQ(photo->UVRect(), uv) << static_cast<int>(type);
    }

    // 0.25 of 10 pixels is 2.5, which rounds to the even 2.
    photo->SetUVRect({0, 0, 0.5f, 0.25f});
    UIBehaviourExtensions::SetNativeOrMaxSize(photo, {1000, 1000});
    EXPECT_THAT(Rect("Ui/Photo").Size(), IsNear(Vec2(50, 2)));

    UIBehaviourExtensions::ClearAsset(photo);
    EXPECT_FALSE(photo->Texture());
    EXPECT_EQ(photo->TextureSize(), Engine::Int2(0));
}

TEST_F(UIGraphicsTest, ImagesAndLabelsLetGoOfTheirAssets)
{
    const Engine::Ref<Engine::CanvasImage> icon = At<Engine::CanvasImage>("Ui/Icon");
    icon->SetOverrideSprite(Engine::Resources::Load<Engine::Sprite>("shapes/pill"));
    const Vec2 native = icon->ShownSprite()->NativeSize();
    UIBehaviourExtensions::SetNativeOrMaxSize(icon, native * 2.0f);
    EXPECT_THAT(Rect("Ui/Icon").Size(), IsNear(native));

    UIBehaviourExtensions::ClearAsset(icon, true);
    EXPECT_FALSE(icon->Sprite());
    EXPECT_FALSE(icon->ShownSprite());
    UIBehaviourExtensions::SetNativeOrMinSize(icon, {500, 500});
    EXPECT_THAT(Rect("Ui/Icon").Size(), IsNear(native));

    const Engine::Ref<Engine::Label> text = At<Engine::Label>("Ui/Text");
    text->SetMaterial(Engine::Resources::Find<Engine::FontMaterial>("outline_blue"));
    UIBehaviourExtensions::ClearAsset(text, true);
    EXPECT_TRUE(text->Material()) << "only the font goes";
    UIBehaviourExtensions::ClearAsset(text);
    EXPECT_FALSE(text->Material());
    UIBehaviourExtensions::ClearAsset(Engine::Ref<Engine::Label>());
}

TEST_F(UIGraphicsTest, LayoutSizesAreCopiedOnlyInTheChosenDirections)
{
    const Engine::Ref<Engine::RawImage> photo = At<Engine::RawImage>("Ui/Photo");
    UIBehaviourExtensions::SetMinSize(photo, true, false);
    EXPECT_THAT(Rect("Ui/Photo").SizeDelta(), IsNear(Vec2(30, -10)));
    UIBehaviourExtensions::SetFlexibleSize(photo, false, true);
    EXPECT_THAT(Rect("Ui/Photo").SizeDelta(), IsNear(Vec2(30, 2)));
    const Vec2 preferred = At<Engine::LayoutElement>("Ui/Photo").PreferredSize();
    UIBehaviourExtensions::SetPreferredSize(photo, true, true);
    EXPECT_THAT(Rect("Ui/Photo").SizeDelta(), IsNear(preferred));

    const Vec2 iconDelta = Rect("Ui/Icon").SizeDelta();
    UIBehaviourExtensions::SetMinSize(At<Engine::CanvasImage>("Ui/Icon"), true, true);
    EXPECT_THAT(Rect("Ui/Icon").SizeDelta(), IsNear(iconDelta)) << "no layout element";
}

} // namespace
} // namespace Quillet::Util
