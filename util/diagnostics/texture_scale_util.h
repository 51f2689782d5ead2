#pragma once

namespace Engine
{
class Image;
}

namespace Quillet::Util
{

/// Resizes pictures on all processors at once.
class TextureScaleUtil
{
public:
    /// The half-open range of result rows that one worker fills.
    struct ThreadData
    {
        int Start = 0;
        int End = 0;
    };

    /// Resizes `texture` in place, bilinear or to the nearest pixel, and returns once every row is done. The rows
    /// are shared out in contiguous slices, one a processor, the last one worked by the calling thread. A missing
    /// texture or a side of 0 is refused with an error and changes nothing.
    static void ChangeScale(Engine::Image* texture, int width, int height, bool useBilinear);
};

} // namespace Quillet::Util
