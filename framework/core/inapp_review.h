#pragma once

namespace Quillet::Core
{

/// Asks the store to show its rating dialog. Whether it does is the store's decision, and the caller is not told.
class InappReview
{
public:
    /// Starts the review flow and returns at once; the store answers later. Every call asks again.
    static void Show();
};

} // namespace Quillet::Core
