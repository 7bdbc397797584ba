// "TCP/IP Eigenschaften": the network settings of one workspace device (host name, domain, name
// server, stored address, net mask, gateway, DHCP) beside what the device reported as in use.
// "Übernehmen" writes them into the device's own settings and hands them to the document, which
// sends them to the device; when that fails the device keeps the values it had.
#pragma once

#include "afx/CString.h"
#include "app/device/CVARDOTcpIpSettings.h"
#include "app/ui/controls/CVARDOTroviEdit.h"
#include "app/ui/framework/CVARDOBaseDlg.h"

class CVARDOTcpIp;

class CVARDODevicePropertyDlg : public CVARDOBaseDlg {
public:
    static constexpr int kMaxNameChars = 16;

    explicit CVARDODevicePropertyDlg(CWnd* pParent = nullptr);

    // The values of the dialog's fields, as the device's settings hold them.
    using Settings = CVARDOTcpIpSettings;

    // Whether the fields in `edited` may be applied over `stored`: something changed beyond
    // letter case, a name is given, gateway and alternative IP are addresses and not the same.
    static bool CanApply(const Settings& stored, const Settings& edited);

    NYXAutoRelease<CVARDOTcpIp> m_tcpIp;
    Settings m_fields;
    BOOL m_bInitialized = FALSE;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL Initialize();
    void CheckEdit();
    void OnButtonHelp();

    DECLARE_MESSAGE_MAP()

private:
    enum class Outcome { Taken, Refused, Failed };

    void ReadFields();
    void ShowFields();
    void RestoreDevice(const CString& name, const Settings& settings);

    CVARDOTroviEdit m_name;
};
