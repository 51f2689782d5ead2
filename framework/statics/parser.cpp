/*
 * Picks the record type for a table by its exact name, case included; a new table needs its own
 * branch here to be stored.
 */
#include "framework/statics/parser.h"

#include "framework/statics/data_base.h"
#include "framework/statics/locale.h"
#include "framework/statics/remote_config.h"

namespace Quillet::Statics
{

void Parser::ParseStatic(std::string_view key, std::string_view jsonString)
{
    if (key == "Locale")
        DataBase::Parse<Locale>(jsonString);
    else if (key == "RemoteConfig")
        DataBase::Parse<RemoteConfig>(jsonString);
}

} // namespace Quillet::Statics
