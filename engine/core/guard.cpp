/*
 * Writes the exception being handled to the log, with a description of the culprit if its id still
 * resolves.
 */
#include "engine/core/guard.h"

#include "engine/core/log.h"

#include <exception>

namespace Engine
{

void ReportException(RefId culprit) noexcept
{
    std::string what;
    try
    {
        // Rethrown so that the handlers below can sort it by type; with none being handled, this
        // would terminate the program.
        throw;
    }
    catch (const std::exception& exception)
    {
        what = exception.what();
    }
    catch (...)
    {
        what = "unknown exception";
    }
    const Referent* referent = Referent::Resolve(culprit);
    Log::Write({LogLevel::Exception, std::move(what), referent ? referent->Describe() : ""});
}

} // namespace Engine
