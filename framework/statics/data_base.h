#pragma once

namespace Quillet::Statics
{

/// The static data tables, by record type and by each record's id and key.
class DataBase
{
public:
    static bool Initialized();
    /// After a load that succeeded.
    static void SetInitialized();
};

} // namespace Quillet::Statics
