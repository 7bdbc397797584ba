/*
 * Edits a formula as text in a rich edit field and translates it to and from the instruction's
 * term stream. UpdateEditField formats the stream into the field; ReadEditField and TestProperty
 * send the text through CheckFormula, which compiles it and marks the faults in place. The buttons
 * insert brackets directly or open a pick list whose callback is given the field. Each selection
 * change refreshes m_strSelectedReference, on which the context menu and the data point chooser
 * depend.
 */
#include "app/ui/dialogs/instructions/NYXCalcEXDlg.h"

#include "afxwin/controls/RichEditCodes.h"
#include "afxwin/dialogs/CDataExchange.h"
#include "afxwin/window/MessageBox.h"
#include "app/ui/framework/IVARDOApplication.h"
#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/model/instructions/CVARDOCalcExCompiler.h"
#include "app/model/instructions/CVARDOCalcExFormatter.h"
#include "app/model/instructions/CVARDOCalcExIdCheck.h"
#include "app/model/instructions/NYXVARDOCalcExInstruction.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/buses/CVARDOChoiceChannelDlg.h"
#include "app/ui/dialogs/instructions/NYXFunctionSelected.h"
#include "app/ui/dialogs/instructions/NYXListBoxSel.h"
#include "app/ui/dialogs/instructions/NYXOperationSelected.h"
#include "app/ui/dialogs/instructions/NYXReferenceSelected.h"
#include "afxwin/window/CMenu.h"
#include "app/ui/framework/CVARDOMessageBoxDlg.h"
#include "com/CComPtr.h"
#include "com/_com_error.h"

#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace {

constexpr COLORREF kFaultColour = RGB(255, 0, 0);
constexpr const char* kFaultMark = "...";
// Must equal the length of kFaultMark: InsertMark colours and MarkFault selects the inserted mark
// by this count.
constexpr long kFaultMarkLength = 3;
constexpr double kFormulaHeightFactor = 1.2;

bool IsFormulaBlank(char c) {
    return c == ' ' || c == '\t';
}

} // namespace

NYXCalcEXDlg::NYXCalcEXDlg(CWnd* pParent) : CVARDOInstructionEditorDlg(IDD, pParent, "NYXCalcEXDlg") {
    // The window is made in this body because virtual calls during the base constructor would not
    // yet reach this class's overrides, such as DoDataExchange.
    Create(IDD, pParent);
}

NYXCalcEXDlg::~NYXCalcEXDlg() = default;

void NYXCalcEXDlg::OnDestroy() {
    // The pick list goes first, while the field that its callback was given still has its window.
    m_pickList.reset();
    CVARDOInstructionEditorDlg::OnDestroy();
}

void NYXCalcEXDlg::DoDataExchange(CDataExchange* pDX) {
    CVARDOInstructionEditorDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_NYX_CALCEX_FORMULA, m_formula);
}

BEGIN_MESSAGE_MAP(NYXCalcEXDlg, CVARDOInstructionEditorDlg)
ON_BN_CLICKED(IDC_NYX_CALCEX_OPEN_BRACKET, OnButtonOpenBracket)
ON_BN_CLICKED(IDC_NYX_CALCEX_CLOSE_BRACKET, OnButtonCloseBracket)
ON_BN_CLICKED(IDC_NYX_CALCEX_CHECK, OnButtonCheck)
ON_BN_CLICKED(IDC_NYX_CALCEX_REFERENCE, OnButtonReference)
ON_BN_CLICKED(IDC_NYX_CALCEX_OPERATOR, OnButtonOperator)
ON_BN_CLICKED(IDC_NYX_CALCEX_FUNCTION, OnButtonFunction)
ON_NOTIFY(EN_SELCHANGE, IDC_NYX_CALCEX_FORMULA, OnSelChangeFormula)
ON_NOTIFY(EN_MSGFILTER, IDC_NYX_CALCEX_FORMULA, OnMsgFilterFormula)
ON_COMMAND(ID_NYX_CALCEX_PROPERTIES, OnReferenceProperties)
ON_WM_DESTROY()
END_MESSAGE_MAP()

