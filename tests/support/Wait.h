// Waiting in tests for a condition that another thread or process brings about, always with a
// deadline, so that a fault shows as a failed expectation rather than a hanging test.
#pragma once

#include <chrono>
#include <functional>

namespace testsupport {

// Polls `condition` until it holds or `limit` has passed; gives the condition's last value.
bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit = std::chrono::seconds(20));

} // namespace testsupport
