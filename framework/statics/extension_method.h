#pragma once

#include "framework/ui/string_extensions.h"

#include <span>
#include <string>
#include <string_view>

namespace Quillet::Statics
{

/// The texts of the interface in the player's language.
class ExtensionMethod
{
public:
    /// The key's text in the current language, with each backslash-n written as a line break. An empty key gives
    /// an empty text; a key that the table lacks, or a language that it has no column for, gives the key itself.
    static std::string Locale(std::string_view key);
    /// The same text taken as a composite format ("{0}", "{1}" ...) and filled with `parameters`.
    static std::string Locale(std::string_view key, std::span<const Util::FormatArg> parameters);
};

} // namespace Quillet::Statics
