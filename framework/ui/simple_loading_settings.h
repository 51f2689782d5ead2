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

/// The looks of the loading overlay. Either group may be missing; the view then keeps what its template says, and
/// the fades take their default times.
class SimpleLoadingSettings
{
public:
    static constexpr std::string_view kFolder = "settings";

    /// The cover of the whole screen.
    struct FullOfScreen
    {
        Engine::Color DimdColor{0, 0, 0, 1};
        /// Hidden when there is none.
        Engine::Asset<Engine::Sprite> Thumbnail;
        /// Seconds of game time.
        float Duration_show = kDefaultDuration;
        float Duration_hide = kDefaultDuration;

        void Fields(Engine::FieldList& fields);
    };

    /// The smaller cover with a loading icon.
    struct PartsOfScreen
    {
        Engine::Color DimdColor{0, 0, 0, 0};
        /// None keeps the view's own picture.
        Engine::Asset<Engine::Sprite> LoadingIcon;
        EPartsOfScreenIconDirectingStyle DirectingStyle = EPartsOfScreenIconDirectingStyle::Rotation;
        /// Turns a second.
        float DirectingSpeed = 1;

        void Fields(Engine::FieldList& fields);
    };

    static constexpr float kDefaultDuration = 0.25f;

    /// Null when the group is missing.
    const FullOfScreen* FullOfScreenInfo() const { return _fullOfScreen ? &*_fullOfScreen : nullptr; }
    const PartsOfScreen* PartsOfScreenInfo() const { return _partsOfScreen ? &*_partsOfScreen : nullptr; }

    void Fields(Engine::FieldList& fields);

private:
    std::optional<FullOfScreen> _fullOfScreen;
    std::optional<PartsOfScreen> _partsOfScreen;
};

} // namespace Quillet::Util
