// The request log of the devicesim program, written as the requests come (RequestLogLine's
// lines, secrets masked), so that a long run keeps none of them in memory; readable by its owner
// only, as it tells what a program sent to the unit.
#pragma once

#include "SimFrame.h"

#include <string>

namespace sim {

class RequestLogFile {
public:
    RequestLogFile() = default;
    ~RequestLogFile();
    RequestLogFile(const RequestLogFile&) = delete;
    RequestLogFile& operator=(const RequestLogFile&) = delete;

    // Creates or empties the file with mode 0600; false when it cannot be written.
    bool Open(const std::string& path);
    // One line, on disk when it returns.
    void Write(const SimFrame& request);

private:
    int m_file = -1;
};

} // namespace sim
