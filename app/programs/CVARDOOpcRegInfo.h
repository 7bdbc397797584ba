// The identity under which the outside OPC server registers itself, written as the SelfRegInfo
// element of the OPC server configuration file. The program carries one identity for its
// first edition and one for the others; without an application object the record stays empty.
// Reading a configuration file never changes it.
#pragma once

#include "app/records/CVARDOXml.h"

class CVARDOManagerAppCore;

class CVARDOOpcRegInfo : public zuk::CXmlHandler {
public:
    CVARDOOpcRegInfo();

    // The identity of the running edition; false without an application object.
    bool Initialize();

    // Every child is skipped: the record reads nothing.
    zuk::CXmlHandler* startElement(const StartElementEvent& event) override;
    // The SelfRegInfo element, its members at `indent` + 1; the tag is not used.
    bool streamElement(std::ostream& stream, std::string tag, int indent) const override;

    void SetVendorName(CString text) { m_vendorName = text; }
    void SetApplicationName(CString text) { m_applicationName = text; }
    void SetApplicationDescription(CString text) { m_applicationDescription = text; }
    void SetAppId(CString text) { m_appId = text; }
    void SetClassName(CString text) { m_className = text; }
    void SetClassDescription(CString text) { m_classDescription = text; }
    void SetClassVersion(CString text) { m_classVersion = text; }
    void SetClsid(CString text) { m_clsid = text; }

private:
    struct Identity;
    static const Identity kFirstEdition;
    static const Identity kOtherEditions;

    void SetIdentity(const Identity& identity);

    CString m_clsid;
    CString m_className;
    CString m_vendorName;
    CString m_classVersion;
    CString m_appId;
    CString m_applicationName;
    CString m_classDescription;
    CString m_applicationDescription;
    CVARDOManagerAppCore* m_app = nullptr;
};
