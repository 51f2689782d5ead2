#pragma once

#include "engine/assets/asset.h"
#include "engine/math/color.h"

#include <optional>
#include <string_view>

namespace Engine
{
class FieldList;
class Sprite;
} // namespace Engine

namespace Quillet::Util
{

/// How the partial overlay's icon moves.
enum class EPartsOfScreenIconDirectingStyle
{
    Rotation,
    HeartBeat,
};

/// Seconds of game time.
inline constexpr float kDefaultLoadingFade = 0.25f;

/// The cover of the whole screen.
struct FullOfScreenSettings
{
    Engine::Color DimdColor{0, 0, 0, 1};
    /// Hidden when there is none.
    Engine::Asset<Engine::Sprite> Thumbnail;
    /// Seconds of game time.
    float Duration_show = kDefaultLoadingFade;
    float Duration_hide = kDefaultLoadingFade;

    void Fields(Engine::FieldList& fields);
};

/// The smaller cover with a loading icon.
struct PartsOfScreenSettings
{
    Engine::Color DimdColor{0, 0, 0, 0};
    /// None keeps the view's own picture.
    Engine::Asset<Engine::Sprite> LoadingIcon;
    EPartsOfScreenIconDirectingStyle DirectingStyle = EPartsOfScreenIconDirectingStyle::Rotation;
    /// Turns a second.
    float DirectingSpeed = 1;

    void Fields(Engine::FieldList& fields);
};

/// The looks of the loading overlay. Either group may be missing; the view then keeps what its template says, and
/// the fades take their default times.
class SimpleLoadingSettings
{
public:
    static constexpr std::string_view kFolder = "settings";

    using FullOfScreen = FullOfScreenSettings;
    using PartsOfScreen = PartsOfScreenSettings;

    static constexpr float kDefaultDuration = kDefaultLoadingFade;

    /// Null when the group is missing.
    const FullOfScreen* FullOfScreenInfo() const { return _fullOfScreen ? &*_fullOfScreen : nullptr; }
    const PartsOfScreen* PartsOfScreenInfo() const { return _partsOfScreen ? &*_partsOfScreen : nullptr; }

    void Fields(Engine::FieldList& fields);

private:
    std::optional<FullOfScreen> _fullOfScreen;
    std::optional<PartsOfScreen> _partsOfScreen;
};

} // namespace Quillet::Util
