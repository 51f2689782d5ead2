/*
 * Brings in a sprite in two stages. `Load` reads the measures from the SVG's opening tag, checks
 * them and makes sure that the PNG exists, without decoding it. When `Region` is called on a
 * sprite that has none yet, it decodes the waiting small sprites along with this one, multiplies
 * colour by alpha and adds the pixels to the shared atlas. The list of waiting sprites links the
 * two stages.
 */
#include "engine/sprites/sprite.h"

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/math/color.h"

#include <fmt/core.h>
#include <stb_image.h>

#include <charconv>

namespace Engine
{
namespace
{

constexpr int kChannels = 4;
/// Square canvas units. A larger sprite is read only when it is drawn itself.
constexpr float kLargestSmallSprite = 300 * 300;

/// The attributes of a file's `<svg>` element.
class SvgHeader
{
public:
    explicit SvgHeader(const std::string& path) : _path(path), _tag(Resources::ReadFile(path))
    {
        // Without an `<svg` this empties the tag, and `Length` later fails on it.
        _tag.erase(0, _tag.find("<svg"));
        _tag.resize(std::min(_tag.size(), _tag.find('>')));
        // `Numbers` looks for a space before a name, which must also work where the file breaks
        // the line.
        std::ranges::replace(_tag, '\n', ' ');
    }

    float Length(std::string_view name) const
    {
        const std::vector<float> numbers = Numbers(name);
        if (numbers.size() != 1 || numbers[0] <= 0)
            Fail(name, "one number above 0");
        return numbers[0];
    }

    Insets Sides(std::string_view name) const
    {
        const std::vector<float> numbers = Numbers(name);
        if (numbers.size() == 4)
            return Insets::FromSides({numbers[0], numbers[1], numbers[2], numbers[3]});
        if (numbers.size() > 1)
            Fail(name, "one number, or four: left, top, right and bottom");
        // A missing attribute means no inset, and a single number holds for the four sides.
        return Insets::FromSides(Vec4(numbers.empty() ? 0 : numbers[0]));
    }

    [[noreturn]] void Fail(std::string_view name, std::string_view expected) const
    {
        throw DataError(fmt::format("{}: \"{}\" must be {}", _path, name, expected));
    }

private:
    std::vector<float> Numbers(std::string_view name) const
    {
        // The leading space keeps `width` from matching inside `stroke-width`.
        const std::string opening = fmt::format(" {}=\"", name);
        const size_t start = _tag.find(opening);
        std::vector<float> numbers;
        if (start == std::string::npos)
            return numbers;
        // Numbers are parted by one space. In `24px` the 24 is read and the next turn fails on the
        // `p`; a value with no closing quote fails at the end of the tag.
        for (const char* next = &_tag[start + opening.size()]; *next != '"';)
        {
            const auto [end, error] = std::from_chars(next, _tag.data() + _tag.size(), numbers.emplace_back());
            if (error != std::errc() || numbers.back() < 0)
                Fail(name, "plain numbers, none below 0");
            next = *end == ' ' ? end + 1 : end;
        }
        return numbers;
    }

    std::string _path;
    std::string _tag;
};

void MultiplyAlphaIn(std::span<uint8_t> pixels)
{
    for (size_t pixel = 0; pixel < pixels.size(); pixel += kChannels)
        for (size_t channel = pixel; channel < pixel + 3; ++channel)
            pixels[channel] = MultiplyBytes(pixels[channel], pixels[pixel + 3]);
}

} // namespace

std::unique_ptr<Sprite> Sprite::Load(const std::string& path)
{
    const SvgHeader header(path);
    auto sprite = std::make_unique<Sprite>();
    sprite->_bleed = header.Sides("data-bleed");
    sprite->_border = header.Sides("data-border");
    // Width and height include the bleed: 120 with 10 on both sides leaves 100.
    sprite->_size = Vec2{header.Length("width"), header.Length("height")} - sprite->_bleed.Total();
    if (sprite->_size.x <= 0 || sprite->_size.y <= 0)
        header.Fail("data-bleed", "smaller than the picture");
    if (glm::any(glm::greaterThan(sprite->_border.Total(), sprite->_size)))
        header.Fail("data-border", "no larger than the picture without its bleed");

    sprite->_picturePath = std::filesystem::path(path).replace_extension(".png");
    if (!Resources::Locate(sprite->_picturePath))
        throw DataError(fmt::format("{}: the build has not made {} from it yet", path, sprite->_picturePath));
    // The list holds a plain pointer, so the sprite must live until `Region` empties the list.
    if (sprite->_size.x * sprite->_size.y <= kLargestSmallSprite)
        Atlases::Instance().waitingSprites.push_back(sprite.get());
    return sprite;
}

// Every change to a page has the renderer take all of it again. So the small sprites go in together, in a scene's
// first frame, and a panel that opens later does not stutter.
const TextureRegion& Sprite::Region() const
{
    if (!_region.texture)
    {
        // The list is emptied before the loop starts. If this sprite was in it, its region is set
        // by the time of the call below, which then returns at once.
        for (const Sprite* sprite : std::exchange(Atlases::Instance().waitingSprites, {}))
            sprite->ReadPixels();
        ReadPixels();
    }
    return _region;
}

void Sprite::ReadPixels() const
{
    if (_region.texture)
        return;

    Atlas& atlas = Atlases::Instance().pictures;
    Int2 size{0};
    const std::unique_ptr<uint8_t, decltype(&stbi_image_free)> decoded(
        stbi_load(Resources::Locate(_picturePath).value_or("").c_str(), &size.x, &size.y, nullptr, kChannels),
        &stbi_image_free);
    if (!decoded)
    {
        Log::Error("{}: the picture cannot be read", _picturePath);
        // One pixel takes the picture's place. It sets the region's texture, so the file is not
        // tried or logged again.
        _region = atlas.Add(Int2(1), ColorBytes{});
        return;
    }
    const std::span pixels(decoded.get(), size_t{kChannels} * size.x * size.y);
    MultiplyAlphaIn(pixels);
    _region = atlas.Add(size, pixels);
}

} // namespace Engine
