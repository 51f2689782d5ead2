#pragma once

#include "engine/device/wall_clock.h"
#include "engine/math/vector.h"

#include <optional>
#include <string>
#include <string_view>

/// The text forms of the saved game's single values. Lists are joined by ";", map entries by ","; these read and
/// write one element. None depends on the device's language: the decimal point is always ".".
class SaveText
{
public:
    /// A decimal integer with blanks allowed around it; empty when it is none or does not fit 32 bits.
    static std::optional<int> ParseInt(std::string_view text);
    /// A decimal number with "." as the point and blanks allowed around it.
    static std::optional<float> ParseFloat(std::string_view text);

    /// "(x, y, z)", each with exactly one digit after the point: (12.5, 0.0, -3.2).
    static std::string FormatVector(Engine::Vec3 vector);

    /// What a vector text gave: three numbers, a piece that is no number, or another count of pieces.
    enum class VectorRead
    {
        Read,
        Unreadable,
        NotThreePieces,
    };
    /// Drops the brackets when the text has both, splits at "," and reads three numbers into `vector`.
    static VectorRead ParseVector(std::string_view text, Engine::Vec3& vector);

    /// The connect time as the profile writes dates, the same on every device: 12/18/2026 2:05:03 PM.
    static std::string FormatTime(Engine::LocalTime time);
    /// Reads what `FormatTime` wrote; empty for any other text.
    static std::optional<Engine::LocalTime> ParseTime(std::string_view text);

    /// `text` without the blanks around it.
    static std::string_view Trim(std::string_view text);
};
