// The assistant's device information page (template 499, "Gerätinfo"): the connected device's
// type, firmware, maker, serial number, options and memory figures, read over the assistant's
// connection into the device's information record and shown read-only. A read that fails is
// reported and keeps the user on the page; "Weiter >" then reads again, and the first device
// page follows only a good read.
#pragma once

#include "afxwin/controls/CEdit.h"
#include "app/ui/assistant/CVARDOAssistantStepPage.h"

class CVARDOInfo;

class CVARDODeviceInfoPropPage : public CVARDOAssistantStepPage {
    DECLARE_DYNCREATE(CVARDODeviceInfoPropPage)
public:
    CVARDODeviceInfoPropPage();

    BOOL CheckPageData();
    BOOL EnableNextPage(BOOL bEnable);

    // The firmware text split at its first and its last ";": the version before, the options
    // after; the whole text is the version when it has no ";" past its start.
    static void SplitFirmware(const CString& firmware, CString& version, CString& options);
    // The digits of a version text read as one decimal number ("V2.4.10" gives 2410).
    static int FirmwareNumberOf(const CString& version);

    CVARDOInfo* m_pInfo = nullptr;
    CString m_strCardErrors;
    CString m_strType;
    CString m_strOptions;
    CString m_strFirmware;
    CString m_strVE24Firmware;
    CString m_strMaker;
    CString m_strSerial;
    CString m_strActiveSize;
    CString m_strCardSize;
    CString m_strSavedSize;
    CString m_strSavedVersion;
    CEdit m_type;
    CEdit m_firmware;
    CEdit m_maker;
    CEdit m_serial;
    CEdit m_options;
    CEdit m_activeSize;
    CEdit m_savedSize;
    CEdit m_savedVersion;
    CEdit m_cardSize;
    CEdit m_cardErrors;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL Initialize();
    BOOL GetDeviceInfoSettings();
    BOOL AddAnchors();
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    // Reads the device and shows what it answered; false, after the message, when it failed.
    bool ReadDevice();
    void ShowTexts();
    void ReadWorkingOrder(IVardoConnection& connection, CString& blocks, CString& activeSize, CStringArray& lines);
    void ReadSavedList(IVardoConnection& connection);
    void ReadVE24Firmware(IVardoConnection& connection);

    bool m_bRead = false;
};
