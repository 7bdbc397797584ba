/*
 * Searches the view's programs for entries by name, type, ID and address, or for the commands
 * connected with one ID by reference, and lists the hits. Initialize must succeed before the list
 * is set up, since it fetches the programs and the type names. The criteria handlers enable and
 * clear controls that depend on each other, while OnCommandFind rereads them all and takes one of
 * two paths: m_mapFoundEntries, sorted into m_sheetOrder, or m_mapReferencedCommands. Names
 * searched for are collected in m_arrFindEntries and saved to the profile on closing.
 */
#include "app/ui/dialogs/programs/CVARDOCommandFindDlg.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "afxwin/window/WaitCursor.h"
#include "app/ui/framework/IVARDOApplication.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "app/core/Guard.h"
#include "app/core/NYXVardoGlobalData.h"
#include "app/core/Vocabulary.h"
#include "app/programs/CVARDOWorkTableCollection.h"
#include "app/programs/CVARDOWorkTableEntry.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/programs/CVARDOEntryListLayout.h"

#include <algorithm>
#include <tuple>
#include <vector>

namespace {

// The second number is a column's share of the width: 2 + 2 + 5 + 4 + 5 + 5 + 3 = 26, the total
// given in kFindListColumns. A new column changes the count and this total, and
// kFindPropertiesColumn too if it is inserted before the properties.
constexpr CVARDOEntryListLayout::Column kFindColumns[] = {
    {IDS_VARDO_NUMBER, 2}, {IDS_VARDO_COLUMN_ID, 2},     {IDS_VARDO_COLUMN_NAME, 5}, {IDS_VARDO_PROPERTIES, 4},
    {IDS_VARDO_TYPE, 5},   {IDS_VARDO_PROGRAM_SHEET, 5}, {IDS_VARDO_COLUMN_UNIT, 3}};
constexpr int kFindColumnCount = 7;
// Of 26 shares; the width loses nothing when they are inserted and one pixel when sized again.
constexpr CVARDOEntryListDlg::ListColumns kFindListColumns = {kFindColumns, kFindColumnCount, 26, 0, 1};
// Counted from 0 in kFindColumns; a click in this column opens the entry's property sheet.
constexpr int kFindPropertiesColumn = 3;
constexpr char kFindSettings[] = "Settings";
// Stands for "no type filter": the constructor and OnCheckAll set it, and
// FillListCtrlWithReferences lets every type pass when it sees it.
constexpr char kFindAnyType[] = "DEF_UNDEFINED";
constexpr char kFindRemoveCaption[] = "X";
// The sheet's grid: 16 programs of 13 rows by 8 columns.
constexpr int kFindPrograms = 16;
constexpr int kFindRows = 13;
constexpr int kFindColumnsPerRow = 8;

// Keys count from 1 while the array counts from 0: index 0 gives "FindEntry1".
CString FindEntryKey(int index) {
    CString key;
    key.Format("FindEntry%i", index + 1);
    return key;
}

// Accepts z from 0 to 15, y from 0 to 12 and x from 0 to 7. An entry at z 16 is therefore not
// listed by SortFoundEntries, even if the search found it.
bool InSheet(const CVARDOWorkTableEntry& entry) {
    return entry.GetZPosition() >= 0 && entry.GetZPosition() < kFindPrograms && entry.GetYPosition() >= 0 &&
           entry.GetYPosition() < kFindRows && entry.GetXPosition() >= 0 && entry.GetXPosition() < kFindColumnsPerRow;
}

// The list paints once after a fill instead of after every cell written.
class FindListQuiet {
public:
    explicit FindListQuiet(CWnd& list) : m_list(list) { m_list.SetRedraw(FALSE); }
    // Turning redraw on again does not repaint what changed meanwhile, hence the Invalidate. Being
    // a destructor, this also runs when a fill ends with an exception, so the list cannot stay
    // frozen.
    ~FindListQuiet() {
        m_list.SetRedraw(TRUE);
        m_list.Invalidate();
    }
    // Not copyable, because a copy's destructor would turn redraw on while the fill is still
    // running.
    FindListQuiet(const FindListQuiet&) = delete;
    FindListQuiet& operator=(const FindListQuiet&) = delete;

private:
    CWnd& m_list;
};

} // namespace

