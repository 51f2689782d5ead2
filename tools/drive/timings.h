#pragma once

#include <array>
#include <cstdint>

namespace Drive
{

/// Many durations in microseconds, sorted into bins 2 % wide, so that a day of frames takes no more room than one.
class Timings
{
public:
    void Add(double micros);

    int64_t Count() const { return _count; }
    double Longest() const { return _longest; }
    /// The duration that `share` of them do not exceed; 0 when there are none.
    double Quantile(double share) const;

private:
    std::array<int64_t, 1024> _bins{};
    int64_t _count = 0;
    double _longest = 0;
};

} // namespace Drive
