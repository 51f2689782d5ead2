#pragma once

#include <string>
#include <vector>

class Stage;

/// What a stage's build steps must hold for the cafe to open piece by piece and to come back the same after a
/// restart: a restore replays the completed steps and prices only the pads that are shown, so a build spot that does
/// not stand from the start is shown by exactly one step and hidden by none, and every step waits for something. The
/// floor pads are shown by the cafe's offers alone, never by a step.
class ProgressRules
{
public:
    /// One line for each rule the stage breaks; none for a sound stage.
    static std::vector<std::string> Problems(const Stage& stage);
};