BOOL NYXCalcEXDlg::Initialize() {
    // A rich edit control sends EN_SELCHANGE and mouse EN_MSGFILTER only when its event mask asks
    // for them; without these bits the two handlers would not run. The bits already set are kept.
    m_formula.SetEventMask(m_formula.GetEventMask() | ENM_SELCHANGE | ENM_MOUSEEVENTS);
    CHARFORMAT format{};
    format.cbSize = sizeof format;
    m_formula.GetDefaultCharFormat(format);
    // The size is applied only if the control reported one, since scaling 0 would ask for a height
    // of 0. A height of 200 twips (10 pt) becomes 240 (12 pt).
    format.dwMask = CFM_FACE | CFM_BOLD | (format.yHeight > 0 ? CFM_SIZE : 0);
    std::strncpy(format.szFaceName, "Courier New", sizeof format.szFaceName - 1);
    format.yHeight = static_cast<LONG>(format.yHeight * kFormulaHeightFactor);
    format.dwEffects |= CFE_BOLD;
    m_formula.SetDefaultCharFormat(format);
    ShowHint();
    return TRUE;
}

// The hint that formulas run from left to right, until the user ticks it away.
void NYXCalcEXDlg::ShowHint() {
    // A missing entry reads as 5 and shows the hint; only a stored 0 suppresses it.
    if (m_pApp == nullptr || m_pApp->GetProfileInt("Settings", "FormulaCalcShowHint", 5) == 0)
        return;
    CVARDOMessageBoxDlg hint(this);
    hint.m_strText = vardo::LoadText(IDS_VARDO_FORMULA_ORDER_HINT);
    hint.ShowYesButton(false);
    hint.SetNoButtonText(vardo::LoadText(IDS_VARDO_OK));
    hint.DoModal();
    if (hint.IsDontShowAgain())
        m_pApp->WriteProfileInt("Settings", "FormulaCalcShowHint", 0);
}

bool NYXCalcEXDlg::IsValidId(LONGLONG id) {
    return CVARDOCalcExIdCheck::IsValidId(id);
}

// Returns the digits of a selected reference, or an empty string if the selection is anything
// else. In "ref( 123 )" the selection 5 to 8 is "123"; skipping blanks finds ")" at 9 and "(" at
// 3, with "ref" right before it, so "123" is returned. Selecting only "12" fails, because the next
// character is "3" and not ")".
CString NYXCalcEXDlg::FindSelectedReference(const CString& text, long nStart, long nEnd) {
    const long length = text.GetLength();
    if (nStart < 0 || nEnd > length || nStart >= nEnd)
        return CString();
    CString selected = text.Mid(nStart, nEnd - nStart);
    selected.Replace('\t', ' ');
    selected.Trim(" ");
    // Only digits pass, and a number that reads as 0, such as "000", does not count as a
    // reference.
    if (selected.IsEmpty() || selected.SpanIncluding("0123456789") != selected || std::atol(selected.GetString()) == 0)
        return CString();
    long after = nEnd;
    while (after < length && IsFormulaBlank(text[after]))
        ++after;
    long before = nStart - 1;
    while (before >= 0 && IsFormulaBlank(text[before]))
        --before;
    // At least three characters must precede the bracket, or Mid would start before the text.
    const long refLength = 3;
    if (after >= length || text[after] != ')' || before < refLength || text[before] != '(' ||
        text.Mid(before - refLength, refLength) != "ref")
        return CString();
    return selected;
}

// Reduces each line break to a single "\r", because offsets into this text are used as selection
// positions in the field, and selection positions as offsets into it.
CString NYXCalcEXDlg::FormulaText() const {
    CString text;
    m_formula.GetTextRange(0, m_formula.GetTextLength(), text);
    text.Replace("\r\n", "\r");
    text.Replace('\n', '\r');
    return text;
}

// The entry's term stream; empty when the entry holds no formula instruction.
CComPtr<ICalculatorExInstruction> NYXCalcEXDlg::EntryStream() const {
    auto* instruction = InstructionAs<NYXVARDOCalcExInstruction>();
    return instruction != nullptr ? instruction->GetCalcExInterface() : CComPtr<ICalculatorExInstruction>();
}

bool NYXCalcEXDlg::UpdateEditField() {
    return vardo::Guarded("NYXCalcEXDlg::UpdateEditField", false, [&] {
        TakeConnectedDevice();
        CComPtr<ICalculatorExInstruction> stream = EntryStream();
        // Without a formula instruction the field keeps its text, and the method still succeeds.
        if (stream) {
            LONG count = 0;
            com::ThrowIfFailed(stream->get_TermCount(&count));
            LONG position = 0;
            m_formula.SetWindowText(CVARDOCalcExFormatter::FormatCalcExTerm(stream, position, count, false));
        }
        UpdateData(FALSE);
        return true;
    });
}

