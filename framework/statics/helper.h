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
///
/// The versions file, the text resource "text/statics/versions", is a JSON object from table name to version; the
/// table Locale at version 3 is the text resource "text/statics/Locale_3". Tables load in the order of the file.
class Helper
{
public:
    /// The parser of that full class name, such as "Quillet.Statics.Parser"; null when there is none.
    static std::unique_ptr<IParser> CreateParser(std::string_view typeName);

    /// Replaces any earlier helper.
    static void Init(std::unique_ptr<IParser> parser);
    /// Reads every table, then tells `callback` before returning. Without a versions file, or before `Init`, that
    /// is a failure and nothing is read; a table that the file names but that is missing is logged and passed over.
    static void Load(const LoadingListener& callback);

    /// The versions file as JSON text; empty until one has been loaded.
    static std::string staticVersions();

private:
    explicit Helper(std::unique_ptr<IParser> parser) : _parser(std::move(parser)) {}

    bool LoadAll();

    std::unique_ptr<IParser> _parser;
};

} // namespace Quillet::Statics
