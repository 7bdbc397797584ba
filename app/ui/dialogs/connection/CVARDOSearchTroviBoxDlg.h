// "Geräte suchen": the devices that answer the server's network search, with their network
// settings in a list, handed to whoever opened the dialog: the TCP/IP connection page takes the
// chosen device's address, the project tree's building or device router the chosen devices, the
// OPC server tree one network per chosen device.
//
// Anyone on the network can answer a search, so the answers are display data: filling the list
// changes nothing. Where answers carry the MAC address of a known device (of the workspace or
// an OPC network) with another name or address, the user is asked once whether the known devices
// take the found values.
#pragma once

#include "afx/CString.h"
#include "afxwin/controls/CTreeCtrl.h"
#include "app/ui/controls/CVARDOListCtrl.h"
#include "app/ui/framework/CVARDOResizableDlg.h"
#include "app/ui/framework/IVARDOSearchStop.h"

#include "win/WinTypes.h"

#include <map>
#include <vector>

class CVARDOTcpIpConnectionDlg;
class CVARDOWorkSpace;

class CVARDOSearchTroviBoxDlg : public CVARDOResizableDlg, public IVARDOSearchStop {
public:
    static constexpr int kColumnCount = 12;

    // The connection-page setting when `owner` is a CVARDOTcpIpConnectionDlg.
    explicit CVARDOSearchTroviBoxDlg(CObject* owner = nullptr);
    // The project setting for 1, the OPC-network setting for 0.
    CVARDOSearchTroviBoxDlg(CWnd* pParent, int projectMode);

    // Sets the stop flag that the running search checks, and puts the search position back to
    // its start; a new search clears the flag.
    void StopSearch() override;
    BOOL IsSearchStopped() const { return m_bStopSearch; }

    // The columns' widths in a list `listWidth` pixels wide: by weight, the last one taking the
    // rest (`lastTakesRest`, when the columns are made) or its own weight (on resizing).
    static std::vector<int> ColumnWidths(int listWidth, bool lastTakesRest);

    // "TCP/IP" or "RS485" (the string table's): the project setting works below the selected
    // device router instead of a building.
    CString m_strConnectionType;
    // Where the search goes: the server's defaults (its own address, the broadcast) when empty.
    CString m_strSearchAddress;
    CString m_strSearchSubnet;

    CVARDOTcpIpConnectionDlg* m_pConnectionPage = nullptr;
    int m_nProjectMode = 0;
    CVARDOListCtrl m_list;

protected:
    static constexpr int kSearchStart = 0;

    BOOL OnInitDialog() override;
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnSize(UINT nType, int cx, int cy);
    void OnDestroy();
    void OnButtonSearch();
    void OnButtonTroviboxFill();
    void OnClickListDevices(NMHDR* pNMHDR, LRESULT* pResult);
    void OnDblclkListDevices(NMHDR* pNMHDR, LRESULT* pResult);

    bool Initialize();
    bool InitListCtrl();
    bool ResizeListCtrl();
    bool FillListCtrl();
    bool Search();
    bool AddDevice(NYXAutoRelease<CVARDOTroviBox> device);
    void CheckTroviBoxListCtrl();
    bool RemoveAllDevices();

    DECLARE_MESSAGE_MAP()

    BOOL m_bStopSearch = FALSE;
    int m_nSearchPosition = kSearchStart;

private:
    using Device = NYXAutoRelease<CVARDOTroviBox>;
    // A found device whose MAC address a known one has, with other values.
    struct KnownAnswer {
        Device found;
        CString storedName;
        CString storedAddress;
    };

    bool IsRouterSetting() const;
    bool HasStoredParent() const { return !m_strBuildingId.IsEmpty() || !m_strRouterId.IsEmpty(); }
    Device RowDevice(int row) const;
    bool IsRowChosen(int row) const;
    void DisableRow(int row);
    void EnableApply();
    std::vector<KnownAnswer> ChangedKnownDevices(CVARDOWorkSpace* workspace) const;
    bool AskToTakeFoundValues(const std::vector<KnownAnswer>& answers);
    void TakeFoundValues(CVARDOWorkSpace* workspace, const std::vector<KnownAnswer>& answers);
    void FillConnectionPage();
    void AddToProject();
    void AddOpcNetworks();

    std::map<CString, Device> m_devices;
    HTREEITEM m_hBuildingItem = nullptr;
    CString m_strBuildingId;
    HTREEITEM m_hRouterItem = nullptr;
    CString m_strRouterId;
    CRect m_listRect;
};
