#pragma once

namespace Quillet::Ads
{

/// The ad test panel of development builds.
class AdTestUI
{
public:
    /// Opens the panel, once at a time.
    static void Create();
    static bool IsOpen();
};

} // namespace Quillet::Ads
