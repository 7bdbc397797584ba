// A control module built on the window layer, loaded into a program that does not link the layer
// and let go again, as regsvr does at every build. Built with clang the layer leaves the process
// with the module, and what it made while it was loaded must leave with it: the leak check of the
// clang address-sanitizer build reports what stays. (The GCC build keeps the layer mapped until
// the program ends.)
#include "win/Module.h"

#include <gtest/gtest.h>

#include <link.h>

#include <string>

namespace {

constexpr const char* kWindowLayer = "/libafxwin.so";

bool Mapped(const std::string& ending) {
    struct Search {
        const std::string& ending;
        bool found;
    } search{ending, false};
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            auto& wanted = *static_cast<Search*>(data);
            const std::string path = info->dlpi_name != nullptr ? info->dlpi_name : "";
            if (path.size() >= wanted.ending.size() &&
                path.compare(path.size() - wanted.ending.size(), wanted.ending.size(), wanted.ending) == 0)
                wanted.found = true;
            return 0;
        },
        &search);
    return search.found;
}

// Twice: a second load finds the layer as the first left it, or starts it afresh.
TEST(ModuleUnload, AControlModuleTakesTheWindowLayerAlongWhenItIsLetGo) {
    ASSERT_FALSE(Mapped(kWindowLayer)) << "this program must not link the window layer";
    for (int round = 1; round <= 2; ++round) {
        HMODULE module = LoadLibrary(TEST_CONTROL_SERVER);
        ASSERT_NE(module, nullptr) << round;
        EXPECT_TRUE(Mapped(kWindowLayer)) << round;
        EXPECT_NE(GetProcAddress(module, "DllRegisterServer"), nullptr) << round;
        EXPECT_TRUE(FreeLibrary(module)) << round;
    }
}

} // namespace
