#pragma once

#include "game/core/singleton.h"

/// The latest touch of every finger on the screen.
class TouchManager : public Singleton<TouchManager>
{
public:
    void Fields(Engine::FieldList& fields) override;
};