bool NYXCalcEXDlg::ReadEditField() {
    return vardo::Guarded("NYXCalcEXDlg::ReadEditField", false, [&] {
        UpdateData(TRUE);
        CComPtr<ICalculatorExInstruction> stream = EntryStream();
        if (!stream)
            throw std::runtime_error("no term stream");
        // The old terms are dropped before the compiler writes to the same stream. Faults are
        // marked in the field without a message box and do not change the result; TestProperty is
        // the one that reports them.
        com::ThrowIfFailed(stream->Clear());
        CheckFormula(stream, false);
        return true;
    });
}

BOOL NYXCalcEXDlg::TestProperty() {
    return vardo::Guarded("NYXCalcEXDlg::TestProperty", FALSE, [&]() -> BOOL {
        // A fresh instruction receives the compiled terms, so checking leaves the entry's own
        // stream untouched.
        CComPtr<ICalculatorExInstruction> scratch;
        com::ThrowIfFailed(scratch.CoCreateInstance(CLSID_CalculatorExInstruction, nullptr, CLSCTX_ALL));
        return CheckFormula(scratch, true);
    });
}

void NYXCalcEXDlg::OnButtonCheck() {
    TestProperty();
}

BOOL NYXCalcEXDlg::CheckFormula(ICalculatorExInstruction* target, bool withMessage) {
    // Takes the red of an earlier check off the whole text before new faults are marked.
    Colour(0, -1, 0, true);
    const CalcExCompileResult faults = CVARDOCalcExCompiler::CompileCalcExTerm(FormulaText(), target, false);
    if (faults.empty())
        return TRUE;
    for (const CalcExError& fault : faults)
        MarkFault(fault);
    // Every fault is marked, but only the first gets a message. Its text is found by adding the
    // status to the first message id, so the string resources must follow the order of the status
    // values.
    if (withMessage)
        ::MessageBox(m_hWnd, vardo::LoadText(kCalcExFirstMessageId + static_cast<UINT>(faults.front().status)),
                     vardo::LoadText(IDS_VARDO_ERROR), MB_OK | MB_ICONERROR);
    m_formula.SetFocus();
    return FALSE;
}

// Shows one fault according to its kind: wrong text is coloured, missing text gets a mark
// inserted. A start and end of -1 mean that the compiler gave no position.
void NYXCalcEXDlg::MarkFault(const CalcExError& fault) {
    const bool positioned = fault.start != -1 || fault.end != -1;
    switch (fault.status) {
    case CALCEX_INVALID:
    case CALCEX_BRACKETS:
        if (positioned)
            Colour(fault.start, fault.end, kFaultColour, false);
        m_formula.SetSel(FormulaText().GetLength(), FormulaText().GetLength());
        break;
    case CALCEX_MISSING_VALUE:
    case CALCEX_IF_WITHOUT_SEPARATOR:
    case CALCEX_MISSING_OPERATOR:
        if (positioned) {
            InsertMark(fault.start);
            // The mark is left selected, so that the user's next input replaces it: with start 4
            // the selection is 4 to 7.
            m_formula.SetSel(fault.start, fault.start + kFaultMarkLength);
        }
        break;
    case CALCEX_INCOMPLETE:
        InsertMark(FormulaText().GetLength());
        // The length is read again because the mark has just extended the text. "1 + " has 4
        // characters and becomes "1 + ..." with 7, so an end of 4 selects 4 to 7.
        m_formula.SetSel(fault.end, FormulaText().GetLength());
        break;
    default:
        if (positioned)
            Colour(fault.start, fault.end, kFaultColour, false);
        break;
    }
}

// Colours a range by selecting it, so the previous selection is lost and callers set their own
// afterwards. An end of -1 reaches to the end of the text; with `automatic` the control uses the
// system's text colour and ignores `colour`.
void NYXCalcEXDlg::Colour(long start, long end, COLORREF colour, bool automatic) {
    CHARFORMAT format{};
    format.cbSize = sizeof format;
    format.dwMask = CFM_COLOR;
    format.dwEffects = automatic ? CFE_AUTOCOLOR : 0;
    format.crTextColor = colour;
    m_formula.SetSel(start < 0 ? 0 : start, end);
    m_formula.SetSelectionCharFormat(format);
}

