#pragma once

/// The light tap that goes with most transfer sounds.
class HapticTap
{
public:
    static void Light();
};
