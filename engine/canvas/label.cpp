#include "engine/canvas/label.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/world_canvas.h"
#include "engine/device/screen.h"
#include "engine/graphics/camera.h"
#include "engine/scene/scene.h"
#include "engine/sprites/brush.h"
#include "engine/sprites/icon_sheet.h"
#include "engine/text/font.h"
#include "engine/text/font_material.h"

namespace Engine
{
namespace
{

/// Ems by which tails, accents and outlines may reach out of the lines.
constexpr float kOverhang = 0.25f;

/// The shared default, with the serial of the resources that it came from.
std::pair<Asset<Font>, uint64_t>& DefaultFont()
{
    static std::pair<Asset<Font>, uint64_t> font;
    return font;
}

Rect Project(const Camera& camera, const Transform& object, const Rect& local)
{
    std::optional<Rect> bounds;
    for (const Vec2 corner : local.Corners())
    {
        const Vec3 point = object.ToWorld({corner, 0});
        if (local.IsEmpty() || camera.Transform().ToLocal(point).z < camera.NearPlane())
            return {};
        const Rect dot{camera.WorldToScreen(point), camera.WorldToScreen(point)};
        bounds = dot.Union(bounds.value_or(dot));
    }
    return bounds.value_or(Rect());
}

} // namespace

void Label::Fields(FieldList& fields)
{
    CanvasGraphic::Fields(fields);
    fields("text", _text);
    fields("size", _fontSize);
    fields("font", _font);
    fields("material", _material);
    fields("icons", _icons);
    fields("align", _fit.align);
    fields("wraps", _fit.wraps);
    fields("minScale", _fit.minScale);
    fields("lineHeight", _fit.lineHeight);
}

void Label::Check() const
{
    CanvasGraphic::Check();
    Require(_fontSize > 0, "size", "must be above 0");
    Require(_fit.minScale > 0 && _fit.minScale <= 1, "minScale", "must be above 0 and at most 1");
    // A missing font is to stop the loading, not the first frame that is drawn.
    ShownFont();
}

void Label::SetText(std::string_view text)
{
    if (_text == text)
        return;
    _text = text;
    Invalidate();
}

void Label::Invalidate()
{
    _arrangedIn.reset();
    Rectangle().AskForRoom();
}

void Label::SetDefaultFont(Asset<Font> font)
{
    DefaultFont() = {font, Resources::Instance().Serial()};
    // Those laid out with the old one ask for room again, for a layout around them may grow or shrink with the text.
    Scene::ForEachObject(Include::Inactive, [](const Object& object) {
        for (const auto& component : object.Components())
            if (auto* label = dynamic_cast<Label*>(component.get()); label && !label->_font)
                label->Invalidate();
    });
}

const Font& Label::ShownFont() const
{
    if (_font)
        return *_font;
    // A font of another world's resources is gone with them.
    auto& [font, serial] = DefaultFont();
    if (!font || serial != Resources::Instance().Serial())
    {
        font = Resources::Load<Font>("default");
        serial = Resources::Instance().Serial();
    }
    return *font;
}

const TextLayout& Label::Layout() const
{
    const Rect box = Rectangle().LocalRect();
    if (const Font& font = ShownFont(); !_arrangedIn || _shapedWith != &font)
    {
        _layout.Shape(_text, _fontSize, font, _icons.Get());
        _shapedWith = &font;
        _arrangedIn.reset();
    }
    if (std::exchange(_arrangedIn, box) != box)
        _layout.Arrange(box, _fit);
    return _layout;
}

Rect Label::PaintedRect() const
{
    const Rect& bounds = Layout().Bounds();
    return {bounds.min - kOverhang * _fontSize, bounds.max + kOverhang * _fontSize};
}

Rect Label::ScreenRect() const
{
    if (Owner().GetInParents<Canvas>())
        return TransformRect(Transform().WorldMatrix(), Layout().Bounds());
    const Ref<WorldCanvas> sheet = Owner().GetInParents<WorldCanvas>();
    const Ref<Camera> camera = Camera::Main();
    return sheet && sheet->IsLive() && camera ? Project(*camera, Transform(), Layout().Bounds()) : Rect();
}

bool Label::IsVisible() const
{
    if (!IsLive())
        return false;
    const CanvasState state = StateAt(Owner());
    const Rect screen{Vec2(0), Vec2(Screen::Size())};
    return Alpha() * state.tint.a > 0 && ScreenRect().Overlaps(screen.Intersection(state.clip.value_or(screen)));
}

} // namespace Engine
