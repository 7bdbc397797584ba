// The value list of a Modbus request (template 437): each value's position, name, data type,
// unit and factor in the grid, with a status that says whether the types fill the requested
// words and a length rule that keeps the instruction within what the device takes. The dialog
// edits its own copies of the host editor's working set and gives copies back only on OK.
#pragma once

#include "afx/CStringArray.h"
#include "afxwin/controls/CButton.h"
#include "afxwin/ole/EventSinkMap.h"
#include "app/ui/controls/CVARDOEditColorCtrl.h"
#include "app/ui/dialogs/buses/CVARDOModBusBase.h"
#include "app/ui/dialogs/buses/CVARDOValueListDlg.h"

class CVARDOModBusConfigDlg : public CVARDOValueListDlg, public CVARDOModBusBase {
public:
    enum { IDD = 437 };
    enum Column : long { kNumberColumn, kNameColumn, kTypeColumn, kUnitColumn, kFactorColumn };

    // `pParent` must be a Modbus editor, whose working set the dialog edits; otherwise this
    // throws "invalid base class".
    explicit CVARDOModBusConfigDlg(CWnd* pParent);

    // Set by the caller before DoModal: the request's word count and function code.
    int m_nWordSize = 1;
    int m_nFunction = 3;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnDestroy();

    void OnNewEntry(LONG row, BOOL* result);
    void OnEntryDelete(LONG row, BOOL* result);
    void OnEntryCopyEnd(LONG row, BOOL* result);
    void OnItemEditBegin(LONG row, LONG column, const VARIANT* value, BOOL* result);
    void OnItemEditEnd(LONG row, LONG column, const VARIANT* value, BOOL* result);
    DECLARE_MESSAGE_MAP()
    DECLARE_EVENTSINK_MAP()

private:
    bool Initialize();
    bool InitListCtrl();
    bool InitValues();
    bool AddEntry(CVARDOModBusValueConfig* config);
    bool UpdateConfigurationState();
    // 3 × rows + the names' length below 244; otherwise message 33420 and false.
    bool CheckStreamLong();
    bool ReNum() override;
    // The value behind a row's id, logged under `where` when the row, its id or the value is missing.
    CVARDOModBusValueConfig* RowValue(long row, const char* where);
    void ShowStatus(UINT text, COLORREF background, COLORREF foreground);

    CButton m_ok;
    CVARDOEditColorCtrl m_status;
    CStringArray m_arrTypes;
    CVARDOModBusBase* m_pHost = nullptr;
};
