// A module that carries nothing but its version block and one function to tell it is loaded.
extern "C" __attribute__((visibility("default"))) int VersionedModuleAnswer() {
    return 42;
}
