#pragma once

#include "framework/ui/record_fields.h"

#include <string>

namespace Quillet::Statics
{

/// One row of a static data table, reachable by its id (above 0) or its key (not empty), or both.
class Data
{
public:
    virtual ~Data() = default;

    int id = 0;
    std::string key;

    /// The columns that a row fills; a derived record adds its own after these.
    virtual void Fields(Util::RecordFields& fields)
    {
        fields("id", id);
        fields("key", key);
    }

    /// Called once the columns are filled, for a record that works something out from them.
    virtual void ParseJson() {}
};

} // namespace Quillet::Statics
