// The clocks of the benchmarks, in seconds: processor time of the whole process (every thread)
// or of the calling thread, and the monotonic wall clock.
#pragma once

namespace bench {

double ProcessCpuSeconds();
double ThreadCpuSeconds();
double WallSeconds();

} // namespace bench
