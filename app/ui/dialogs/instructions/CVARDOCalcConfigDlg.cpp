/*
 * Edits the lines of a calculator instruction in a grid, working on copies so that the instruction
 * stays untouched until the values are read back. Loading clones the instruction's lines into
 * m_configs, which owns them, and adds a grid row for each; the row ID equals the line's ID and is
 * the link between the two. Grid events translate display texts into stored codes and change the
 * matching copy, and ReNum keeps the line numbers equal to the row positions. ReadEditField
 * replaces the instruction's lines with fresh clones of the copies.
 */
#include "app/ui/dialogs/instructions/CVARDOCalcConfigDlg.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "app/ui/framework/IVARDOApplication.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "app/core/Guard.h"
#include "app/core/NumberText.h"
#include "app/core/Vocabulary.h"
#include "app/model/instructions/CVARDOCalcValueConfig.h"
#include "app/model/instructions/CVARDOCalculatorInstruction.h"
#include "app/ui/Resource.h"
#include "app/ui/controls/CTroviListXColumn.h"
#include "app/ui/controls/CTroviListXRow.h"
#include "app/ui/dialogs/buses/CVARDOValueListGrid.h"
#include "app/ui/framework/CVARDOVocabularyLists.h"
#include "com/CComVariant.h"
#include "controls/grid/TroviListX_i.h"

#include <cstdlib>

namespace {

constexpr long kCalcValuePlaces = 6;

// The operand as the line stores it: six decimals for a value, a whole number for a reference.
CString CalcOperandText(const VARIANT& cell, bool reference) {
    // A cell that cannot be converted gives an empty text. Otherwise 2.5 becomes "2.500000" as a
    // value, and 17 becomes "17" as a reference.
    CComVariant converted;
    CString text;
    if (reference) {
        if (SUCCEEDED(VariantChangeType(&converted, &cell, 0, VT_I4)))
            text.Format("%i", static_cast<int>(converted.lVal));
    } else if (SUCCEEDED(VariantChangeType(&converted, &cell, 0, VT_R8))) {
        text.Format("%f", converted.dblVal);
    }
    return text;
}

// The first line of `lines` that `matches`, its key in `key`; null and an empty key for none.
template <class Map, class Match>
CVARDOCalcValueConfig* FindCalcLine(const Map& lines, CString& key, Match&& matches) {
    // The order is that of the map's hash table, not that of the rows, so `matches` should fit one
    // line at most.
    for (POSITION position = lines.GetStartPosition(); position != nullptr;) {
        CVARDOCalcValueConfig* line = nullptr;
        lines.GetNextAssoc(position, key, line);
        if (matches(key, line))
            return line;
    }
    // The loop leaves the last key it visited in `key`. Clearing it lets RemoveValuesConfigWithId
    // recognise a failed search by the empty key.
    key.Empty();
    return nullptr;
}

} // namespace

BEGIN_MESSAGE_MAP(CVARDOCalcConfigDlg, CVARDOInstructionEditorDlg)
ON_WM_DESTROY()
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(CVARDOCalcConfigDlg, CVARDOInstructionEditorDlg)
ON_EVENT(CVARDOCalcConfigDlg, IDC_VARDO_CALC_CONFIG_LIST, DISPID_TROVILISTXEV_ENTRYNEW, OnNewEntry, VTS_I4 VTS_PBOOL)
ON_EVENT(CVARDOCalcConfigDlg, IDC_VARDO_CALC_CONFIG_LIST, DISPID_TROVILISTXEV_ENTRYDELETE, OnEntryDelete,
         VTS_I4 VTS_PBOOL)
ON_EVENT(CVARDOCalcConfigDlg, IDC_VARDO_CALC_CONFIG_LIST, DISPID_TROVILISTXEV_ENTRYUPEND, OnEntryUpEnd,
         VTS_I4 VTS_PBOOL)
ON_EVENT(CVARDOCalcConfigDlg, IDC_VARDO_CALC_CONFIG_LIST, DISPID_TROVILISTXEV_ENTRYDOWNEND, OnEntryDownEnd,
         VTS_I4 VTS_PBOOL)
ON_EVENT(CVARDOCalcConfigDlg, IDC_VARDO_CALC_CONFIG_LIST, DISPID_TROVILISTXEV_ROWINSERTED, OnRowInserted,
         VTS_I4 VTS_PBOOL)
