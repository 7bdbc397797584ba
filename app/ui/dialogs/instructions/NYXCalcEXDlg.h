// The editor of an extended calculator instruction (DEF_CALCULATOR_EXT, template 637): one
// formula in a rich-text field, compiled by the formula engine into the instruction's term
// stream. The editor checks the formula, marks its faulty places in red and explains the first
// one, inserts brackets and, from pop-up pick lists, references, operators and functions, and
// keeps the data-point ID the user has selected inside a "ref(...)", which its context menu
// shows in the data-point chooser.
#pragma once

#include "afxwin/controls/CRichEditCtrl.h"
#include "app/model/instructions/CalcExError.h"
#include "app/ui/dialogs/instructions/CVARDOInstructionEditorDlg.h"
#include "com/CComPtr.h"
#include "devicecom/typelib/VARDOinterface_i.h"

#include <memory>
#include <vector>

class NYXListBoxSel;
class NYXListBoxSelDlgCallback;
struct CalcExMenuEntry;

class NYXCalcEXDlg : public CVARDOInstructionEditorDlg {
public:
    enum { IDD = 637 };

    // Made at once as a child of `pParent`, the element page.
    explicit NYXCalcEXDlg(CWnd* pParent);
    ~NYXCalcEXDlg() override;
    NYXCalcEXDlg(const NYXCalcEXDlg&) = delete;
    NYXCalcEXDlg& operator=(const NYXCalcEXDlg&) = delete;

    // The instruction's terms as formula text into the field.
    bool UpdateEditField();
    // The field's formula compiled into the instruction's term stream, faults marked.
    bool ReadEditField();
    // TRUE when the formula compiles; otherwise the faults are marked and the first explained.
    BOOL TestProperty();

    // Whether a formula may refer to `id`.
    static bool IsValidId(LONGLONG id);
    // The data-point ID selected from nStart to nEnd in `text` (line breaks one character each,
    // a tab a blank) when the selection is the number inside "ref(...)": the trimmed digits,
    // else an empty text.
    static CString FindSelectedReference(const CString& text, long nStart, long nEnd);

    // The open pick list, or null.
    NYXListBoxSel* GetPickList() const { return m_pickList.get(); }

    // The ID selected inside a reference of the field, or empty.
    CString m_strSelectedReference;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL Initialize() override;
    void OnOK() override;
    void OnCancel() override;
    void OnButtonOpenBracket();
    void OnButtonCloseBracket();
    void OnButtonCheck();
    void OnButtonReference();
    void OnButtonOperator();
    void OnButtonFunction();
    void OnSelChangeFormula(NMHDR* pNMHDR, LRESULT* pResult);
    void OnMsgFilterFormula(NMHDR* pNMHDR, LRESULT* pResult);
    void OnReferenceProperties();
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

    CRichEditCtrl m_formula;
    // The open pick list, at most one.
    std::unique_ptr<NYXListBoxSel> m_pickList;

private:
    // A new pick list of `items` at the lower left of `button`, choosing through `callback`.
    void OpenPickList(int button, const std::vector<CalcExMenuEntry>& items, NYXListBoxSelDlgCallback* callback);
    // The field's text as its positions count it: each line break one '\r'.
    CString FormulaText() const;
    CComPtr<ICalculatorExInstruction> EntryStream() const;
    BOOL CheckFormula(ICalculatorExInstruction* target, bool withMessage);
    void MarkFault(const CalcExError& fault);
    void Colour(long start, long end, COLORREF colour, bool automatic);
    void InsertMark(long at);
    void ShowHint();
    void Insert(const char* text);
};
