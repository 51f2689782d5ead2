#pragma once

#include "engine/core/callback.h"

#include <memory>
#include <string>
#include <string_view>

namespace Quillet::Statics
{

/// Reads one table, by its name, into the store.
class IParser
{
public:
    virtual ~IParser() = default;
    virtual void ParseStatic(std::string_view key, std::string_view jsonString) = 0;
};

/// Told whether all the tables were read.
using LoadingListener = Engine::Callback<void(bool isSuccess)>;

/// Loads the static data tables that the versions file names.
class Helper
{
public:
    /// The parser registered under a full type name such as "Quillet.Statics.Parser"; null when there is none.
    static std::unique_ptr<IParser> CreateParser(std::string_view typeName);

    /// Replaces any earlier helper.
    static void Init(std::unique_ptr<IParser> parser);
    /// Reads every table, then tells `callback` before returning.
    static void Load(const LoadingListener& callback);
};

} // namespace Quillet::Statics