ON_EVENT(CVARDOCalcConfigDlg, IDC_VARDO_CALC_CONFIG_LIST, DISPID_TROVILISTXEV_ENTRYCOPY, OnEntryCopy, VTS_I4 VTS_PBOOL)
ON_EVENT(CVARDOCalcConfigDlg, IDC_VARDO_CALC_CONFIG_LIST, DISPID_TROVILISTXEV_ENTRYCOPYEND, OnEntryCopyEnd,
         VTS_I4 VTS_PBOOL)
ON_EVENT(CVARDOCalcConfigDlg, IDC_VARDO_CALC_CONFIG_LIST, DISPID_TROVILISTXEV_ITEMEDITBEGIN, OnItemEditBegin,
         VTS_I4 VTS_I4 VTS_VARIANT VTS_PBOOL)
ON_EVENT(CVARDOCalcConfigDlg, IDC_VARDO_CALC_CONFIG_LIST, DISPID_TROVILISTXEV_ITEMEDITEND, OnItemEditEnd,
         VTS_I4 VTS_I4 VTS_VARIANT VTS_PBOOL)
ON_EVENT(CVARDOCalcConfigDlg, IDC_VARDO_CALC_CONFIG_LIST, DISPID_TROVILISTXEV_PREVENTBUTTON, OnPreventButton,
         VTS_I4 VTS_I4 VTS_PBOOL)
ON_EVENT(CVARDOCalcConfigDlg, IDC_VARDO_CALC_CONFIG_LIST, DISPID_TROVILISTXEV_BUTTONPRESSED, OnButtonPressed,
         VTS_I4 VTS_I4 VTS_PBOOL)
END_EVENTSINK_MAP()

CVARDOCalcConfigDlg::CVARDOCalcConfigDlg(CWnd* pParent)
    : CVARDOInstructionEditorDlg(IDD, pParent, "CVARDOCalcConfigDlg") {
    // Creating the window here runs OnInitDialog during construction, so it can use only members
    // that are already initialised, and an override in a derived class would not be reached.
    Create(IDD, pParent);
}

// OnDestroy normally has emptied the map already; a second call then finds nothing to delete.
CVARDOCalcConfigDlg::~CVARDOCalcConfigDlg() {
    RemoveAllValuesConfig();
}

void CVARDOCalcConfigDlg::DoDataExchange(CDataExchange* pDX) {
    CVARDOInstructionEditorDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_VARDO_CALC_CONFIG_LIST, m_troviList);
}

// InitListCtrl takes titles and option lists from the vocabulary arrays, so Initialize must have
// filled them by the time it runs. A grid that cannot be set up is logged, but the page still
// opens.
BOOL CVARDOCalcConfigDlg::OnInitDialog() {
    const BOOL result = CVARDOInstructionEditorDlg::OnInitDialog();
    if (!result)
        return FALSE;
    CVARDOValueListGrid::SetLanguage(m_troviList, m_pApp, "CVARDOCalcConfigDlg::OnInitDialog");
    if (!vardo::Guarded("CVARDOCalcConfigDlg::InitListCtrl", false, [&] { return InitListCtrl(); }))
        LogEditorFailure("OnInitDialog", "Failed to initialize list control");
    return TRUE;
}

// Fills the lists of texts offered in the grid. The type codes go into a local array and are
// dropped, because types are translated through m_pApp.
BOOL CVARDOCalcConfigDlg::Initialize() {
    return vardo::Guarded("CVARDOCalcConfigDlg::Initialize", FALSE, [&] {
        CVARDOVocabularyLists::Fill(vardo::CalcFunctions(), m_functionTexts, m_functionCodes);
        CStringArray typeCodes;
        CVARDOVocabularyLists::Fill(vardo::CalcOperandKinds(), m_typeTexts, typeCodes);
        CVARDOVocabularyLists::Fill(vardo::CalcOperators(), m_operatorTexts, m_operatorCodes);
        return TRUE;
    });
}

