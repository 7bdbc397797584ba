// Figures the benchmarks take of their runs.
#pragma once

#include <vector>

namespace bench {

// The median of `values`; not a number when there are none.
double Median(std::vector<double> values);

} // namespace bench
