// The wireless receiver dialog's page "Tabelleneinträge": the receiver's known devices and the
// devices it has heard, in one grid of device rows, filtered by kind and protocol, with the panel
// of the shown row beside it.
#pragma once

#include "app/ui/framework/CTroviListX.h"
#include "app/ui/controls/CTroviListXRow.h"

#include "afxwin/dialogs/CDialog.h"
#include "afxwin/ole/EventSinkMap.h"
#include "com/CComPtr.h"
#include "devicecom/typelib/VARDOinterface_i.h"

#include <array>
#include <cstdint>
#include <map>

class NYXWirelessTableDlg : public CDialog {
public:
    // `connection` is the receiver dialog's, possibly empty.
    NYXWirelessTableDlg(IVardoConnection* connection, CWnd* pParent = nullptr);

    CTroviListX& GetGrid() { return m_troviList; }

    // The offsets and the factors (in thousandths) of data bytes 1 to 4 of one device row; the
    // grid's cells cannot hold them, so the page keeps them by the row's ID.
    struct DataByteScaling {
        std::array<std::int16_t, 4> offsets{};
        std::array<std::int16_t, 4> factors{1000, 1000, 1000, 1000};
    };

    bool ReadData();
    void ShowEntryDetails(long row);
    // The panel into the shown row; true when that changed the row.
    bool StoreEntryDetails();
    // An active row needs a name.
    bool CheckEntry(const CTroviListXRow& row);
    const DataByteScaling* ScalingOf(long row);
    // Builds the known-device table from the grid into the held set and sends it.
    virtual bool SetConfigData();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnBnClickedBtnRead();
    void OnBnClickedBtnWrite();
    void OnBnClickedActivate();
    void OnBnClickedStoreInFlash();
    void OnBnClickedCreateNVs();
    void OnSelectionChanged(LONG row, BOOL* result);
    void OnItemRightClick(LONG row, LONG column, LONG x, LONG y, BOOL* result);
    void OnChangeEntry();
    void OnDeleteEntry();
    void OnDestroy();

    DECLARE_MESSAGE_MAP()
    DECLARE_EVENTSINK_MAP()

    CComPtr<IVardoConnection> m_pConnection;
    CComPtr<INYXWirelessReceiver> m_pReceiver;
    CTroviListX m_troviList;

private:
    // One device row's values as either table gives them.
    struct DeviceRow;

    BOOL InitDialogFields();
    void SetStatus(UINT textId);
    bool IsProtocolListed(long protocol);
    // The last row becomes the shown and the confirmed row.
    void ShowLastRow();
    BOOL AddValueToList(INYXWirelessKnownDeviceEntry* entry);
    BOOL AddValueToList(INYXWirelessUnknownDeviceEntry* entry);
    // What a heard device and a known entry both report: state, last reception, name, ID,
    // device type, address and send cycle.
    template <class Entry> static void ReadHeardFields(Entry& entry, DeviceRow& device);
    void AddDeviceRow(const DeviceRow& device);
    void SetStatusCell(CTroviListXRow& row, long status);
    // Mode 1: an edited row, mode 3: an active row without a name.
    void SetRowColor(CTroviListXRow& row, int mode);
    bool IsShownRowConfirmed() const;
    bool IsRowSelected(long row);
    // Writes the panel into the shown row and colours the row by what it then holds.
    void StoreShownRow();
    void FillEntry(INYXWirelessKnownDeviceEntry* entry, const CTroviListXRow& row);
    void EnableSaveCycle(bool on);
    void EnableMeasureCycle(bool on);
    int CleanTable();

    CComPtr<INYXWirelessUnknownDeviceEntry> m_pUnknownEntry;
    CComPtr<INYXWirelessKnownDeviceSet> m_pKnownSet;
    CTroviListXRow m_shownRow;
    CTroviListXRow m_confirmedRow;
    std::map<CString, DataByteScaling> m_scaling;
    long m_nextRowId = 0;
    bool m_bFilling = false;
};
