#pragma once

#include "game/stations/area.h"

/// A locked floor section, opened by a progress step.
class FloorLock : public Area
{
public:
    /// Opens the section.
    void OpenFloor(bool isCreate = true);
    /// Closes the section again.
    void Lock();
};
