/*
 * Gives picture tests a tolerant colour matcher, a camera at a fixed offset from its target, and a
 * way to draw the world into an image and keep it as a PNG.
 */
#include "tests/support/picture_test.h"

#include <cstdlib>

using namespace Engine;

testing::Matcher<ColorBytes> IsColor(std::string_view hex, int tolerance)
{
    const std::optional<Color> color = Color::FromHex(hex);
    if (!color)
        throw std::invalid_argument("no colour: " + std::string(hex));

    std::vector<testing::Matcher<uint8_t>> channels;
    // The channel is widened to int so that the lower bound can go below zero: 1 with a tolerance
    // of 2 accepts 0 to 3.
    for (const int channel : color->Bytes())
        channels.push_back(testing::AllOf(testing::Ge(channel - tolerance), testing::Le(channel + tolerance)));
    return testing::ElementsAreArray(channels);
}

Camera& PictureTest::AddGameCamera(Vec3 target)
{
    Camera& camera = Spawn<Camera>("Camera");
    camera.Transform().SetPosition(target + Vec3(-20, 20, -25));
    camera.Transform().LookAt(target);
    return camera;
}

Image PictureTest::Shoot(std::string_view name)
{
    Image image = world->DrawToImage(renderer);
    if (const char* folder = std::getenv("TABLEHOP_PICTURES"))
    {
        // A second unnamed shot in the same test gets the same file name and replaces the first.
        const std::string stem(name.empty() ? testing::UnitTest::GetInstance()->current_test_info()->name() : name);
        std::filesystem::create_directories(folder);
        image.SavePng(std::filesystem::path(folder) / (stem + ".png"));
    }
    return image;
}
