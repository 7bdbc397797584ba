// The editor of a calculator instruction (DEF_CALCULATOR, template 448): its operand lines as
// rows of a grid, each with its number, function, kind (value or reference), operand and the
// operator to the next line. The editor works on copies of the lines, one per row under the
// row's ID; the instruction takes them only in ReadEditField.
#pragma once

#include "afx/CMapStringToPtr.h"
#include "afx/CStringArray.h"
#include "afx/CTypedPtrMap.h"
#include "afxwin/ole/EventSinkMap.h"
#include "app/ui/framework/CTroviListX.h"
#include "app/ui/dialogs/instructions/CVARDOInstructionEditorDlg.h"

class CTroviListXColumn;
class CTroviListXRow;
class CVARDOCalcValueConfig;
class CVARDOCalculatorInstruction;

class CVARDOCalcConfigDlg : public CVARDOInstructionEditorDlg {
public:
    enum { IDD = 448 };
    // The most lines the editor offers.
    static constexpr long kMaxRows = 40;
    // The grid's columns.
    enum Column : long { kNumberColumn, kFunctionColumn, kTypeColumn, kValueColumn, kOperatorColumn };

    // Made at once as a child of `pParent`, the element page.
    explicit CVARDOCalcConfigDlg(CWnd* pParent);
    ~CVARDOCalcConfigDlg() override;

    BOOL UpdateEditField();
    BOOL ReadEditField();
    // The last line may carry no operator.
    BOOL TestProperty();

    CTroviListX& GetGrid() { return m_troviList; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL Initialize() override;
    void OnOK() override;
    void OnDestroy();

    void OnNewEntry(LONG row, BOOL* result);
    void OnEntryDelete(LONG row, BOOL* result);
    void OnEntryUpEnd(LONG row, BOOL* result);
    void OnEntryDownEnd(LONG row, BOOL* result);
    void OnRowInserted(LONG row, BOOL* result);
    void OnEntryCopy(LONG row, BOOL* result);
    void OnEntryCopyEnd(LONG row, BOOL* result);
    void OnItemEditBegin(LONG row, LONG column, const VARIANT* value, BOOL* result);
    void OnItemEditEnd(LONG row, LONG column, const VARIANT* value, BOOL* result);
    void OnPreventButton(LONG row, LONG column, BOOL* result);
    void OnButtonPressed(LONG row, LONG column, BOOL* result);
    DECLARE_MESSAGE_MAP()
    DECLARE_EVENTSINK_MAP()

private:
    // Line ID to the editor's copy of the line.
    using ConfigMap = CTypedPtrMap<CMapStringToPtr, CString, CVARDOCalcValueConfig*>;

    bool InitListCtrl();
    bool InitValues();
    bool InitValuesConfig();
    bool AddEntry(CVARDOCalcValueConfig* config);
    bool ReNum();
    // A new default line, shown; false when the grid is full or the row could not be made.
    bool AddNewLine();
    CVARDOCalcValueConfig* GetValueConfigWithId(const CString& id) const;
    CVARDOCalcValueConfig* GetValueConfigWithIndex(long index) const;
    bool RemoveValuesConfigWithId(const CString& id);
    bool RemoveAllValuesConfig();
    bool SetValueForItem(const CString& value, const CString& rowId);
    bool SetValuesConfig();
    // The operand column typed for a row of `typeText`; with `editing` its column type too.
    void SetValueColumnType(CTroviListXColumn& column, const CString& typeText, bool editing);
    bool IsReference(const CString& typeText) const;
    bool IsValue(const CString& typeText) const;
    // The grid's row or column at `position`; one that is not there is logged under `where` as
    // "Failed to get row" or "Failed to get column".
    CTroviListXRow RowAt(LONG position, const char* where);
    CTroviListXColumn ColumnAt(LONG position, const char* where);

    CVARDOCalculatorInstruction* m_pCalcInstruction = nullptr;
    CTroviListX m_troviList;
    ConfigMap m_configs;
    CStringArray m_functionTexts;
    CStringArray m_functionCodes;
    CStringArray m_operatorTexts;
    CStringArray m_operatorCodes;
    CStringArray m_typeTexts;
};
