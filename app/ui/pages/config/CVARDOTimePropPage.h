// The page of the connected device's clock: the device clock beside the PC clock, setting the
// device clock from the PC, the device's time zone, the summer-time switch of its time programs,
// and the use of up to four time servers, each chosen by name from a built-in table or typed as
// an address, and tested through the device.
#pragma once

#include "app/ui/controls/CVARDOAssistantCtrl.h"
#include "app/ui/framework/CVARDOBasePropPage.h"
#include "app/ui/framework/CVARDOLoadingDevicePage.h"

#include "afx/COleDateTime.h"
#include "afxwin/controls/CComboBox.h"
#include "afxwin/gdi/CBitmap.h"
#include "zukcommon/CDateTime.h"

#include <array>

class CVARDOTime;
class CVARDOTimeZoneInfoManager;

class CVARDOTimePropPage : public CVARDOLoadingDevicePage<CVARDOTimePropPage, CVARDOConfigBasePropPage> {
    DECLARE_DYNCREATE(CVARDOTimePropPage)
public:
    // The PC clock's refresh while the page lives.
    static constexpr UINT_PTR kClockTimer = 32858;
    static constexpr UINT kClockPeriod = 300;
    static constexpr int kServerRows = 4;
    // Columns of the server list.
    enum ServerColumn { kNumberColumn, kUseColumn, kNameColumn, kAddressColumn, kTestColumn, kStatusColumn };

    CVARDOTimePropPage();

    BOOL OnInitDialog() override;

    // The page protocol of the configuration form view.
    BOOL UpdateActive();
    BOOL EmptyPage();
    BOOL UpdateEditField();

    // The built-in servers: a name's address and an address's name, case ignored; empty when the
    // table has none.
    CString ServerAddressOf(const CString& name) const;
    CString ServerNameOf(const CString& address) const;
    // The addresses the apply sends: rows in order, ticked, not empty and not "0.0.0.0".
    CStringArray* CollectServers(CStringArray& servers);

    CVARDOAssistantCtrl& GetServerList() { return m_serverList; }
    long m_nTimeZone = 60;
    long m_nDisplayTimeZone = -1;
    // The zone the combo shows for the unit, by the time record's field table.
    int m_nDeviceZoneIndex = -1;
    int m_nPcZoneIndex = -1;
    BOOL m_bUseSntp = FALSE;
    BOOL m_bSummerTime = FALSE;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL Initialize();
    BOOL InitValues();
    BOOL DeviceTimeRead();
    BOOL ServerTimeRead();
    // The view's `read` of the device's time settings into the time record, whatever it gives;
    // false, reading nothing, without a view or a record.
    bool TimeRecordRead(BOOL (IVARDOProgramView::*read)());
    BOOL PopulateTimeZones();
    void ShowPcTime();

    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnSize(UINT nType, int cx, int cy);
    void OnTimer(UINT_PTR nIDEvent);
    void OnDestroy();
    void OnButtonDeviceTimeRead();
    void OnButtonPCTimeInDeviceFill();
    void OnButtonReadServerTime();
    void OnEditchangeComboTimeZone();
    void OnCheckSummerTime();
    void OnButtonFillServerTime();
    void OnTimeCorrection();
    void OnButtonHelp();

    // The server list (the second source of the page).
    void FillServerTable();
    void PlaceServerList();
    BOOL InitListCtrl();
    BOOL ResizeListCtrl();
    BOOL FillListCtrl();
    void OnCheckUseSNTP();
    LRESULT PopulateComboList(WPARAM wParam, LPARAM lParam);
    LRESULT OnItemEditEnd(WPARAM wParam, LPARAM lParam);
    void OnItemRead(NMHDR* pNMHDR, LRESULT* pResult);
    BOOL ParseAddress(CString& address) const;
    void ItemTest(int row);
    BOOL TestSNTPServer(const CString& address);

    COleDateTime m_deviceTime;
    zuk::CDateTime m_pcTime;
    CString m_strPcTime;
    CVARDOTime* m_pTime = nullptr;
    CVARDOTimeZoneInfoManager* m_pZones = nullptr;
    UINT_PTR m_nTimer = 0;
    CComboBox m_zoneList;
    CVARDOAssistantCtrl m_serverList;
    CImageList m_headerImages;
    CStringArray m_serverNames;
    CStringArray m_serverAddresses;
    std::array<CString, kServerRows> m_rowAddresses;
    std::array<BOOL, kServerRows> m_rowInUse{};
    BOOL m_bColumnsBuilt = FALSE;

    DECLARE_MESSAGE_MAP()
};