BEGIN_MESSAGE_MAP(CVARDOCommandFindDlg, CVARDOEntryListDlg)
ON_WM_CREATE()
ON_WM_CLOSE()
ON_WM_DESTROY()
ON_CBN_SELCHANGE(IDC_VARDO_FIND_TYPE, OnEditchangeComboInputType)
ON_BN_CLICKED(IDC_VARDO_FIND_NAME, OnButtonRemove)
ON_CBN_SELCHANGE(IDC_VARDO_FIND_NAME, OnSelChangeComboInputName)
ON_CBN_EDITCHANGE(IDC_VARDO_FIND_NAME, OnEditChangeComboInputName)
ON_BN_CLICKED(IDC_VARDO_FIND_MATCH_CASE, OnCheckMatchCase)
ON_BN_CLICKED(IDC_VARDO_FIND_WHOLE_WORDS, OnCheckWholeWords)
ON_BN_CLICKED(IDC_VARDO_FIND_TYPE_ON, OnCheckAll)
ON_BN_CLICKED(IDC_VARDO_FIND_ID_ON, OnCheckId)
ON_EN_CHANGE(IDC_VARDO_FIND_ID, OnChangeEditId)
ON_BN_CLICKED(IDC_VARDO_FIND_REFERENCED, OnCheckReferenced)
ON_BN_CLICKED(IDC_VARDO_FIND_ADDRESS_ON, OnCheckAddress)
ON_EN_CHANGE(IDC_VARDO_FIND_ADDRESS, OnChangeEditAddress)
ON_BN_CLICKED(IDC_VARDO_FIND_SEARCH, OnCommandFind)
ON_BN_CLICKED(IDC_VARDO_FIND_EMPTY, OnEmptyList)
ON_NOTIFY(ACN_BUTTONCLICKED, IDC_VARDO_FIND_LIST, OnItemRead)
END_MESSAGE_MAP()

CVARDOCommandFindDlg::CVARDOCommandFindDlg(CWnd* pParent)
    : CVARDOEntryListDlg(IDD, pParent), m_strTypeName(kFindAnyType) {}

// Binds the template's controls to their members, which must have happened before Initialize uses
// them. The result list is not among them; it is set up from OnCreate.
void CVARDOCommandFindDlg::DoDataExchange(CDataExchange* pDX) {
    CVARDOEntryListDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_VARDO_FIND_LIST_PLACE, m_listPlace);
    DDX_Control(pDX, IDC_VARDO_FIND_TYPE_PICTURE, m_typePicture);
    DDX_Control(pDX, IDC_VARDO_FIND_TYPE, m_typeList);
    DDX_Control(pDX, IDC_VARDO_FIND_ID, m_idEdit);
    DDX_Control(pDX, IDC_VARDO_FIND_ADDRESS, m_addressEdit);
    DDX_Control(pDX, IDC_VARDO_FIND_ID_ON, m_idCheck);
    DDX_Control(pDX, IDC_VARDO_FIND_ADDRESS_ON, m_addressCheck);
    DDX_Control(pDX, IDC_VARDO_FIND_MATCH_CASE, m_matchCaseCheck);
    DDX_Control(pDX, IDC_VARDO_FIND_WHOLE_WORDS, m_wholeWordsCheck);
    DDX_Control(pDX, IDC_VARDO_FIND_TYPE_ON, m_typeCheck);
    DDX_Control(pDX, IDC_VARDO_FIND_REFERENCED, m_referencedCheck);
    DDX_Control(pDX, IDC_VARDO_FIND_EMPTY, m_emptyButton);
    DDX_Control(pDX, IDC_VARDO_FIND_SEARCH, m_searchButton);
    DDX_Control(pDX, IDC_VARDO_FIND_NAME, m_name);
}

int CVARDOCommandFindDlg::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    return CreateBorderedList("CVARDOCommandFindDlg", lpCreateStruct, IDC_VARDO_FIND_LIST);
}

