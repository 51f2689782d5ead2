#pragma once

/// Which one-time funnel event a table spot sends when it is built.
enum class AnalyticsType
{
    None = 0,
    CreateTable3 = 1,
    CreateTable5 = 2,
    Total = 3,
};
