// "R ERU Geräte verwalten": the ZAV gateway's list of heat-cost allocators in a grid, read from
// the gateway, thinned out by deleting rows, cleared, renumbered ("Index packen"), written back
// and copied to the clipboard as tab-separated text. The device collection is the dialog's
// working copy: nothing reaches the gateway before "Übernehmen".
#pragma once

#include "app/ui/framework/CTroviListX.h"

#include "afx/CString.h"
#include "afxwin/controls/CButton.h"
#include "afxwin/dialogs/CDialog.h"
#include "afxwin/ole/EventSinkMap.h"
#include "com/CComPtr.h"
#include "devicecom/typelib/VARDOinterface_i.h"

#include <deque>

class CHKVManageDlg : public CDialog {
public:
    // `connection` is the document's current connection, possibly empty.
    CHKVManageDlg(IVardoConnection* connection, CWnd* pParent = nullptr);

    // Fills the grid from the device collection; with a gateway, the error column from its data
    // state.
    void FillDeviceList(IWTXgateway* gateway);

    CTroviListX& GetGrid() { return m_troviList; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    void OnBnClickedButtonRead();
    void OnBnClickedButtonWrite();
    void OnBnClickedButtonExport();
    void OnBnClickedButtonClearList();
    void OnBnClickedButtonPackIndex();
    void OnBnClickedCancel();
    void OnEntryDelete(LONG row, BOOL* result);
    void OnEntryDeleteEnd(LONG row, BOOL* result);

    DECLARE_MESSAGE_MAP()
    DECLARE_EVENTSINK_MAP()

    CTroviListX m_troviList;
    CButton m_btnWrite;
    CButton m_btnExport;
    CButton m_btnPack;
    CComPtr<IVardoConnection> m_pConnection;
    CComPtr<IWTXDeviceCol> m_pDevCol;
    CString m_strPendingRowId;
    // The device numbers of the rows deleted in the grid whose entries the collection still holds,
    // first deleted first.
    std::deque<CString> m_pendingRemovals;

private:
    CComPtr<IWTXgateway> QueryGateway() const;
    void InsertColumns();
    // Removes the pending device numbers from the collection, first deleted first.
    void ApplyPendingRemovals();
    // The text "Exportieren" copies: one line per entry read.
    CString ExportText();
    bool CopyToClipboard(const CString& text);
    // A failed step of the list, named by its text, in the program's message dialog.
    void ReportFailedStep(UINT textId);
};