BOOL CVARDOCommandFindDlg::OnInitDialog() {
    return vardo::Guarded("CVARDOCommandFindDlg::OnInitDialog", FALSE, [&]() -> BOOL {
        // The base call runs the data exchange, so Initialize after it can work on bound controls.
        CVARDOEntryListDlg::OnInitDialog();
        if (!Initialize()) {
            vardo::LogFailure("CVARDOCommandFindDlg::OnInitDialog - Failed to initialise dialog");
            return FALSE;
        }
        // Without a list window the dialog still opens with its criteria; only placing and setting
        // up the list are skipped.
        if (m_list.GetSafeHwnd() != nullptr) {
            CVARDOEntryListLayout::Place(*this, m_listPlace, m_list, kFindPropertiesColumn);
            if (!SetUpList("CVARDOCommandFindDlg", nullptr))
                return FALSE;
        }
        // On resizing, the list stretches with both corners and the criteria frame only in width,
        // while the buttons keep their distance to the bottom edge.
        AddAnchor(IDOK, AnchorBottomRight);
        AddAnchor(IDC_VARDO_FIND_EMPTY, AnchorBottomRight);
        AddAnchor(IDC_VARDO_FIND_SEARCH, AnchorBottomLeft);
        AddAnchor(IDC_VARDO_FIND_LIST, AnchorTopLeft, AnchorBottomRight);
        AddAnchor(IDC_VARDO_FIND_CRITERIA, AnchorTopLeft, AnchorTopRight);
        GrowInHeightOnly();
        EnableSaveRestore("VARDOCommandFindDlg");
        return TRUE;
    });
}

// Each step that fails is logged and ends the initialisation, because later handlers use
// m_pPrograms and the type arrays without asking again whether they were loaded.
bool CVARDOCommandFindDlg::Initialize() {
    m_pPrograms = m_pView != nullptr ? m_pView->GetWorkTableCollection() : nullptr;
    if (m_pPrograms == nullptr) {
        vardo::LogFailure("CVARDOCommandFindDlg::Initialize - Invalid program collection");
        return false;
    }
    if (!GetProfileFindEntries()) {
        vardo::LogFailure("CVARDOCommandFindDlg::Initialize - Failed to get all last find entries");
        return false;
    }
    if (m_pApp == nullptr || !m_pApp->GetAllCommmandTypesAsCStringArray(m_arrTypeNames)) {
        vardo::LogFailure("CVARDOCommandFindDlg::Initialize - Failed to get all command types");
        return false;
    }
    // The two arrays run in parallel: the first holds the names shown in the list, the second the
    // DEF_ names used for searching. OnEditchangeComboInputType takes an index from the one and
    // applies it to the other.
    if (!m_pApp->GetAllDefCommmandTypesAsCStringArray(m_arrDefTypeNames)) {
        vardo::LogFailure("CVARDOCommandFindDlg::Initialize - Failed to get all def command types");
        return false;
    }
    m_name.SetType(MCT_COMBO);
    m_name.SetAttributes(MCA_NOLABEL | MCA_BROWSE | MCA_COMBOBUTTON);
    if (!UpdateFindEntries()) {
        vardo::LogFailure("CVARDOCommandFindDlg::Initialize - Failed to update all find entries");
        return false;
    }
    m_typeCheck.SetCheck(m_nType);
    m_idCheck.SetCheck(0);
    m_addressCheck.SetCheck(0);
    for (CButton* box : {&m_matchCaseCheck, &m_wholeWordsCheck, &m_referencedCheck})
        SetChecked(*box, FALSE, 0);
    m_idEdit.EnableWindow(FALSE);
    m_addressEdit.EnableWindow(FALSE);
    // SetCheck sends no click notification, so the handler is called directly to fill the type
    // list and show the picture that fit m_nType.
    OnCheckAll();
    return true;
}

bool CVARDOCommandFindDlg::InitListCtrl() {
    return InsertListColumns("CVARDOCommandFindDlg::InitListCtrl", kFindListColumns);
}

bool CVARDOCommandFindDlg::ResizeListCtrl() {
    return ResizeListColumns("CVARDOCommandFindDlg::ResizeListCtrl", kFindListColumns);
}

