#include "WorkspaceTestSupport.h"

#include "app/records/CVARDOXml.h"

#include "zukcommon/CXmlTreeBuilder.h"

namespace modeltest {

zuk::CXmlHandler* WorkspaceRoot::startElement(const StartElementEvent& event) {
    if (getString(event) != "WORKSPACE")
        return zuk::gSwallowTagSet;
    workspace = std::make_unique<CVARDOWorkSpace>();
    workspace->SetId(getAttribute("ID", event).c_str());
    return workspace.get();
}

bool WorkspaceRoot::streamElement(std::ostream& stream, std::string tag, int depth) const {
    CVARDOXml::StartLine(stream, tag, 0);
    return appInfo.streamElement(stream, "APPINFO", depth) &&
           (!workspace || workspace->streamElement(stream, "WORKSPACE", depth + 1)) &&
           CVARDOXml::EndLine(stream, tag, 0);
}

std::string WriteWorkspace(WorkspaceRoot& root) {
    std::string bytes;
    if (!zuk::CXmlTreeBuilder(&root, "1.0").WriteDataString(bytes, "Device_Manager", true, true))
        bytes.clear();
    return bytes;
}

Device NewDevice(const char* id, const char* type, const char* mac) {
    Device device(new CVARDOTroviBox);
    device->SetId(id);
    device->SetElementName(type);
    device->GetConfigurationCollection()->GetTcpIp()->SetMacAddress(mac);
    return device;
}

} // namespace modeltest
