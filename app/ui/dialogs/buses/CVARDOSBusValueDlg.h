// The values an S-Bus reply is split into (template 590): for each its name, offset, factor and
// unit in the grid. Grid row p always shows the value with index p + 1, so moves, copies and
// deletes rewrite the values' contents in row order while their indexes stay 1 to VALUECNT. The
// device keeps the instruction in one record of limited size, so a new, copied or renamed value
// must leave it room. The dialog edits its own configuration, which the caller takes on IDOK.
#pragma once

#include "afxwin/ole/EventSinkMap.h"
#include "app/model/instructions/CVARDOSBusInstructionConfig.h"
#include "app/ui/dialogs/buses/CVARDOValueListDlg.h"

class CVARDOSBusValueDlg : public CVARDOValueListDlg {
public:
    enum { IDD = 590 };
    enum Column : long { kNumberColumn, kNameColumn, kOffsetColumn, kFactorColumn, kUnitColumn };
    // The record size the device refuses, and every size above it.
    static constexpr int kRecordLimit = 252;

    explicit CVARDOSBusValueDlg(CWnd* pParent);

    // Set by the caller before DoModal, read by it after IDOK.
    CVARDOSBusInstructionConfig m_config;

protected:
    BOOL OnInitDialog() override;

    void OnNewEntry(LONG row, BOOL* result);
    void OnEntryDelete(LONG row, BOOL* result);
    void OnRowInserted(LONG row, BOOL* result);
    void OnEntryCopyEnd(LONG row, BOOL* result);
    void OnItemEditBegin(LONG row, LONG column, const VARIANT* value, BOOL* result);
    void OnItemEditEnd(LONG row, LONG column, const VARIANT* value, BOOL* result);
    DECLARE_EVENTSINK_MAP()

private:
    bool InitListCtrl();
    void FillListCtrl();
    bool AddEntry(const CVARDOSBusInstructionValue* value);
    bool ReNum() override;
    // The dialog keeps no state beside its configuration; the call stays where one would follow
    // a change of it.
    BOOL UpdateConfigurationState();
    // Takes `changed` when its record fits the device; otherwise tells the user (message 33420).
    bool TakeIfFits(const CVARDOSBusInstructionConfig& changed);
    // A copy of the configuration with `value` added, taken when it fits.
    bool AddIfFits(const CVARDOSBusInstructionValue& value);
    // Removes the value with index `index` and moves every higher one down by one.
    bool RemoveAndClose(int index);

};