// "..." in red where the compiler stopped.
void NYXCalcEXDlg::InsertMark(long at) {
    m_formula.SetSel(at, at);
    CHARFORMAT format{};
    format.cbSize = sizeof format;
    format.dwMask = CFM_COLOR;
    format.crTextColor = kFaultColour;
    m_formula.SetSelectionCharFormat(format);
    m_formula.ReplaceSel(kFaultMark, TRUE);
    Colour(at, at + kFaultMarkLength, kFaultColour, false);
}

// Replaces the selection, or inserts at the caret if nothing is selected, as a step the user can
// undo. The focus returns from the clicked button to the field, so typing can go on.
void NYXCalcEXDlg::Insert(const char* text) {
    m_formula.ReplaceSel(text, TRUE);
    m_formula.SetFocus();
}

void NYXCalcEXDlg::OnButtonOpenBracket() {
    Insert("( ");
}

void NYXCalcEXDlg::OnButtonCloseBracket() {
    Insert(") ");
}

void NYXCalcEXDlg::OpenPickList(int button, const std::vector<CalcExMenuEntry>& items,
                                NYXListBoxSelDlgCallback* callback) {
    // The new callback is put into the holder at once, ahead of the calls that might throw. An
    // open list is then closed before the next one appears under its button, in screen
    // coordinates.
    NYXAutoRelease<NYXListBoxSelDlgCallback> holder(callback);
    m_pickList.reset();
    CRect place;
    GetDlgItem(button)->GetWindowRect(&place);
    m_pickList = std::make_unique<NYXListBoxSel>(items, place.left, place.bottom, holder);
}

void NYXCalcEXDlg::OnButtonReference() {
    OpenPickList(IDC_NYX_CALCEX_REFERENCE, CVARDOCalcExVocabulary::GetCalcExReferenceMenu().ordered,
                 new NYXReferenceSelected(m_formula, m_strSelectedReference));
}

void NYXCalcEXDlg::OnButtonOperator() {
    OpenPickList(IDC_NYX_CALCEX_OPERATOR, CVARDOCalcExVocabulary::GetCalcExOperatorMenu(),
                 new NYXOperationSelected(m_formula));
}

void NYXCalcEXDlg::OnButtonFunction() {
    OpenPickList(IDC_NYX_CALCEX_FUNCTION, CVARDOCalcExVocabulary::GetCalcExFunctionMenu(),
                 new NYXFunctionSelected(m_formula));
}

// A right click released in the field over a selected reference offers its properties.
void NYXCalcEXDlg::OnMsgFilterFormula(NMHDR* pNMHDR, LRESULT* pResult) {
    *pResult = 0;
    // The cast holds because MSGFILTER begins with the NMHDR. The result of 0 set before it lets
    // the control process the message as well.
    const auto* filter = reinterpret_cast<const MSGFILTER*>(pNMHDR);
    if (filter->msg != WM_RBUTTONUP || m_strSelectedReference.IsEmpty())
        return;
    CMenu menu;
    if (!menu.LoadMenu(IDR_NYX_CALCEX_POPUP))
        return;
    CMenu* popup = menu.GetSubMenu(0);
    if (popup == nullptr)
        return;
    // The coordinates are signed 16-bit values: a release left of the field can give 65531, which
    // the cast turns into -5. They are relative to the field, while TrackPopupMenu expects screen
    // coordinates.
    CPoint at(static_cast<short>(LOWORD(filter->lParam)), static_cast<short>(HIWORD(filter->lParam)));
    m_formula.ClientToScreen(&at);
    // This dialog owns the menu, so the chosen command arrives at OnReferenceProperties through
    // the message map.
    popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, at.x, at.y, this);
}

// The chooser shows the selected reference's data point; what it returns is not used.
void NYXCalcEXDlg::OnReferenceProperties() {
    CVARDOChoiceChannelDlg chooser(this);
    chooser.m_strID = m_strSelectedReference;
    chooser.DoModal();
}

void NYXCalcEXDlg::OnSelChangeFormula(NMHDR*, LRESULT* pResult) {
    long start = 0;
    long end = 0;
    m_formula.GetSel(start, end);
    // Also empties the stored reference as soon as the selection no longer covers one, which keeps
    // the context menu from opening for an old choice.
    m_strSelectedReference = FindSelectedReference(FormulaText(), start, end);
    *pResult = 0;
}

// Enter and Esc stay in the formula: the sheet's own buttons accept or drop it.
void NYXCalcEXDlg::OnOK() {}

void NYXCalcEXDlg::OnCancel() {}
