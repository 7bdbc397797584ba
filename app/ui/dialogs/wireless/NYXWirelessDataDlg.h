// The wireless receiver dialog's page "Messdaten": the wireless readings the device logged in
// its memory for a time range, one column per known wireless device, one row per reading.
#pragma once

#include "app/ui/framework/CTroviListX.h"

#include "afxwin/controls/CDateTimeCtrl.h"
#include "afxwin/dialogs/CDialog.h"
#include "com/CComPtr.h"
#include "devicecom/typelib/VARDOinterface_i.h"

#include <array>

class NYXWirelessDataDlg : public CDialog {
public:
    // `connection` is the receiver dialog's, possibly empty.
    NYXWirelessDataDlg(IVardoConnection* connection, CWnd* pParent = nullptr);

    CTroviListX& GetGrid() { return m_troviList; }
    // The range always ends at the moment of reading.
    void InitTimeRange();
    bool UpdateValues();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnBnClickedBtnRead();
    bool BuildColumns(INYXWirelessKnownDeviceSet* set);
    bool AddValuesToList(IDataSet* data);
    void AddValueToRow(const CString& text, long row, long column);

    DECLARE_MESSAGE_MAP()

    CComPtr<IVardoConnection> m_pConnection;
    CComPtr<INYXWirelessReceiver> m_pReceiver;
    CTroviListX m_troviList;
    CDateTimeCtrl m_from;
    CDateTimeCtrl m_to;

private:
    static constexpr long kFirstFlashId = 2000;
    static constexpr std::size_t kFlashIds = 2000;

    // The text of one record of a known device; false when the record cannot be shown.
    bool EnOceanText(IData* record, long flashId, const CString& date, CString& text);
    CString WirelessMbusText(IData* record, const CString& date);

    CComPtr<INYXWirelessKnownDeviceSet> m_pKnownSet;
    // The device column of each flash ID from 2000 on, -1 for none.
    std::array<long, kFlashIds> m_columnOf{};
    long m_deviceColumns = 0;
};
