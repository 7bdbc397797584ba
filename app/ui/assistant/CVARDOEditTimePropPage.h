// The assistant's page of the device clock (template 520, "Uhrzeit"): the device time beside the
// PC time, setting the device clock from the PC, the drift correction, the correction and
// summer-time switches, the device's time zone from the PC's zone list, and up to four time
// servers, each testable through the device. Applying sends the drift, then the time servers;
// the record takes each once the device accepted it.
#pragma once

#include "afx/CStringArray.h"
#include "afxwin/controls/CComboBox.h"
#include "afxwin/controls/CImageList.h"
#include "app/ui/assistant/CVARDOAssistantDevicePage.h"
#include "app/ui/controls/CVARDOTroviEdit.h"
#include "zukcommon/CDateTime.h"

#include <array>
#include <cstdint>

class CVARDOTime;
class CVARDOTimeZoneInfoManager;

class CVARDOEditTimePropPage : public CVARDOAssistantDevicePage {
    DECLARE_DYNCREATE(CVARDOEditTimePropPage)
public:
    static constexpr UINT_PTR kClockTimer = 32858;
    static constexpr UINT kClockPeriod = 300;
    static constexpr int kRows = 4;
    enum ServerColumn { kNumber, kUse, kName, kAddress, kProtocol, kTest, kStatus };

    CVARDOEditTimePropPage();

    BOOL GetChangedStatus() override;
    BOOL ApplyPageProperty() override;

    static CString GetAddressForServerName(const CString& name);
    static CString GetServerNameForAddress(const CString& address);

    void OnButtonReadDeviceTime();
    void OnButtonDeviceSynchronize();
    void OnButtonPCSynchronize();
    void ItemTest(int row);
    BOOL TestSNTPServer(const CString& address, const CString& protocol);

    CVARDOTime* m_pTime = nullptr;
    CVARDOTimeZoneInfoManager* m_pTimeZoneInfoManager = nullptr;
    long m_nTimeZone = 60;
    long m_nDisplayTimeZone = -1;
    // The zone the combo shows for the unit, by the time record's field table.
    int m_nMatchedZone = -1;
    int m_nPCZone = -1;
    int m_bAutoCorrection = 0;
    int m_bSummerTime = 0;
    int m_bAdaptiveCorrection = 0;
    CString m_strDeviceTime;
    CString m_strTimeDrift;
    std::array<CString, kRows> m_rowAddresses;
    std::array<CString, kRows> m_rowProtocols;
    std::array<int, kRows> m_bRowUsed{};
    CStringArray m_protocolNames;
    zuk::CDateTime m_currentTime;
    UINT_PTR m_nTimerId = 0;

    CVARDOTroviEdit m_editDrift;
    CComboBox m_comboTimeZone;

protected:
    BOOL Initialize() override;
    std::vector<Column> Columns() const override;
    int WeightDivisor() const override { return 39; }
    void DeclareColumnKinds() override;
    BOOL FillListCtrl() override;
    void AnchorControls() override;
    bool PassesCheck() override { return m_pTime != nullptr; }
    void OnButtonCell(int row, int column) override;
    void AddChoices(int column, int row, CStringList& choices) override;
    void OnCellEdited(int row, int column, const CString& text) override;
    void ClearLists() override { m_protocolNames.RemoveAll(); }
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnTimer(UINT_PTR nIDEvent);
    void OnDestroy();
    void OnEditChangeComboTimeZone();
    void OnChangeDrift();
    void OnCheckBox();
    void OnListStatusUpdate(NMHDR* pNMHDR, LRESULT* pResult);
    // The header's check toggles every row's box; the table then lets the page catch up here.
    BOOL ContinueModal() override;
    DECLARE_MESSAGE_MAP()

private:
    // The device's zone index byte as read: sent back until the installer picks a zone.
    std::uint8_t m_deviceZoneByte = 0;
    bool m_bZonePicked = false;
    CImageList m_headerImages;

    bool ReadTimeServers();
    void PopulateTimeZones();
    void ShowRecord(int firmware);
    static CString CorrectionTimeText(const zuk::CDateTime& time);
    void TakeCells();
    CString ProtocolNameOf(const CString& number) const;
    // 1 to 3 for the protocol names, 0 for anything else.
    int ProtocolNumberOf(const CString& name) const;
    int CheckState(UINT id) const;
};
