#pragma once

#include "engine/core/referent.h"

namespace Engine
{

/// Logs the exception being handled, naming `culprit` if it still exists. Call it only while one is.
void ReportException(RefId culprit) noexcept;

/// The net under every call into the game: an exception is logged, ends this one step, and play goes on.
template <class Step>
void Guarded(const Referent& culprit, Step&& step) noexcept
{
    const RefId id = culprit.Id();
    try
    {
        step();
    }
    catch (...)
    {
        ReportException(id);
    }
}

} // namespace Engine
