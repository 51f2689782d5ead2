#pragma once

#include "engine/core/ref.h"
#include "engine/math/vector.h"

namespace Engine
{
class CanvasGraphic;
class CanvasImage;
class Label;
class RawImage;
class RectMask;
} // namespace Engine

namespace Quillet::Util
{

/// How a raw image shows its picture: as it is, or mirrored across one axis or both.
enum class UVType
{
    Normal,
    FlipX,
    FlipY,
    FlipXY,
};

/// The side or corner from which a masked element shows.
enum class FillOrigin
{
    Left,
    Top,
    Right,
    Bottom,
    Horizontal,
    Vertical,
    Center,
    LeftTop,
    LeftCenter,
    LeftBottom,
    CenterTop,
    CenterBottom,
    RightTop,
    RightCenter,
    RightBottom,
};

/// Clears and sizes the interface's graphics, copies their layout sizes, turns raw images and drives masks as fills.
/// A missing graphic, and a value outside its enumeration, change nothing.
class UIBehaviourExtensions
{
public:
    /// The font, and its material unless `fontOnly`; the label then writes in the default font.
    static void ClearAsset(Engine::Ref<Engine::Label> text, bool fontOnly = false);
    /// The sprite and the override sprite. Images have no material of their own, so `spriteOnly` changes nothing.
    static void ClearAsset(Engine::Ref<Engine::CanvasImage> image, bool spriteOnly = false);
    /// The texture and the picture. Raw images have no material of their own either.
    static void ClearAsset(Engine::Ref<Engine::RawImage> rawImage, bool textureOnly = false);

    /// The native size, scaled up as little as covers `size`; a part of `size` at or below 0 sets no least size in
    /// that direction. Without a picture the size stays as it is.
    static void SetNativeOrMinSize(Engine::Ref<Engine::CanvasImage> image, Engine::Vec2 size);
    static void SetNativeOrMinSize(Engine::Ref<Engine::RawImage> rawImage, Engine::Vec2 size);
    /// The native size, scaled down as far as fits inside `size`; a part of `size` at or below 0 gives a size of 0.
    static void SetNativeOrMaxSize(Engine::Ref<Engine::CanvasImage> image, Engine::Vec2 size);
    static void SetNativeOrMaxSize(Engine::Ref<Engine::RawImage> rawImage, Engine::Vec2 size);

    /// The rectangle's width and height beyond its anchors become those that its layout element asks for, in each
    /// direction that is chosen. Without a layout element nothing changes.
    static void SetMinSize(Engine::Ref<Engine::CanvasGraphic> src, bool horizontal, bool vertical);
    static void SetPreferredSize(Engine::Ref<Engine::CanvasGraphic> src, bool horizontal, bool vertical);
    static void SetFlexibleSize(Engine::Ref<Engine::CanvasGraphic> src, bool horizontal, bool vertical);

    static void SetUV(Engine::Ref<Engine::RawImage> rawImage, UVType type);

    /// Pads the mask so that the share `ratio` of it, 0 to 1, shows from the given side or corner.
    static void SetFill(Engine::Ref<Engine::RectMask> mask, FillOrigin type, float ratio);
    /// Pads the mask so that the share `ratio` of each axis shows around `pivot`, both given in shares of the mask.
    static void SetPadding(Engine::Ref<Engine::RectMask> mask, Engine::Vec2 pivot, Engine::Vec2 ratio);

    /// The sizing rules alone, on a native size and a box.
    static Engine::Vec2 CalcMinSize(Engine::Vec2 native, Engine::Vec2 size);
    static Engine::Vec2 CalcMaxSize(Engine::Vec2 native, Engine::Vec2 size);
};

} // namespace Quillet::Util
