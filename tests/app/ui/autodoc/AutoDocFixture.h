// The device that the documentation tests describe, built with the model: two programs read from
// the tests' program file (every entry kind with details, and entries without), a configuration
// with all its records, the calibration records, and network and global variables. Its
// passwords, PIN and log-in passwords are the texts below, which no document may hold.
#pragma once

#include "app/core/NYXAutoRelease.h"
#include "app/model/CVARDOTroviBox.h"

#include <string>
#include <vector>

namespace autodoctest {

inline constexpr const char* kFixtureFolder = ZUK_SOURCE_DIR "/tests/app/ui/autodoc/fixtures/";

// Needs the running application (a device takes it when it is initialised); the extended
// calculator's formula object needs the build's registrations.
NYXAutoRelease<CVARDOTroviBox> MakeFixtureDevice();

// The device's secrets as the model holds them.
std::vector<std::string> FixtureSecrets();

std::string ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::string& bytes);

} // namespace autodoctest
