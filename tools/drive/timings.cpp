/*
 * Counts durations in bins of growing width and finds quantiles by adding up the counts from the
 * shortest.
 */
#include "tools/drive/timings.h"

#include <algorithm>
#include <cmath>

namespace Drive
{
namespace
{

constexpr double kShortestMicros = 0.1;
constexpr double kBinRatio = 1.02;

} // namespace

void Timings::Add(double micros)
{
    // Bin n ends at 0.1 * 1.02^n microseconds; 1 microsecond falls in bin 117.
    const double bin = std::ceil(std::log(std::max(micros / kShortestMicros, 1.0)) / std::log(kBinRatio));
    ++_bins[std::min(static_cast<size_t>(bin), _bins.size() - 1)];
    ++_count;
    _longest = std::max(_longest, micros);
}

double Timings::Quantile(double share) const
{
    const auto wanted = static_cast<int64_t>(std::ceil(share * static_cast<double>(_count)));
    int bin = 0;
    for (int64_t seen = _bins[0]; seen < wanted; seen += _bins[bin])
        ++bin;
    // A bin's upper end may exceed every duration in it.
    return std::min(kShortestMicros * std::pow(kBinRatio, bin), _longest);
}

} // namespace Drive
