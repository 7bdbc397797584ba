/*
 * Picks the middle of a sorted copy of the figures.
 */
#include "BenchStatistics.h"

#include <algorithm>
#include <cmath>

namespace bench {

double Median(std::vector<double> values) {
    if (values.empty())
        return std::nan("");
    std::sort(values.begin(), values.end());
    // 1, 2, 3, 4 give half 2 and 2.5.
    const std::size_t half = values.size() / 2;
    return values.size() % 2 == 1 ? values[half] : (values[half - 1] + values[half]) / 2;
}

} // namespace bench
