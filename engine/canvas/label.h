#pragma once

#include "engine/assets/asset.h"
#include "engine/canvas/canvas_graphic.h"
#include "engine/text/text_layout.h"

namespace Engine
{

/// Rich text in a rectangle, on the screen or in the world. It is laid out only when it is drawn or asked about, and
/// setting a text allocates only if it is the longest so far.
class Label final : public CanvasGraphic
{
public:
    /// With its tags.
    const std::string& Text() const { return _text; }
    void SetText(std::string_view text);

    /// The size before any shrinking, in the rectangle's units.
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size) { Change(_fontSize, size); }

    /// Empty stands for the shared default below.
    Asset<Font> OwnFont() const { return _font; }
    void SetFont(Asset<Font> font) { Change(_font, font); }
    /// The font of the labels that name none: the font "default" until it is set, and again when set empty. Those
    /// labels are laid out anew with it.
    static void SetDefaultFont(Asset<Font> font);
    /// The font that draws it.
    const Font& ShownFont() const;
    Asset<FontMaterial> Material() const { return _material; }
    void SetMaterial(Asset<FontMaterial> material) { _material = material; }
    Asset<IconSheet> Icons() const { return _icons; }
    void SetIcons(Asset<IconSheet> icons) { Change(_icons, icons); }

    /// How the text stands in its box, as the data's `align`, `wraps`, `minScale` and `lineHeight` give it.
    const TextFit& Fit() const { return _fit; }
    void SetFit(const TextFit& fit)
    {
        _fit = fit;
        Invalidate();
    }

    const TextLayout& Layout() const;
    /// Whether the text reaches out of the rectangle although it has shrunk as far as it may.
    bool Overflows() const { return Layout().Overflows(); }
    int MissingGlyphs() const { return Layout().MissingCount(); }
    /// Whether a line ends inside a word although the text has shrunk as far as it may.
    bool SplitsWord() const { return Layout().SplitsWord(); }
    /// Round the letters, in pixels from the bottom left of the screen. Empty behind the camera.
    Rect ScreenRect() const;
    /// Whether some of the text is on the screen and neither faded out nor masked. It may still be covered.
    bool IsVisible() const;

    void Paint(const Brush& brush) const override { Layout().Paint(brush, Color(), _material.Get()); }
    Rect PaintedRect() const override;
    bool IsText() const override { return true; }

    void Fields(FieldList& fields) override;
    void Check() const override;

private:
    template <class T>
    void Change(T& field, T value)
    {
        if (std::exchange(field, value) != value)
            Invalidate();
    }

    void Invalidate();

    std::string _text;
    float _fontSize = 27;
    Asset<Font> _font;
    /// The font that the layout was shaped with.
    mutable const Font* _shapedWith = nullptr;
    Asset<FontMaterial> _material;
    Asset<IconSheet> _icons;
    TextFit _fit;

    mutable TextLayout _layout;
    /// The rectangle that the layout was made for; empty once the text has changed.
    mutable std::optional<Rect> _arrangedIn;
};

} // namespace Engine