bool CVARDOCommandFindDlg::GetProfileFindEntries() {
    return vardo::Guarded("CVARDOCommandFindDlg::GetProfileFindEntries", false, [&] {
        if (m_pApp == nullptr)
            return false;
        // Keys that are absent or empty are skipped, so the array holds only real names: an empty
        // "FindEntry1" followed by "Pump" puts "Pump" at index 0.
        for (int index = 0; index < kMaxFindEntries; ++index) {
            const CString name = m_pApp->GetProfileString(kFindSettings, FindEntryKey(index), "");
            if (!name.IsEmpty())
                m_arrFindEntries.Add(name);
        }
        return true;
    });
}

bool CVARDOCommandFindDlg::SaveProfileFindEntries() {
    return vardo::Guarded("CVARDOCommandFindDlg::SaveProfileFindEntries", false, [&] {
        if (m_pApp == nullptr)
            return false;
        // Writes as many keys as there are names; blanking keys is left to RemoveAllFindEntries.
        for (int index = 0; index < m_arrFindEntries.GetSize(); ++index)
            m_pApp->WriteProfileString(kFindSettings, FindEntryKey(index), m_arrFindEntries[index]);
        return true;
    });
}

bool CVARDOCommandFindDlg::RemoveAllFindEntries() {
    return vardo::Guarded("CVARDOCommandFindDlg::RemoveAllFindEntries", false, [&] {
        if (m_pApp == nullptr)
            return false;
        // The keys are blanked before the array is emptied, since its size tells how many there
        // are. An empty value counts as no entry when the names are loaded.
        for (int index = 0; index < m_arrFindEntries.GetSize(); ++index)
            m_pApp->WriteProfileString(kFindSettings, FindEntryKey(index), "");
        m_arrFindEntries.RemoveAll();
        return true;
    });
}

// Rebuilds the name box from the array and selects its first name, replacing whatever was typed.
// The first name is the oldest one, because RememberName appends at the end. The remove button
// gets its caption only when there is something to remove.
bool CVARDOCommandFindDlg::UpdateFindEntries() {
    return vardo::Guarded("CVARDOCommandFindDlg::UpdateFindEntries", false, [&] {
        m_name.SetButtonText(nullptr);
        m_name.ResetContent();
        m_strName.Empty();
        if (m_arrFindEntries.GetSize() == 0)
            return true;
        m_name.AddArrayItems(m_arrFindEntries);
        m_name.SetCurSel(0);
        m_strName = m_arrFindEntries[0];
        m_name.SetButtonText(kFindRemoveCaption);
        return true;
    });
}

void CVARDOCommandFindDlg::SetChecked(CButton& box, BOOL enable, int check) {
    box.EnableWindow(enable);
    box.SetCheck(check);
}

// An empty name disables and unticks both options but leaves m_nMatchCase and m_nWholeWords alone.
// If match case was ticked, erasing the name shows 0 while the member stays 1, and typing again
// brings the tick back, unless a search has reread the boxes in between.
void CVARDOCommandFindDlg::UpdateNameOptions(const CString& name) {
    const BOOL named = !name.IsEmpty();
    SetChecked(m_matchCaseCheck, named, named ? m_nMatchCase : 0);
    SetChecked(m_wholeWordsCheck, named, named ? m_nWholeWords : 0);
}

void CVARDOCommandFindDlg::OnButtonRemove() {
    vardo::Guarded("CVARDOCommandFindDlg::OnButtonRemove", [&] {
        if (!IVARDOProgramView::AskYesNo(IDS_VARDO_DELETE_ALL_ENTRIES, this))
            return;
        m_name.ResetContent();
        m_strName.Empty();
        // Takes effect in the profile at once, not only when the dialog closes.
        RemoveAllFindEntries();
        m_name.SetButtonText(nullptr);
    });
}

void CVARDOCommandFindDlg::OnSelChangeComboInputName() {
    vardo::Guarded("CVARDOCommandFindDlg::OnSelChangeComboInputName", [&] {
        const int index = m_name.GetCurSel();
        // The index is applied to the array, so the box must list the names in array order; no
        // selection leaves the name as it was.
        if (index < 0 || index >= m_arrFindEntries.GetSize())
            return;
        m_strName = m_arrFindEntries[index];
        UpdateNameOptions(m_strName);
    });
}

