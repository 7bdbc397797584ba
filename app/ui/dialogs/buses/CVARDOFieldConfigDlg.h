// The value list of a field bus instruction (template 447): each value's position, name, unit,
// offset and factor in the grid. The device keeps the command and the value names in one record
// of limited size, so new, copied and renamed values must leave room. The dialog edits its own
// copies of the field bus editor's records and hands it copies only on OK.
#pragma once

#include "afxwin/ole/EventSinkMap.h"
#include "app/ui/dialogs/buses/CVARDOValueConfigSet.h"
#include "app/ui/dialogs/buses/CVARDOValueListDlg.h"

class CTroviListXRow;
class CVARDOFieldDlg;
class CVARDOFieldValueConfig;

class CVARDOFieldConfigDlg : public CVARDOValueListDlg {
public:
    enum { IDD = 447 };
    enum Column : long { kNumberColumn, kNameColumn, kUnitColumn, kOffsetColumn, kFactorColumn };
    // The largest record the list lets the values make.
    static constexpr int kMaxConfigSize = 240;

    // `pParent` is the field bus editor whose records the list edits.
    explicit CVARDOFieldConfigDlg(CWnd* pParent);
    ~CVARDOFieldConfigDlg() override;

    // The base length + 10 + for each value its name's length + 6.
    int GetCurrentConfigSize() const;
    static int GetEntrySize(const CVARDOFieldValueConfig& config);

    // Set by the editor before DoModal: the length of its command text.
    int m_nBaseLength = 0;

protected:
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
    bool InitListCtrl();
    bool InitValues();
    bool AddEntry(const CVARDOFieldValueConfig& config);
    bool ReNum() override;
    // The record a row shows; null, logged under `where` with the cause, for a row that cannot
    // be read, has no id or an id without a record.
    CVARDOFieldValueConfig* RowConfig(const CTroviListXRow& row, const char* where) const;
    CVARDOFieldValueConfig* GetValueConfigWithId(const CString& id) const { return m_values.WithIdNoCase(id); }
    bool RemoveValuesConfigWithId(const CString& id) { return m_values.RemoveNoCase(id); }
    void RemoveAllValuesConfig() { m_values.Clear(); }
    // Message 33565: no room for another value.
    void ShowNoRoom();

    CVARDOFieldDlg* m_pFieldDlg = nullptr;
    CVARDOValueConfigSet<CVARDOFieldValueConfig> m_values;
};
