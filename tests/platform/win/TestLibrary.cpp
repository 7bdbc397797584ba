// A small shared library for the module tests: one exported function and a state that shows
// whether it was loaded afresh.
extern "C" __attribute__((visibility("default"))) int WinTestAdd(int a, int b) {
    return a + b;
}

namespace {
int loads = 0;
} // namespace

extern "C" __attribute__((visibility("default"))) int WinTestLoadCount() {
    return ++loads;
}