void CVARDOCommandFindDlg::OnEditChangeComboInputName() {
    vardo::Guarded("CVARDOCommandFindDlg::OnEditChangeComboInputName", [&] {
        m_strName = m_name.GetValueText();
        // The text is written back only when it was cut, so ordinary typing is not disturbed.
        if (m_strName.GetLength() > kMaxNameLength) {
            m_strName = m_strName.Left(kMaxNameLength);
            m_name.SetValueText(m_strName);
        }
        UpdateNameOptions(m_strName);
    });
}

void CVARDOCommandFindDlg::OnCheckMatchCase() {
    m_nMatchCase = m_matchCaseCheck.GetCheck();
}

void CVARDOCommandFindDlg::OnCheckWholeWords() {
    m_nWholeWords = m_wholeWordsCheck.GetCheck();
}

// Handles the type filter's check box. Switched off, the type list is emptied and disabled and the
// type falls back to DEF_UNDEFINED; switched on, the list is refilled and its first type chosen.
void CVARDOCommandFindDlg::OnCheckAll() {
    vardo::Guarded("CVARDOCommandFindDlg::OnCheckAll", [&] {
        m_nType = m_typeCheck.GetCheck();
        m_typeList.EnableWindow(m_nType != 0);
        m_typeList.ResetContent();
        if (m_nType == 0) {
            m_strTypeName = kFindAnyType;
            UpdateBitmapType();
            return;
        }
        for (int index = 0; index < m_arrTypeNames.GetSize(); ++index)
            m_typeList.AddString(m_arrTypeNames[index]);
        if (m_typeList.GetCount() > 0)
            m_typeList.SetCurSel(0);
        // Called by hand because SetCurSel sends no CBN_SELCHANGE; it sets m_strTypeName and the
        // picture for the first type.
        OnEditchangeComboInputType();
    });
}

void CVARDOCommandFindDlg::OnEditchangeComboInputType() {
    vardo::Guarded("CVARDOCommandFindDlg::OnEditchangeComboInputType", [&] {
        const int index = m_typeList.GetCurSel();
        // Turns the list position into the DEF_ name, which holds only while the list keeps the
        // order it was filled in. An index out of range keeps the former type.
        if (index >= 0 && index < m_arrDefTypeNames.GetSize())
            m_strTypeName = m_arrDefTypeNames[index];
        UpdateBitmapType();
    });
}

bool CVARDOCommandFindDlg::UpdateBitmapType() {
    return vardo::Guarded("CVARDOCommandFindDlg::UpdateBitmapType", false, [&] {
        // The old bitmap has to go first, because LoadBitmap attaches a new handle and the object
        // can own only one. The picture control merely borrows that handle, so m_typeBitmap must
        // keep it for as long as it is shown.
        m_typeBitmap.DeleteObject();
        const int bitmapId = NYXVardoGlobalData::GetInstance()->GetBitmapIdFromName(m_strTypeName);
        // -1 means there is no bitmap for this type name; the picture is then cleared with a null
        // handle.
        const bool shown = bitmapId != -1 && m_typeBitmap.LoadBitmap(static_cast<UINT>(bitmapId));
        m_typePicture.SetBitmap(shown ? static_cast<HBITMAP>(m_typeBitmap.GetSafeHandle()) : nullptr);
        m_typePicture.Invalidate();
        if (!shown)
            m_typeBitmap.DeleteObject();
        return shown;
    });
}

void CVARDOCommandFindDlg::OnCheckAddress() {
    vardo::Guarded("CVARDOCommandFindDlg::OnCheckAddress", [&] {
        m_nAddress = m_addressCheck.GetCheck();
        m_addressEdit.EnableWindow(m_nAddress != 0);
        if (m_nAddress != 0)
            return;
        // The search receives the address text and not the check mark, so the text must be emptied
        // for the criterion to drop out.
        m_strAddress.Empty();
        m_addressEdit.SetWindowText("");
    });
}

void CVARDOCommandFindDlg::OnChangeEditAddress() {
    m_addressEdit.GetWindowText(m_strAddress);
}

