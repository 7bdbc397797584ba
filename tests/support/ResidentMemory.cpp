/*
 * Reads the status file word by word until the VmRSS label, so the line's position does not
 * matter.
 */
#include "ResidentMemory.h"

#include <fstream>
#include <string>

namespace testsupport {

long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word)
        if (word == "VmRSS:") {
            long kilobytes = 0;
            status >> kilobytes;
            return kilobytes;
        }
    return 0;
}

} // namespace testsupport
