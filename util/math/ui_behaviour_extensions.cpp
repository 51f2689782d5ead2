/*
 * Sizes canvas graphics from their picture or their layout element, mirrors raw images and turns
 * shown shares into mask padding. The native-size setters go through Fit, which reads the
 * picture's size, passes it with the caller's box to CalcMinSize or CalcMaxSize and writes the
 * result to the rectangle; the layout setters share CopyLayoutSize. Two constant tables are
 * indexed by the numeric values of UVType and FillOrigin, so their rows must stay in the order of
 * the enumerators. Nothing is kept between calls.
 */
#include "util/math/ui_behaviour_extensions.h"

#include "engine/canvas/canvas_image.h"
#include "engine/canvas/canvas_rect.h"
#include "engine/canvas/label.h"
#include "engine/canvas/layout_element.h"
#include "engine/canvas/raw_image.h"
#include "engine/canvas/rect_mask.h"
#include "engine/sprites/sprite.h"

#include <array>
#include <cmath>
#include <functional>
#include <optional>

namespace Quillet::Util
{
namespace
{

/// UV rectangles as x, y, width and height.
constexpr std::array<Engine::Vec4, 4> kUVs{{
    {0, 0, 1, 1},
    {1, 0, -1, 1},
    {0, 1, 1, -1},
    {1, 1, -1, -1},
}};

/// For each fill origin, the share of the hidden width and height that pads each side: left, bottom, right and top.
constexpr std::array<Engine::Vec4, 15> kFillPaddings{{
    {0, 0, 1, 0},
    {0, 1, 0, 0},
    {1, 0, 0, 0},
    {0, 0, 0, 1},
    {0.5f, 0, 0.5f, 0},
    {0, 0.5f, 0, 0.5f},
    {0.5f, 0.5f, 0.5f, 0.5f},
    {0, 1, 1, 0},
    {0, 0.5f, 1, 0.5f},
    {0, 0, 1, 1},
    {0.5f, 1, 0.5f, 0},
    {0.5f, 0, 0.5f, 1},
    {1, 1, 0, 0},
    {1, 0.5f, 0, 0.5f},
    {1, 0, 0, 1},
}};

std::optional<Engine::Vec2> GetNativeSize(const Engine::CanvasImage& image)
{
    const Engine::Asset<Engine::Sprite> shown = image.ShownSprite();
    if (!shown)
        return std::nullopt;
    return shown->NativeSize();
}

std::optional<Engine::Vec2> GetNativeSize(const Engine::RawImage& rawImage)
{
    const Engine::Int2 texture = rawImage.TextureSize();
    if (texture == Engine::Int2(0))
        return std::nullopt;
    // Rounded half to even, as the default rounding does.
    const Engine::Vec4 uv = rawImage.UVRect();
    // Only the part inside the UV rectangle counts: a width share of 0.5 on a texture 25 wide
    // gives 12.5, which becomes 12.
    return Engine::Vec2(std::nearbyint(uv.z * static_cast<float>(texture.x)),
                        std::nearbyint(uv.w * static_cast<float>(texture.y)));
}

/// The size is the whole rectangle's: the anchors meet.
void SetSize(Engine::CanvasRect& rect, Engine::Vec2 size)
{
    rect.SetAnchors({rect.Anchoring().min, rect.Anchoring().min});
    rect.SetSizeDelta(size);
}

// The overload of GetNativeSize follows from the graphic's type, while `calc` supplies the sizing
// rule. Without a native size the rectangle, anchors included, stays untouched.
template <class Graphic>
void Fit(Engine::Ref<Graphic> graphic, Engine::Vec2 size, Engine::Vec2 (*calc)(Engine::Vec2, Engine::Vec2))
{
    if (!graphic)
        return;
    if (const std::optional<Engine::Vec2> native = GetNativeSize(*graphic))
        SetSize(graphic->Rectangle(), calc(*native, size));
}

// Unlike SetSize, this leaves the anchors as they are. `size` picks which of the element's sizes
// is read.
void CopyLayoutSize(Engine::Ref<Engine::CanvasGraphic> src, bool horizontal, bool vertical,
                    Engine::Vec2 (Engine::LayoutElement::*size)() const)
{
    if (!src)
        return;
    const Engine::Ref<Engine::LayoutElement> element = src->Owner().Get<Engine::LayoutElement>();
    if (!element)
        return;
    Engine::CanvasRect& rect = src->Rectangle();
    const Engine::Vec2 wanted = std::invoke(size, *element);
    // Starting from the present value keeps a direction that was not chosen.
    Engine::Vec2 delta = rect.SizeDelta();
    if (horizontal)
        delta.x = wanted.x;
    if (vertical)
        delta.y = wanted.y;
    rect.SetSizeDelta(delta);
}

} // namespace

void UIBehaviourExtensions::ClearAsset(Engine::Ref<Engine::Label> text, bool fontOnly)
{
    if (!text)
        return;
    text->SetFont({});
    if (!fontOnly)
        text->SetMaterial({});
}

void UIBehaviourExtensions::ClearAsset(Engine::Ref<Engine::CanvasImage> image, bool /*spriteOnly*/)
{
    if (!image)
        return;
    image->SetSprite({});
    image->SetOverrideSprite({});
}

void UIBehaviourExtensions::ClearAsset(Engine::Ref<Engine::RawImage> rawImage, bool /*textureOnly*/)
{
    if (!rawImage)
        return;
    rawImage->SetTexture(nullptr);
    rawImage->SetPicture({});
}

Engine::Vec2 UIBehaviourExtensions::CalcMinSize(Engine::Vec2 native, Engine::Vec2 size)
{
    // From here on a part of 0 means no least size in that direction, so negative parts are raised
    // to it.
    const Engine::Vec2 least = glm::max(size, Engine::Vec2(0));
    const float w = native.x;
    const float h = native.y;
    // Without a positive width and height there is no shape to keep, and the divisions below need
    // both, so the box itself is the answer.
    if (w <= 0 || h <= 0)
        return least;
    if (least.x == 0 && least.y == 0)
        return native;
    // Only the height is bound: a native 50 by 20 with a least height of 40 doubles to 100 by 40.
    if (least.x == 0)
        return h < least.y ? native * (least.y / h) : native;
    if (least.y == 0)
        return w < least.x ? native * (least.x / w) : native;
    if (w >= least.x && h >= least.y)
        return native;
    const float own = w / h;
    const float box = least.x / least.y;
    // With equal shapes the box is the exact answer, free of the rounding that scaling could add.
    if (own == box)
        return least;
    // The larger of the two factors wins, so both sides reach the box. A native 50 by 100 in a box
    // of 200 by 200 grows by 4 to 200 by 400; the height's factor of 2 would leave the width at
    // 100.
    return own < box ? native * (least.x / w) : native * (least.y / h);
}

Engine::Vec2 UIBehaviourExtensions::CalcMaxSize(Engine::Vec2 native, Engine::Vec2 size)
{
    const float w = native.x;
    const float h = native.y;
    if (size.x <= 0 || size.y <= 0 || w <= 0 || h <= 0)
        return Engine::Vec2(0);
    if (w <= size.x && h <= size.y)
        return native;
    const float own = w / h;
    const float box = size.x / size.y;
    if (own == box)
        return size;
    // Here the smaller factor wins, the reverse of CalcMinSize: 400 by 800 in a box of 200 by 200
    // shrinks by 0.25 to 100 by 200.
    return own < box ? native * (size.y / h) : native * (size.x / w);
}

void UIBehaviourExtensions::SetNativeOrMinSize(Engine::Ref<Engine::CanvasImage> image, Engine::Vec2 size)
{
    Fit(image, size, &CalcMinSize);
}

void UIBehaviourExtensions::SetNativeOrMinSize(Engine::Ref<Engine::RawImage> rawImage, Engine::Vec2 size)
{
    Fit(rawImage, size, &CalcMinSize);
}

void UIBehaviourExtensions::SetNativeOrMaxSize(Engine::Ref<Engine::CanvasImage> image, Engine::Vec2 size)
{
    Fit(image, size, &CalcMaxSize);
}

void UIBehaviourExtensions::SetNativeOrMaxSize(Engine::Ref<Engine::RawImage> rawImage, Engine::Vec2 size)
{
    Fit(rawImage, size, &CalcMaxSize);
}

void UIBehaviourExtensions::SetMinSize(Engine::Ref<Engine::CanvasGraphic> src, bool horizontal, bool vertical)
{
    CopyLayoutSize(src, horizontal, vertical, &Engine::LayoutElement::MinSize);
}

void UIBehaviourExtensions::SetPreferredSize(Engine::Ref<Engine::CanvasGraphic> src, bool horizontal, bool vertical)
{
    CopyLayoutSize(src, horizontal, vertical, &Engine::LayoutElement::PreferredSize);
}

void UIBehaviourExtensions::SetFlexibleSize(Engine::Ref<Engine::CanvasGraphic> src, bool horizontal, bool vertical)
{
    CopyLayoutSize(src, horizontal, vertical, &Engine::LayoutElement::FlexibleSize);
}

void UIBehaviourExtensions::SetUV(Engine::Ref<Engine::RawImage> rawImage, UVType type)
{
    // A negative value turns into a huge unsigned one, so the single upper bound check rejects it
    // too.
    const auto index = static_cast<size_t>(type);
    if (rawImage && index < kUVs.size())
        rawImage->SetUVRect(kUVs[index]);
}

void UIBehaviourExtensions::SetFill(Engine::Ref<Engine::RectMask> mask, FillOrigin type, float ratio)
{
    const auto index = static_cast<size_t>(type);
    if (!mask || index >= kFillPaddings.size())
        return;
    // NaN counts as nothing shown.
    const float hidden = 1 - (ratio >= 0 ? std::min(ratio, 1.0f) : 0.0f);
    // The ratio applies to each axis, not to the area: 0.25 from LeftTop on a 200 by 100 mask
    // hides 150 by 75, padding the right by 150 and the bottom by 75.
    const Engine::Vec2 size = mask->Rectangle().LocalRect().Size() * hidden;
    const Engine::Vec4 share = kFillPaddings[index];
    mask->SetPadding({size.x * share.x, size.y * share.y, size.x * share.z, size.y * share.w});
}

void UIBehaviourExtensions::SetPadding(Engine::Ref<Engine::RectMask> mask, Engine::Vec2 pivot, Engine::Vec2 ratio)
{
    if (!mask)
        return;
    pivot = glm::clamp(pivot, Engine::Vec2(0), Engine::Vec2(1));
    ratio = glm::clamp(ratio, Engine::Vec2(0), Engine::Vec2(1));
    const Engine::Vec2 hidden = mask->Rectangle().LocalRect().Size() * (Engine::Vec2(1) - ratio);
    // The pivot splits the hidden length between opposite sides, which together always make up the
    // whole of it. On a width of 200 with a ratio of 0.25, a pivot of 0 puts all 150 on the right.
    mask->SetPadding({pivot.x * hidden.x, pivot.y * hidden.y, (1 - pivot.x) * hidden.x, (1 - pivot.y) * hidden.y});
}

} // namespace Quillet::Util