// With the ID criterion on, the ID field opens, and the reference option is offered only once an
// ID is present. With it off, the ID is cleared and the name and address criteria are enabled
// again, since a reference search may have disabled them.
void CVARDOCommandFindDlg::OnCheckId() {
    vardo::Guarded("CVARDOCommandFindDlg::OnCheckId", [&] {
        m_nId = m_idCheck.GetCheck();
        if (m_nId != 0) {
            m_idEdit.EnableWindow(TRUE);
            m_idEdit.GetWindowText(m_strId);
            m_referencedCheck.EnableWindow(!m_strId.IsEmpty());
        } else {
            m_strId.Empty();
            const CString name = m_name.GetValueText();
            m_name.SetButtonText(name.IsEmpty() ? nullptr : kFindRemoveCaption);
            UpdateNameOptions(name);
            m_name.EnableWindow(TRUE);
            m_addressCheck.EnableWindow(TRUE);
            m_idEdit.EnableWindow(FALSE);
            // A single-line edit field answers this with EN_CHANGE, so OnChangeEditId runs within
            // this call and, through OnCheckReferenced, also sets m_nReferenced back to 0.
            m_idEdit.SetWindowText("");
            m_referencedCheck.EnableWindow(FALSE);
        }
        m_referencedCheck.SetCheck(0);
    });
}

void CVARDOCommandFindDlg::OnChangeEditId() {
    vardo::Guarded("CVARDOCommandFindDlg::OnChangeEditId", [&] {
        m_idEdit.GetWindowText(m_strId);
        // Every change of the ID unticks the reference option. As SetCheck sends no click,
        // OnCheckReferenced is called next to bring the other criteria in line.
        SetChecked(m_referencedCheck, !m_strId.IsEmpty(), 0);
        OnCheckReferenced();
    });
}

void CVARDOCommandFindDlg::OnCheckReferenced() {
    vardo::Guarded("CVARDOCommandFindDlg::OnCheckReferenced", [&] {
        m_nReferenced = m_referencedCheck.GetCheck();
        // A reference search uses only the ID and the type, so name and address are disabled.
        // m_nAddress is deliberately not changed here, as the branch below uses it to restore the
        // address box.
        if (m_nReferenced != 0) {
            m_name.EnableWindow(FALSE);
            SetChecked(m_matchCaseCheck, FALSE, 0);
            SetChecked(m_wholeWordsCheck, FALSE, 0);
            SetChecked(m_addressCheck, FALSE, 0);
            m_addressEdit.EnableWindow(FALSE);
            return;
        }
        m_name.EnableWindow(TRUE);
        UpdateNameOptions(m_name.GetValueText());
        SetChecked(m_addressCheck, TRUE, m_nAddress);
        m_addressEdit.EnableWindow(m_nAddress != 0);
        if (!UpdateFindEntries())
            vardo::LogFailure("CVARDOCommandFindDlg::OnCheckReferenced - Failed to update all find entries");
    });
}

void CVARDOCommandFindDlg::OnCommandFind() {
    vardo::Guarded("CVARDOCommandFindDlg::OnCommandFind", [&] {
        // All criteria are read from the controls again, so the search matches what is on screen
        // even where a handler has changed a box without updating its member.
        m_idEdit.GetWindowText(m_strId);
        m_strName = m_name.GetValueText();
        m_addressEdit.GetWindowText(m_strAddress);
        m_nAddress = m_addressCheck.GetCheck();
        m_nMatchCase = m_matchCaseCheck.GetCheck();
        m_nWholeWords = m_wholeWordsCheck.GetCheck();
        m_nType = m_typeCheck.GetCheck();
        m_nId = m_idCheck.GetCheck();
        m_nReferenced = m_referencedCheck.GetCheck();
        // Earlier results are dropped before anything can fail or return, so a failed search
        // leaves an empty list and not old hits.
        m_mapFoundEntries.RemoveAll();
        m_mapReferencedCommands.RemoveAll();
        m_sheetOrder.clear();
        ClearList();
        // The reference search ends in this branch: an empty ID gives an empty list without a log
        // entry, the type is filtered while filling, and the name is not remembered.
        if (m_nReferenced != 0) {
            if (m_strId.IsEmpty())
                return;
            if (!m_pPrograms->GetAllReferencedCommandsForEntryWithId(m_strId, &m_mapReferencedCommands))
                vardo::LogFailure(
                    "CVARDOCommandFindDlg::OnCommandFind - Failed to find all referenced commands for entry with "
                    "table ID: " +
                    m_strId);
            else if (!FillListCtrlWithReferences(m_strTypeName))
                vardo::LogFailure(
                    "CVARDOCommandFindDlg::OnCommandFind - Failed to fill list control with referenced commands");
            return;
        }
        if (!m_pPrograms->GetAllCommandsWithProperties(m_strId, m_strName, m_strTypeName, m_strAddress, m_nMatchCase,
                                                       m_nWholeWords, &m_mapFoundEntries)) {
            vardo::LogFailure("CVARDOCommandFindDlg::OnCommandFind - Failed to find all entries");
            return;
        }
        // The name is remembered only after both search and fill have succeeded; a fill without
        // any rows counts as success.
        if (!FillListCtrl()) {
            vardo::LogFailure("CVARDOCommandFindDlg::OnCommandFind - Failed to fill list control");
            return;
        }
        if (!m_strName.IsEmpty())
            RememberName();
    });
}

