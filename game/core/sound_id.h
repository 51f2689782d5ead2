#pragma once

/// The game's sound effects; the numbers match the clip table in the scene data.
enum class SoundId
{
    GameClear = 0,
    GameEnd = 1,
    BuildComplete = 2,
    GetMoney = 3,
    GetItem = 4,
    GaugeFill = 5,
    GaugeMoneyFill = 6,
    CarHorns = 7,
    Trash = 8,
};
