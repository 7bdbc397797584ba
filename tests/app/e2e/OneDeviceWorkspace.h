// A workspace file of one project with one building and one device, reached over TCP/IP on
// loopback at `port`: what the walks, the hostile-unit cases and the connected benchmark open.
#pragma once

#include <fstream>
#include <string>

namespace e2e {

inline std::string WriteOneDeviceWorkspace(const std::string& path, const std::string& workspaceName,
                                           unsigned port) {
    std::ofstream(path) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Device_Manager>\n"
                           "<WORKSPACE ID=\"WS-1\"><NAME>"
                        << workspaceName
                        << "</NAME>"
                           "<PROJECT ID=\"P-1\"><NAME>Schule</NAME><BUILDING ID=\"B-1\"><NAME>Turnhalle</NAME>"
                           "<DEVICE_ROUTER ID=\"D-1\" TYPE=\"DEVICE_ROUTER\"><NAME>Zentrale</NAME>"
                           "<CONNECTION TYPE=\"TCP_IP\"><IP>127.0.0.1</IP><PORT>"
                        << port
                        << "</PORT></CONNECTION></DEVICE_ROUTER></BUILDING></PROJECT></WORKSPACE>\n"
                           "</Device_Manager>\n";
    return path;
}

} // namespace e2e