// A name already among the recent ones, whatever its case, stays where it is.
void CVARDOCommandFindDlg::RememberName() {
    for (int index = 0; index < m_arrFindEntries.GetSize(); ++index)
        if (m_arrFindEntries[index].CompareNoCase(m_strName) == 0) {
            m_name.SetButtonText(kFindRemoveCaption);
            return;
        }
    // Index 0 is the oldest name, as new ones are appended. In a full list of A, B, C a search for
    // D leaves B, C, D.
    if (m_arrFindEntries.GetSize() >= kMaxFindEntries)
        m_arrFindEntries.RemoveAt(0);
    m_arrFindEntries.Add(m_strName);
    // The box is rebuilt in array order, which OnSelChangeComboInputName depends on, and then gets
    // the searched name back as its text.
    m_name.ResetContent();
    m_name.AddArrayItems(m_arrFindEntries);
    m_name.SetValueText(m_strName);
    m_name.SetButtonText(kFindRemoveCaption);
}

// The map has no useful order, so its entries are collected and sorted by their place in the
// sheet. Null entries and those outside the grid are left out. The vector only points to the
// entries and never deletes them.
void CVARDOCommandFindDlg::SortFoundEntries() {
    m_sheetOrder.clear();
    m_sheetOrder.reserve(static_cast<size_t>(m_mapFoundEntries.GetCount()));
    // GetNextAssoc moves the position on itself, so the loop has no step of its own; it becomes
    // null after the last pair.
    for (POSITION position = m_mapFoundEntries.GetStartPosition(); position != nullptr;) {
        CString tableId;
        CVARDOWorkTableEntry* entry = nullptr;
        m_mapFoundEntries.GetNextAssoc(position, tableId, entry);
        if (entry != nullptr && InSheet(*entry))
            m_sheetOrder.push_back(entry);
    }
    std::sort(m_sheetOrder.begin(), m_sheetOrder.end(),
              [](const CVARDOWorkTableEntry* a, const CVARDOWorkTableEntry* b) {
                  // Compares program first, then row, then column: (0, 2, 7) comes before (0, 3,
                  // 0), and both before (1, 0, 0).
                  return std::make_tuple(a->GetZPosition(), a->GetYPosition(), a->GetXPosition()) <
                         std::make_tuple(b->GetZPosition(), b->GetYPosition(), b->GetXPosition());
              });
}

CVARDOWorkTableEntry* CVARDOCommandFindDlg::GetEntryAt(int index) const {
    if (index < 0 || index >= static_cast<int>(m_sheetOrder.size()))
        return nullptr;
    return m_sheetOrder[static_cast<size_t>(index)];
}

// Column 5 names the entry's program.
void CVARDOCommandFindDlg::AddRow(int row, const CVARDOWorkTableEntry& entry) {
    // An entry whose program is not found still gets its row, with an empty program name.
    const CVARDOWorkTable* program = m_pPrograms->GetProgramWithId(entry.GetProgramId());
    AddEntryRow(row, entry, program != nullptr ? program->GetName() : CString());
}

