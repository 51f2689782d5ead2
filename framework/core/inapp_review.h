#pragma once

namespace Quillet::Core
{

/// Asks the store to show its rating dialog. No store service is wired in yet, so asking does nothing.
class InappReview
{
public:
    /// Starts the review flow and returns at once.
    static void Show();
};

} // namespace Quillet::Core