// Inserts the columns in the order in which the row code addresses them, so an entry's place in
// the array has to agree with the column constants. Stops at the first column that cannot be
// created.
bool CVARDOCalcConfigDlg::InitListCtrl() {
    CRect grid;
    m_troviList.GetWindowRect(&grid);
    const long width = grid.Width();
    CString valueTitle;
    valueTitle.Format("%s/%s", m_typeTexts.GetAt(0).GetString(), m_typeTexts.GetAt(1).GetString());
    struct ColumnInfo {
        CString title;
        long width;
        long dataType;
        long columnType;
        const CStringArray* list;
    };
    // The number column gets 2/15 of the width, the next three 3/15 each, and the last one what is
    // left minus 2, which also absorbs the rounding. A width of 452 gives 60, three times 90, and
    // 120.
    const long share = width * 3 / 15;
    const ColumnInfo columns[] = {
        {vardo::LoadText(IDS_VARDO_NUMBER), width * 2 / 15, DataType_BStr, ColumnType_Readonly | ColumnType_Fixedwidth,
         nullptr},
        {vardo::LoadText(IDS_VARDO_FUNCTION), share, DataType_StrictOption, ColumnType_Required, &m_functionTexts},
        {vardo::LoadText(IDS_VARDO_TYPE), share, DataType_StrictOption, ColumnType_Required, &m_typeTexts},
        {valueTitle, share, DataType_R8, ColumnType_Button | ColumnType_Required, nullptr},
        {vardo::LoadText(IDS_VARDO_OPERATOR), width - width * 2 / 15 - 3 * share - 2, DataType_StrictOption,
         ColumnType_Required, &m_operatorTexts},
    };
    for (long position = 0; position < static_cast<long>(std::size(columns)); ++position) {
        const ColumnInfo& info = columns[position];
        CTroviListXColumn column(
            m_troviList.InsertColumn(info.title, position, info.width, info.dataType, info.columnType));
        if (!column.IsValid()) {
            LogEditorFailure("InitListCtrl", "Failed to create column");
            return false;
        }
        if (info.list != nullptr)
            column.SetComboList(*info.list);
    }
    return true;
}

// Relies on the order of vardo::CalcOperandKinds: text 0 is the value, text 1 the reference. The
// comparison ignores case, and a text can be neither of the two, which callers have to allow for.
bool CVARDOCalcConfigDlg::IsReference(const CString& typeText) const {
    return typeText.CompareNoCase(m_typeTexts.GetAt(1)) == 0;
}

bool CVARDOCalcConfigDlg::IsValue(const CString& typeText) const {
    return typeText.CompareNoCase(m_typeTexts.GetAt(0)) == 0;
}

// InitValuesConfig uses m_pCalcInstruction, so it depends on InitValues having succeeded.
BOOL CVARDOCalcConfigDlg::UpdateEditField() {
    return vardo::Guarded("CVARDOCalcConfigDlg::UpdateEditField", FALSE, [&] {
        if (!LoadValueList([&] { return InitValues(); }, [&] { return InitValuesConfig(); }))
            return FALSE;
        return TRUE;
    });
}

bool CVARDOCalcConfigDlg::InitValues() {
    if (!CheckEntry() || !TakeProgramCollection())
        return false;
    m_pCalcInstruction = EntryInstruction<CVARDOCalculatorInstruction>("Invalid calculator instruction");
    if (m_pCalcInstruction == nullptr)
        return false;
    // The instruction's line properties are brought up to date before InitValuesConfig clones
    // them, as the copies would otherwise start from old ones.
    if (!m_pCalcInstruction->UpdateAllValueConfigProperties()) {
        LogEditorFailure("InitValues", "Failed to update all instruction properties");
        return false;
    }
    return true;
}

// Starts by deleting the copies of an earlier load. An instruction without lines gets one default
// line, so that the user has a row to edit.
bool CVARDOCalcConfigDlg::InitValuesConfig() {
    RemoveAllValuesConfig();
    const int count = m_pCalcInstruction->GetCountValueConfigs();
    if (count == 0)
        return AddNewLine();
    // Line indexes are texts that count from 1, so the loop runs from 1 up to and including the
    // count. An index without a line is skipped.
    for (long index = 1; index <= count; ++index) {
        CVARDOCalcValueConfig* line = m_pCalcInstruction->getValueConfigWithIndex(vardo::DecimalText(index));
        if (line == nullptr)
            continue;
        CVARDOCalcValueConfig* copy = m_pView->GetCloneCalcValueConfig(line);
        if (copy == nullptr)
            return false;
        // The map takes ownership before the row is added; if AddEntry fails, the copy is still
        // freed with the others.
        m_configs.SetAt(copy->GetId(), copy);
        if (!AddEntry(copy))
            return false;
    }
    return true;
}

