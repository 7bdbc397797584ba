// The servers and controls that the build registered (by class identifier, in the classes hive
// of the build's registry store). The test runner starts every test in a copy of that store; a
// test that moves to a store of its own copies the registrations into it to keep finding them.
#pragma once

#include <string>

namespace zuktest {

// The build's registry store, the folder that plays XDG_CONFIG_HOME for it.
std::string BuildConfigHome();

// Puts the build's classes hive into the registry store below `configHome` (the folder that
// plays XDG_CONFIG_HOME), replacing the classes hive there; the other hives stay the store's
// own. Nothing is copied when the build registered nothing. False when the copy failed.
bool CopyBuildRegistrations(const std::string& configHome);

} // namespace zuktest
