#include "MasterTestSupport.h"

namespace {

[[maybe_unused]] ::testing::Environment* const kHome = ::testing::AddGlobalTestEnvironment(new masters_test::TempHome);

} // namespace