// The data type belongs to the whole column, although values and references are mixed in it. It
// therefore has to be switched to fit a row before that row's cell is written or edited. With
// `editing` the column type changes too: a reference gets the button for choosing a data point, a
// value does not.
void CVARDOCalcConfigDlg::SetValueColumnType(CTroviListXColumn& column, const CString& typeText, bool editing) {
    if (IsValue(typeText)) {
        column.SetDecimalPlace(kCalcValuePlaces);
        column.SetDataType(DataType_R8);
        if (editing)
            column.SetColumnType(ColumnType_Required);
    } else if (IsReference(typeText)) {
        column.SetDataType(DataType_I4);
        if (editing)
            column.SetColumnType(ColumnType_Button | ColumnType_Required);
    } else if (editing) {
        column.SetColumnType(0);
    }
}

// Shows a line that is already in m_configs; the caller has to put it there first, because the row
// keeps nothing but its ID and later events look the line up by it.
bool CVARDOCalcConfigDlg::AddEntry(CVARDOCalcValueConfig* config) {
    if (config == nullptr) {
        LogEditorFailure("AddEntry", "Invalid config data");
        return false;
    }
    const CString typeText = m_pApp->GetCalcStringTypeFromDefType(config->GetType());
    const CString functionText = CVARDOCalculatorInstruction::GetFunctionDisplayText(config->GetFunction());
    const CString operatorText = CVARDOCalculatorInstruction::GetOperatorDisplayText(config->GetOperator());
    CTroviListXRow row = CTroviListXRow::AppendTo(m_troviList);
    if (!row.IsValid()) {
        LogEditorFailure("AddEntry", "Failed to create item");
        return false;
    }
    CTroviListXColumn column(m_troviList.GetColumn(kValueColumn));
    if (!column.IsValid()) {
        LogEditorFailure("AddEntry", "Failed to get value column");
        return false;
    }
    row.SetRowId(config->GetId());
    row.SetValue(kNumberColumn, CComVariant(static_cast<LPCSTR>(config->GetIndex())));
    row.SetValue(kFunctionColumn, CComVariant(static_cast<LPCSTR>(functionText)));
    row.SetValue(kTypeColumn, CComVariant(static_cast<LPCSTR>(typeText)));
    SetValueColumnType(column, typeText, false);
    // The stored text is parsed by type: "17" becomes the integer 17 for a reference, and
    // "2.500000" the number 2.5 otherwise. This is the reverse of CalcOperandText.
    if (IsReference(typeText))
        row.SetValue(kValueColumn, CComVariant(static_cast<int>(std::strtol(config->GetValue(), nullptr, 10))));
    else
        row.SetValue(kValueColumn, CComVariant(std::strtod(config->GetValue(), nullptr)));
    row.SetValue(kOperatorColumn, CComVariant(static_cast<LPCSTR>(operatorText)));
    return true;
}

// Numbers rows and lines together, starting at 1: the row at position 0 gives its line the index
// "1". Has to run after each change of the row order, as the index is what carries the order into
// the instruction.
bool CVARDOCalcConfigDlg::ReNum() {
    return CVARDOValueListGrid::NumberRows(
        m_troviList, kNumberColumn, Where("ReNum"),
        [&](long, const CString& id) { return GetValueConfigWithId(id); },
        [](long position, CTroviListXRow&, CVARDOCalcValueConfig& config) {
            config.SetIndex(vardo::DecimalText(position + 1));
        });
}

// Adds a line with the value 0 and with no function or operator. False means either that the grid
// is full, which the user has been told, or that the row could not be made.
bool CVARDOCalcConfigDlg::AddNewLine() {
    if (m_troviList.GetRowCount() >= kMaxRows) {
        CVARDOValueListGrid::Tell(this, IDS_VARDO_NO_ROOM);
        return false;
    }
    auto* config = new CVARDOCalcValueConfig;
    // The row does not exist yet, so its number is the present row count plus 1.
    config->SetIndex(vardo::DecimalText(m_troviList.GetRowCount() + 1));
    config->SetType("DEF_VALUE");
    config->SetValue("0.000000");
    config->SetFunction("DEF_EMPTY");
    config->SetOperator("DEF_EMPTY");
    m_configs.SetAt(config->GetId(), config);
    return AddEntry(config);
}

