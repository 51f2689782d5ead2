#pragma once

namespace MyMath
{

/// The game's own rounding. It looks at one decimal only, so that percentages and counts that float arithmetic puts
/// a hair off a whole number come out as a player reads them (0.8 x 100 gives 80, not 81).
class Math
{
public:
    static constexpr float PI = 3.1415929f; // NOLINT(readability-identifier-naming): the name callers know

    static float Clamp(float num, float min, float max);
    /// Up to the next whole number when the first decimal is above 0; the ceiling for negatives.
    static int CeilToInt(float value);
    /// Half up on the first decimal: 2.5 gives 3, 2.49 gives 2; toward zero for negatives.
    static int RoundToInt(float value);
    /// Toward zero.
    static int FloorToInt(float value);
    static int FloorToInt(double value);

    // The rest is kept for the game's own use; nothing calls it yet.
    static float Abs(float value) { return value < 0 ? -value : value; }
    static int Abs(int value) { return value < 0 ? -value : value; }
    static int Clamp(int num, int min, int max);
    static float Clamp01(float value);
    /// 0 for 0 or less, else 1.
    static int Clamp01(int value);
    static float Ceil(float value);
    static float Round(float value);
    static float Floor(float value);
    /// Degrees, from a table of whole degrees, in between by straight lines.
    static float Sin(float degrees);
    static float Cos(float degrees) { return Sin(degrees + 90); }
    /// Radians; a quick approximation, within about 0.005.
    static float Atan2(float y, float x);
};

} // namespace MyMath
