// The choice of the data points that one network or sub-network of the OPC server configuration
// publishes: the device's fixed inputs, the active entries of its programs, its network
// variables and its relays, filtered by channel type, with their current values read from the
// device. Only rows ticked for export whose value was read can be accepted; accepting hands them,
// renumbered, to the document's network. The dialog owns every channel and program it builds.
#pragma once

#include "afx/CMapStringToString.h"
#include "afx/CString.h"
#include "afx/CStringArray.h"
#include "afxwin/controls/CProgressCtrl.h"
#include "app/ui/controls/CVARDOListCtrl.h"
#include "app/ui/framework/CVARDOResizableDlg.h"
#include "zukcommon/CDateTime.h"

#include <map>
#include <memory>
#include <string>

class CVARDOChannel;
class CVARDOProgram;

class CVARDOOpcChannelChoiceDlg : public CVARDOResizableDlg {
public:
    explicit CVARDOOpcChannelChoiceDlg(CWnd* pParent = nullptr);
    ~CVARDOOpcChannelChoiceDlg() override;

    // Set by the opener.
    CString m_strNetworkId;
    CString m_strDeviceName;
    CString m_strNetworkType; // "OPC_NETWORK" or "OPC_SUBNETWORK"
    CMapStringToString m_mapChannelIds;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    BOOL OnInitDialog() override;
    void OnSize(UINT nType, int cx, int cy);
    void OnDestroy();
    void OnClickList(NMHDR* pNMHDR, LRESULT* pResult);
    void OnButtonProgramRead();
    void OnButtonNetworkValuesRead();
    void OnButtonRelaysRead();
    void OnButtonValueRead();
    void OnCheckAllProgram();
    void OnCheckAllChannel();
    void OnEditchangeComboProgramName();
    void OnEditchangeComboChannelType();
    void OnOK() override;
    void DoDataExchange(CDataExchange* pDX) override;

    // The dialog and its list.
    BOOL Initialize();
    BOOL InitProgramListCtrl();
    BOOL FillChannel(CVARDOChannel* channel);
    BOOL FillListCtrlWithStandardChannels(const CString& filter);
    BOOL FillListCtrlWithPrograms(const CString& filter);
    BOOL FillListCtrlWithNetworkVariables(const CString& filter);
    BOOL FillListCtrlWithRelays(const CString& filter);
    void UpdateProgramsName();
    CVARDOChannel* FindChannelWithId(const CString& id);
    BOOL IsSelectedChannels();
    BOOL RemoveAll();
    BOOL RemoveAllChannels();
    BOOL RemoveAllPrograms();
    BOOL RemoveAllRelays();
    BOOL RemoveAllNetworkVariables();

    // The channel sources and the values (CVARDOOpcChannelChoiceDlgSources.cpp).
    BOOL InitStandardChannel();
    BOOL AddProgram(CVARDOProgram* program);
    BOOL ReadChannelValue(CVARDOChannel* channel);
    CVARDOProgram* GetProgramWithKey(const CString& key);
    CVARDOChannel* GetNetworkVariableWithPosition(long x);

    DECLARE_MESSAGE_MAP()

private:
    // The list's columns that more than the filling reads.
    static constexpr int kExportColumn = 1;
    static constexpr int kValueColumn = 9;
    static constexpr int kReadoutColumn = 10;

    using Channels = std::map<std::string, std::unique_ptr<CVARDOChannel>>;

    // Whether the channel's type passes the filter ("DEF_UNDEFINED" passes every type).
    static bool Passes(const CVARDOChannel& channel, const CString& filter);
    // All four kinds with the filter, the standard channels first (which empties the list).
    void RefillWithFilter(const CString& filter);
    void EnableAccept();
    // The program groups of one read: each active entry of device program `number` as a channel.
    void ReadProgram(IWorkingTableSet& set, int number, const CStringArray& names);
    CVARDOChannel* NewChannel(const CString& id, const CString& name, const CString& address, const CString& unit,
                              const CString& type, long x, long accessRights, int kind);
    // The colours of the value and readout cells of `row`, by its channel's read.
    void ColourValueCells(int row, COLORREF validText, COLORREF validBack);
    // Renumbers an accepted channel of its kind; program channels keep their place.
    void Renumber(CVARDOChannel& channel, long (&counters)[4]);

    CVARDOListCtrl m_list;
    CProgressCtrl m_progress;
    CString m_strName;
    CString m_strFirmware;
    CString m_strManufacturer;
    CString m_strSerialNumber;
    CStringArray m_types;    // display names
    CStringArray m_defTypes; // type names, parallel
    Channels m_standardChannels;
    Channels m_relayChannels;
    Channels m_networkChannels;
    std::map<std::string, std::unique_ptr<CVARDOProgram>> m_programs;
    CStringArray m_programNames;
    CString m_strTypeFilter;
    CString m_strProgramName;
    int m_nRowCount = 0;
    BOOL m_bValuesReading = FALSE;
    zuk::CDateTime m_lastRead;
    CStringArray m_prefixes;
    CStringArray m_units;
    CRect m_listRect;
};