void CVARDOCalcConfigDlg::OnNewEntry(LONG, BOOL* result) {
    vardo::Guarded("CVARDOCalcConfigDlg::OnNewEntry", [&] {
        // Taken before AddNewLine, which may itself fill the last free place. A full grid still
        // reports TRUE, as the user has already seen the message; FALSE remains for a row that
        // could not be created.
        const bool full = m_troviList.GetRowCount() >= kMaxRows;
        *result = (AddNewLine() || full) ? TRUE : FALSE;
    });
}

// Logs under the caller's name if there is no such row and returns the invalid wrapper, so callers
// still have to check IsValid.
CTroviListXRow CVARDOCalcConfigDlg::RowAt(LONG position, const char* where) {
    CTroviListXRow row(m_troviList.GetRow(position));
    if (!row.IsValid())
        LogEditorFailure(where, "Failed to get row");
    return row;
}

CTroviListXColumn CVARDOCalcConfigDlg::ColumnAt(LONG position, const char* where) {
    CTroviListXColumn column(m_troviList.GetColumn(position));
    if (!column.IsValid())
        LogEditorFailure(where, "Failed to get column");
    return column;
}

// Deletes the line and the row itself once the user has agreed. The line goes first: if it cannot
// be found, the row stays, and the grid shows no fewer rows than before.
void CVARDOCalcConfigDlg::OnEntryDelete(LONG rowPosition, BOOL* result) {
    vardo::Guarded("CVARDOCalcConfigDlg::OnEntryDelete", [&] {
        CTroviListXRow row = RowAt(rowPosition, "OnEntryDelete");
        if (!row.IsValid())
            return;
        if (CVARDOValueListGrid::DeleteDeclined(this, result))
            return;
        // The ID has to be read before DeleteRow, since it is the only link to the line in
        // m_configs.
        const CString id = row.GetRowId();
        if (id.IsEmpty()) {
            LogEditorFailure("OnEntryDelete", "Empty row ID");
            return;
        }
        if (!RemoveValuesConfigWithId(id)) {
            LogEditorFailure("OnEntryDelete", "failed to remove config with ID: " + id);
            return;
        }
        m_troviList.DeleteRow(rowPosition);
        ReNum();
        *result = TRUE;
    });
}

// Moving a row changes nothing in m_configs but the indexes, which are given out again from the
// new positions.
void CVARDOCalcConfigDlg::OnEntryUpEnd(LONG, BOOL*) {
    vardo::Guarded("CVARDOCalcConfigDlg::OnEntryUpEnd", [&] { ReNum(); });
}

void CVARDOCalcConfigDlg::OnEntryDownEnd(LONG, BOOL*) {
    vardo::Guarded("CVARDOCalcConfigDlg::OnEntryDownEnd", [&] { ReNum(); });
}

void CVARDOCalcConfigDlg::OnRowInserted(LONG, BOOL*) {
    vardo::Guarded("CVARDOCalcConfigDlg::OnRowInserted", [&] {
        if (m_troviList.GetRowCount() < kMaxRows)
            ReNum();
    });
}

// Runs before the grid copies the row and switches the shared value column to the source row's
// type. An earlier edit of another row may have left it on the other one.
void CVARDOCalcConfigDlg::OnEntryCopy(LONG rowPosition, BOOL*) {
    vardo::Guarded("CVARDOCalcConfigDlg::OnEntryCopy", [&] {
        CTroviListXRow row(m_troviList.GetRow(rowPosition));
        CTroviListXColumn column(m_troviList.GetColumn(kValueColumn));
        if (!row.IsValid() || !column.IsValid()) {
            LogEditorFailure("OnEntryCopyEnd", "Failed to get row or/and column");
            return;
        }
        const CString typeText = row.GetValue(kTypeColumn);
        if (IsValue(typeText))
            column.SetDataType(DataType_R8);
        else if (IsReference(typeText))
            column.SetDataType(DataType_I4);
    });
}

