#include "app/programs/CVARDOOpcRegInfo.h"

#include "app/core/CVARDOManagerAppCore.h"
#include "app/core/Guard.h"
#include "app/records/CVARDOOpcXml.h"

#include <utility>

struct CVARDOOpcRegInfo::Identity {
    const char* vendorName;
    const char* appId;
    const char* applicationName;
    const char* applicationDescription;
    const char* clsid;
    const char* classVersion;
    const char* className;
    const char* classDescription;
};

const CVARDOOpcRegInfo::Identity CVARDOOpcRegInfo::kFirstEdition = {
    "Ostrel.Davovizadeva",
    "{654A35D0-0DD4-4334-B064-B7CB31DF4538}",
    "VavOZEzuvev",
    "Ostrel OPC Data Access 3.0 Server",
    "{D96B6078-186E-4427-A91B-9042988BF5D0}",
    "1",
    "OpcDaServer",
    "Ostrel OPC Data Access 3.0 Server",
};

const CVARDOOpcRegInfo::Identity CVARDOOpcRegInfo::kOtherEditions = {
    "Brelvin.Trovibox",
    "{654A35E0-0DD4-4334-B064-B7CB31DF4538}",
    "RozOVAvezed",
    "Brelvin OPC Data Access 3.0 Server",
    "{E96B6078-186E-4427-A91B-9042988BF5D0}",
    "1",
    "OpcDaServer",
    "Brelvin OPC Data Access 3.0 Server",
};

CVARDOOpcRegInfo::CVARDOOpcRegInfo() {
    Initialize();
}

bool CVARDOOpcRegInfo::Initialize() {
    return vardo::Guarded("CVARDOOpcRegInfo::Initialize", false, [&] {
        m_app = CVARDOManagerAppCore::GetApp();
        if (m_app == nullptr) {
            vardo::LogFailure("CVARDOOpcRegInfo::Initialize - Failed to get main application");
            return false;
        }
        SetIdentity(m_app->IsTBQEdition() ? kFirstEdition : kOtherEditions);
        return true;
    });
}

void CVARDOOpcRegInfo::SetIdentity(const Identity& identity) {
    SetVendorName(identity.vendorName);
    SetAppId(identity.appId);
    SetApplicationName(identity.applicationName);
    SetApplicationDescription(identity.applicationDescription);
    SetClsid(identity.clsid);
    SetClassVersion(identity.classVersion);
    SetClassName(identity.className);
    SetClassDescription(identity.classDescription);
}

zuk::CXmlHandler* CVARDOOpcRegInfo::startElement(const StartElementEvent&) {
    return zuk::gSwallowTagSet;
}

bool CVARDOOpcRegInfo::streamElement(std::ostream& stream, std::string, int indent) const {
    return vardo::Guarded("CVARDOOpcRegInfo::streamElement", false, [&] {
        stream << "<SelfRegInfo xmlns=\"" << CVARDOOpcXml::kOpcNamespace << "\">" << std::endl;
        const std::pair<const char*, const CString*> members[] = {
            {"VendorName", &m_vendorName},
            {"ApplicationName", &m_applicationName},
            {"ApplicationDescription", &m_applicationDescription},
            {"AppID", &m_appId},
            {"ClassName", &m_className},
            {"ClassDescription", &m_classDescription},
            {"ClassVersion", &m_classVersion},
            {"CLSID", &m_clsid},
        };
        for (const auto& [tag, text] : members)
            CVARDOOpcXml::TextElement(stream, indent + 1, tag, *text);
        stream << "</SelfRegInfo>" << std::endl;
        return static_cast<bool>(stream);
    });
}