bool CVARDOCommandFindDlg::FillListCtrl() {
    return vardo::Guarded("CVARDOCommandFindDlg::FillListCtrl", false, [&] {
        CWaitCursor wait;
        // Needs a name: an unnamed object would be destroyed at the end of this line and turn
        // redraw on before the fill.
        FindListQuiet quiet(m_list);
        ClearList();
        // Comes before the loop because the rows are taken from m_sheetOrder, so row n shows its
        // n-th entry.
        SortFoundEntries();
        for (int row = 0; row < static_cast<int>(m_sheetOrder.size()); ++row)
            AddRow(row, *GetEntryAt(row));
        return true;
    });
}

bool CVARDOCommandFindDlg::FillListCtrlWithReferences(const CString& typeName) {
    return vardo::Guarded("CVARDOCommandFindDlg::FillListCtrlWithReferences", false, [&] {
        CWaitCursor wait;
        FindListQuiet quiet(m_list);
        ClearList();
        const bool anyType = typeName.IsEmpty() || typeName.CompareNoCase(kFindAnyType) == 0;
        // Counts only accepted entries, so the rows have no gaps: for types A, B, A with A chosen,
        // the entries go to rows 0 and 1. This path does not fill m_sheetOrder.
        int row = 0;
        for (const CVARDOWorkTableEntry* entry : ReferencedEntries(m_mapReferencedCommands, *m_pPrograms))
            if (anyType || typeName.CompareNoCase(entry->GetTypeName()) == 0)
                AddRow(row++, *entry);
        return true;
    });
}

void CVARDOCommandFindDlg::OnEmptyList() {
    vardo::Guarded("CVARDOCommandFindDlg::OnEmptyList", [&] { ClearList(); });
}

bool CVARDOCommandFindDlg::GetEntryPropertyAt(int row) {
    // A missing row is not an error, so the caller logs nothing.
    if (row == -1)
        return true;
    // The entry is found by the ID stored with the list row and not through m_sheetOrder, so this
    // works for both kinds of search.
    return IVARDOProgramView::ShowEntrySheet(m_pView, "CVARDOCommandFindDlg", m_list.GetItemID(row), m_pPrograms);
}

void CVARDOCommandFindDlg::OnItemRead(NMHDR* pNotifyStruct, LRESULT* pResult) {
    *pResult = 0;
    vardo::Guarded("CVARDOCommandFindDlg::OnItemRead", [&] {
        const auto* click = reinterpret_cast<const NMASSISTANTCTRL*>(pNotifyStruct);
        // Clicks outside the rows or in another column are ignored.
        if (click->row == -1 || click->column != kFindPropertiesColumn)
            return;
        if (!GetEntryPropertyAt(click->row))
            vardo::LogFailure("CVARDOCommandFindDlg::OnItemRead - Failed to get selected entry property");
    });
}

// A failed save keeps the dialog open; an exception still lets it close.
bool CVARDOCommandFindDlg::SaveBeforeClosing(const CString& handler) {
    return vardo::Guarded(static_cast<LPCSTR>(handler), true, [&] {
        if (SaveProfileFindEntries())
            return true;
        vardo::LogFailure(handler + " - Failed to save all find entries");
        return false;
    });
}

// Both this and OnClose save the names first and hand over to the base class only if
// SaveBeforeClosing agrees.
void CVARDOCommandFindDlg::OnOK() {
    if (SaveBeforeClosing("CVARDOCommandFindDlg::OnOK"))
        CVARDOEntryListDlg::OnOK();
}

void CVARDOCommandFindDlg::OnClose() {
    if (SaveBeforeClosing("CVARDOCommandFindDlg::OnClose"))
        CVARDOEntryListDlg::OnClose();
}

void CVARDOCommandFindDlg::OnDestroy() {
    vardo::Guarded("CVARDOCommandFindDlg::OnDestroy", [&] {
        // Everything is released while the dialog's window still exists, which ClearList needs for
        // the list. The base call stands outside the guarded block, so it runs even if the
        // clean-up throws.
        m_typeBitmap.DeleteObject();
        m_arrTypeNames.RemoveAll();
        m_arrDefTypeNames.RemoveAll();
        m_mapFoundEntries.RemoveAll();
        m_sheetOrder.clear();
        ClearList();
    });
    CVARDOEntryListDlg::OnDestroy();
}