// A copy beyond the last line that fits is taken out of the grid again, so that every row stays
// a line of the instruction.
void CVARDOCalcConfigDlg::OnEntryCopyEnd(LONG rowPosition, BOOL* result) {
    vardo::Guarded("CVARDOCalcConfigDlg::OnEntryCopyEnd", [&] {
        // The copied row is already in the grid and in the count, so exactly kMaxRows rows are
        // still allowed.
        if (m_troviList.GetRowCount() > kMaxRows) {
            m_troviList.DeleteRow(rowPosition);
            CVARDOValueListGrid::Tell(this, IDS_VARDO_NO_ROOM);
            *result = TRUE;
            return;
        }
        CTroviListXRow row = RowAt(rowPosition, "OnEntryCopyEnd");
        if (!row.IsValid())
            return;
        const CString typeText = row.GetValue(kTypeColumn);
        // The copy gets a line of its own, rebuilt from the cells: the display texts are
        // translated back into the stored codes, and the operand is formatted by its type.
        auto* config = new CVARDOCalcValueConfig;
        config->SetIndex(row.GetValue(kNumberColumn));
        config->SetType(m_pApp->GetCalcDefTypeFromStringType(typeText));
        config->SetValue(CalcOperandText(row.GetCell(kValueColumn), IsReference(typeText)));
        config->SetFunction(m_pApp->GetCalcDefFunctionFromStringFunction(row.GetValue(kFunctionColumn)));
        config->SetOperator(m_pApp->GetCalcDefOperatorFromStringOperator(row.GetValue(kOperatorColumn)));
        // Ties the row to its new line, so that later edits and deletions reach the copy and not
        // the line it was made from. The index taken from the number cell is provisional; ReNum
        // sets the final one.
        row.SetRowId(config->GetId());
        m_configs.SetAt(config->GetId(), config);
        ReNum();
    });
}

void CVARDOCalcConfigDlg::OnItemEditBegin(LONG rowPosition, LONG columnPosition, const VARIANT*, BOOL*) {
    vardo::Guarded("CVARDOCalcConfigDlg::OnItemEditBegin", [&] {
        CTroviListXRow row = RowAt(rowPosition, "OnItemEditBegin");
        if (!row.IsValid())
            return;
        CTroviListXColumn column = ColumnAt(columnPosition, "OnItemEditBegin");
        if (!column.IsValid())
            return;
        // Prepares the value cell for the row's own type just before editing, including whether it
        // has a button. Other columns have a fixed type.
        if (columnPosition == kValueColumn)
            SetValueColumnType(column, row.GetValue(kTypeColumn), true);
    });
}

// Carries a finished edit from the grid into the row's line in m_configs. Function, type and
// operator arrive as display texts and are stored as codes; the operand is stored as formatted
// text.
void CVARDOCalcConfigDlg::OnItemEditEnd(LONG rowPosition, LONG columnPosition, const VARIANT* value, BOOL*) {
    vardo::Guarded("CVARDOCalcConfigDlg::OnItemEditEnd", [&] {
        CTroviListXRow row(m_troviList.GetRow(rowPosition));
        const CString id = CVARDOValueListGrid::RowId(row, Where("OnItemEditEnd"));
        if (id.IsEmpty())
            return;
        CVARDOCalcValueConfig* config = GetValueConfigWithId(id);
        if (config == nullptr) {
            LogEditorFailure("OnItemEditEnd", "Failed to get config wit ID: " + id);
            return;
        }
        CComVariant text;
        // The operand is left out of this conversion, because CalcOperandText converts the
        // original VARIANT to a number itself.
        if (columnPosition != kValueColumn && FAILED(VariantChangeType(&text, value, 0, VT_BSTR)))
            return;
        const CString chosen = columnPosition != kValueColumn ? CString(com::Cp1252FromBstr(text.bstrVal).c_str())
                                                              : CString();
        switch (columnPosition) {
        case kFunctionColumn:
            config->SetFunction(m_pApp->GetCalcDefFunctionFromStringFunction(chosen));
            break;
        case kTypeColumn: {
            config->SetType(m_pApp->GetCalcDefTypeFromStringType(chosen));
            CTroviListXColumn column = ColumnAt(kValueColumn, "OnItemEditEnd");
            if (!column.IsValid())
                return;
            SetValueColumnType(column, chosen, false);
            // Writes the cell's content back after the column has changed, so that it is shown
            // under the new data type.
            row.SetValue(kValueColumn, row.GetCell(kValueColumn));
            break;
        }
        case kValueColumn: {
            const CString typeText = row.GetValue(kTypeColumn);
            // Without a known type the operand cannot be interpreted, and the line gets an empty
            // value.
            config->SetValue(IsValue(typeText) || IsReference(typeText)
                                 ? CalcOperandText(*value, IsReference(typeText))
                                 : CString());
            break;
        }
        case kOperatorColumn:
            config->SetOperator(m_pApp->GetCalcDefOperatorFromStringOperator(chosen));
            break;
        default:
            break;
        }
    });
}

