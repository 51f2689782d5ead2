#pragma once

#include "engine/sprites/atlas.h"
#include "engine/sprites/insets.h"

namespace Engine
{

/// An icon or a shape: an SVG file, which the build turns into a PNG. Lengths are canvas units.
class Sprite
{
public:
    static constexpr std::string_view kFolder = "icons";
    static constexpr std::string_view kExtension = ".svg";

    static std::unique_ptr<Sprite> Load(const std::string& path);

    /// Without the bleed.
    Vec2 NativeSize() const { return _size; }
    /// How far the picture reaches beyond the rectangle that it stands for, as a shadow does.
    const Insets& Bleed() const { return _bleed; }
    /// The rim that keeps its size when the sprite is stretched.
    const Insets& Border() const { return _border; }
    bool IsSliced() const { return _border.Total() != Vec2(0); }

    /// The whole picture, bleed included. Pixels are not read before some sprite is asked for this.
    const TextureRegion& Region() const;

private:
    void ReadPixels() const;

    std::string _picturePath;
    Vec2 _size{0};
    Insets _bleed;
    Insets _border;
    mutable TextureRegion _region;
};

} // namespace Engine
