// How much memory this process holds in RAM now, for tests that bound what a command may keep.
#pragma once

namespace testsupport {

// VmRSS of /proc/self/status in kilobytes; 0 when it cannot be read.
long ResidentKilobytes();

} // namespace testsupport