// Only a reference has a data point to choose, so the button is prevented in the other rows.
void CVARDOCalcConfigDlg::OnPreventButton(LONG rowPosition, LONG, BOOL* result) {
    vardo::Guarded("CVARDOCalcConfigDlg::OnPreventButton", [&] {
        CTroviListXRow row = RowAt(rowPosition, "OnPreventButton");
        if (!row.IsValid())
            return;
        *result = IsReference(row.GetValue(kTypeColumn)) ? FALSE : TRUE;
    });
}

// Offers the data point chooser for a reference, preset with the ID now in the cell. A cancelled
// choice leaves row and line as they were.
void CVARDOCalcConfigDlg::OnButtonPressed(LONG rowPosition, LONG, BOOL* result) {
    vardo::Guarded("CVARDOCalcConfigDlg::OnButtonPressed", [&] {
        CTroviListXRow row = RowAt(rowPosition, "OnButtonPressed");
        if (!row.IsValid())
            return;
        *result = TRUE;
        if (!IsReference(row.GetValue(kTypeColumn)))
            return;
        CString id = CalcOperandText(row.GetCell(kValueColumn), true);
        CString name;
        if (!ChooseDataPoint(id, name))
            return;
        CTroviListXColumn column = ColumnAt(kValueColumn, "OnButtonPressed");
        if (!column.IsValid())
            return;
        column.SetDataType(DataType_I4);
        // The cell and the line are updated separately: the grid shows the number, while
        // SetValueForItem stores the text that goes into the instruction.
        row.SetValue(kValueColumn, CComVariant(static_cast<int>(std::strtol(id, nullptr, 10))));
        SetValueForItem(id, row.GetRowId());
    });
}

// Stores the trimmed operand in the line belonging to `rowId`. An empty value, an empty ID or an
// unknown line is logged and changes nothing.
bool CVARDOCalcConfigDlg::SetValueForItem(const CString& value, const CString& rowId) {
    CString trimmed = value;
    trimmed.Trim();
    if (trimmed.IsEmpty()) {
        LogEditorFailure("SetValueForItem", "Empty value");
        return false;
    }
    if (rowId.IsEmpty()) {
        LogEditorFailure("SetValueForItem", "Empty row id");
        return false;
    }
    CVARDOCalcValueConfig* config = GetValueConfigWithId(rowId);
    if (config == nullptr) {
        LogEditorFailure("SetValueForItem", "Failed to get value config item with Id: " + rowId);
        return false;
    }
    config->SetValue(trimmed);
    return true;
}

// Walks the map instead of using its key lookup, because IDs are compared without regard to case.
// Null if no line has the ID.
CVARDOCalcValueConfig* CVARDOCalcConfigDlg::GetValueConfigWithId(const CString& id) const {
    CString key;
    return FindCalcLine(m_configs, key, [&](const CString& lineId, const CVARDOCalcValueConfig*) {
        return lineId.CompareNoCase(id) == 0;
    });
}

// The index counts from 1 and is stored as text, so it is compared as a number. An index outside
// the present lines gives null.
CVARDOCalcValueConfig* CVARDOCalcConfigDlg::GetValueConfigWithIndex(long index) const {
    CString key;
    return FindCalcLine(m_configs, key, [&](const CString&, const CVARDOCalcValueConfig* line) {
        return line != nullptr && std::atol(line->GetIndex()) == index;
    });
}

