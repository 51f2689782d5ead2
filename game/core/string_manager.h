#pragma once

#include "game/core/singleton.h"

#include <string_view>

/// The interface's known text keys.
class StringManager : public Singleton<StringManager>
{
public:
    /// `id` itself when it is a known key, else the empty text.
    static std::string_view ChangeKey(std::string_view id);

protected:
    void Awake() override;
};
