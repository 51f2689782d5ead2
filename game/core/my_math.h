#pragma once

namespace MyMath
{

/// The game's own rounding, worked out on the value in tenths. It forgives nothing: a value a hair above a whole
/// number counts as above it (CeilToInt(80.0000076f) is 81). A percentage therefore comes out whole only when its
/// arithmetic lands on the whole number exactly, as 0.8f x 100 does on 80.
class Math
{
public:
    static constexpr float PI = 3.1415929f; // NOLINT(readability-identifier-naming): the name callers know

    static float Clamp(float num, float min, float max);
    /// Up to the next whole number for any value above one, however little above; the ceiling for negatives too.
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