bool CVARDOCalcConfigDlg::RemoveValuesConfigWithId(const CString& id) {
    CString key;
    CVARDOCalcValueConfig* line = FindCalcLine(m_configs, key, [&](const CString& lineId, const CVARDOCalcValueConfig*) {
        return lineId.CompareNoCase(id) == 0;
    });
    if (key.IsEmpty())
        return false;
    delete line;
    // Removes by the key as stored, not by `id`, which may differ from it in case.
    m_configs.RemoveKey(key);
    return true;
}

bool CVARDOCalcConfigDlg::RemoveAllValuesConfig() {
    // GetNextAssoc has already moved on when the line is deleted, and the map holds only pointers,
    // so deleting during the walk is possible. RemoveAll then drops the dangling pointers, which
    // makes a second call harmless.
    for (POSITION position = m_configs.GetStartPosition(); position != nullptr;) {
        CString key;
        CVARDOCalcValueConfig* config = nullptr;
        m_configs.GetNextAssoc(position, key, config);
        delete config;
    }
    m_configs.RemoveAll();
    return true;
}

BOOL CVARDOCalcConfigDlg::ReadEditField() {
    return vardo::Guarded("CVARDOCalcConfigDlg::ReadEditField", FALSE, [&] {
        if (SetValuesConfig())
            return TRUE;
        LogEditorFailure("ReadEditField", "Failed to set values config");
        return FALSE;
    });
}

// Gives the instruction clones and not the lines themselves, because m_configs keeps its own until
// OnDestroy deletes them. The map's order does not matter: each line carries its index, and
// InitValuesConfig fetches the lines by it.
bool CVARDOCalcConfigDlg::SetValuesConfig() {
    if (m_configs.IsEmpty() || m_pCalcInstruction == nullptr)
        return true;
    m_pCalcInstruction->RemoveAllValueConfigs();
    for (POSITION position = m_configs.GetStartPosition(); position != nullptr;) {
        CString key;
        CVARDOCalcValueConfig* config = nullptr;
        m_configs.GetNextAssoc(position, key, config);
        CVARDOCalcValueConfig* copy = config != nullptr ? m_pView->GetCloneCalcValueConfig(config) : nullptr;
        if (copy == nullptr || !m_pCalcInstruction->AddValueConfig(copy)) {
            // A clone the instruction did not accept still belongs to this method; after a
            // successful AddValueConfig it must not be deleted here.
            delete copy;
            LogEditorFailure("SetValuesConfig", "Failed to get entry from map");
            return false;
        }
    }
    return true;
}

// The last line must not have an operator, since no operand follows it. The indexes run from 1 to
// the number of lines, so with 3 lines the one with index 3 is checked. The notice names the
// operator field and that line number.
BOOL CVARDOCalcConfigDlg::TestProperty() {
    return vardo::Guarded("CVARDOCalcConfigDlg::TestProperty", FALSE, [&] {
        const long count = static_cast<long>(m_configs.GetCount());
        const CVARDOCalcValueConfig* last = GetValueConfigWithIndex(count);
        if (count == 0 || last == nullptr || last->GetOperator() == "DEF_EMPTY")
            return TRUE;
        CString prompt;
        prompt.Format(vardo::LoadText(IDS_VARDO_INVALID_FIELD_INPUT), vardo::LoadText(IDS_VARDO_OPERATOR).GetString(),
                      vardo::DecimalText(count).GetString());
        IVARDOProgramView::ShowNotice(prompt, this);
        return FALSE;
    });
}

// The values go into the instruction before the sheet's OK is pressed, so that the sheet finds
// them there.
void CVARDOCalcConfigDlg::OnOK() {
    ReadEditField();
    PressSheetOK();
}

// Frees the copies and the text lists while the window is going away, and passes the message to
// the base class last.
void CVARDOCalcConfigDlg::OnDestroy() {
    m_functionTexts.RemoveAll();
    m_functionCodes.RemoveAll();
    m_operatorTexts.RemoveAll();
    m_operatorCodes.RemoveAll();
    m_typeTexts.RemoveAll();
    if (!RemoveAllValuesConfig())
        LogEditorFailure("OnDestroy", "Failed to remove all configs");
    CVARDOInstructionEditorDlg::OnDestroy();
}
