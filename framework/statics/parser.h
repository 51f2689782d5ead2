#pragma once

#include "framework/statics/helper.h"

namespace Quillet::Statics
{

/// Knows the two tables of this game: "Locale" and "RemoteConfig". Other names are passed over.
class Parser final : public IParser
{
public:
    /// The name under which `Helper::CreateParser` makes one.
    static constexpr std::string_view kTypeName = "Quillet.Statics.Parser";

    void ParseStatic(std::string_view key, std::string_view jsonString) override;
};

} // namespace Quillet::Statics
