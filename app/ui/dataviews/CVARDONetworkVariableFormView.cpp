/*
 * Supplies the network variable part of a list view whose buttons, timer and export come from the
 * base class, configured by kNetworkTraits. ReadVariable has the device read, TakeCollection picks
 * up the resulting collection, and FillListCtrlWithValues builds the rows from it.
 * UpdateListCtrlWithValues later writes new texts into those rows by network ID. Both walk the
 * collection through RowAt, so a row gets the same texts and group heading whichever of them
 * writes it. m_pCollection is borrowed from the device and has to be set before any rows can be
 * made.
 */
#include "app/ui/dataviews/CVARDONetworkVariableFormView.h"

#include "afxwin/window/WaitCursor.h"
#include "app/core/Guard.h"
#include "app/core/NumberText.h"
#include "app/document/CVARDOManagerDoc.h"
#include "app/model/CVARDOTroviBox.h"
#include "app/programs/CVARDONetworkVariable.h"
#include "app/programs/CVARDONetworkVariableCollection.h"
#include "app/ui/Resource.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "app/ui/dataviews/IVARDODataTreeRefill.h"

#include <cstdlib>

IMPLEMENT_DYNCREATE(CVARDONetworkVariableFormView, CVARDOVariableFormView)

namespace {

constexpr COLORREF kGroupBack = RGB(221, 221, 221);
constexpr COLORREF kGroupText = RGB(0, 0, 0);
constexpr int kFirstGroupedId = 10001;
constexpr int kLastGroupedId = 64999;

// This order is the one in which cells in FillListCtrlWithValues and texts in
// UpdateListCtrlWithValues are put together, so a column moved here has to move there too. The
// second figures add up to 28, the number kNetworkTraits passes after the column count.
constexpr CVARDOVariableFormView::Column kNetworkColumns[] = {
    {IDS_VARDO_NUMBER, 2},           {IDS_VARDO_COLUMN_NAME, 9},  {IDS_VARDO_NETWORK_ID, 3}, {IDS_VARDO_STATE, 3},
    {IDS_VARDO_ACQUISITION_TIME, 5}, {IDS_VARDO_COLUMN_VALUE, 3}, {IDS_VARDO_COLUMN_UNIT, 3}};
constexpr int kNetworkExportColumns[] = {0, 1, 2, 3, 4, 5, 6};
// Runs parallel to kNetworkExportColumns. One count, taken from that array, is passed for both, so
// they must keep the same length.
constexpr UINT kNetworkExportTitles[] = {IDS_VARDO_NUMBER,     IDS_VARDO_COLUMN_NAME,      IDS_VARDO_NETWORK_ID,
                                         IDS_VARDO_STATE,      IDS_VARDO_ACQUISITION_TIME, IDS_VARDO_COLUMN_VALUE,
                                         IDS_VARDO_COLUMN_UNIT};

const CVARDOVariableFormView::Traits kNetworkTraits = {"CVARDONetworkVariableFormView",
                                                       "network",
                                                       IDC_VARDO_NETWORK_VARIABLE_READ,
                                                       IDC_VARDO_NETWORK_VARIABLE_COPY,
                                                       IDC_VARDO_NETWORK_VARIABLE_SAVE,
                                                       IDC_VARDO_NETWORK_VARIABLE_REMOVE,
                                                       CVARDONetworkVariableFormView::kRefreshTimer,
                                                       IDS_VARDO_UPDATE_NETWORK_VARIABLES,
                                                       kNetworkColumns,
                                                       static_cast<int>(std::size(kNetworkColumns)),
                                                       28,
                                                       kNetworkExportColumns,
                                                       kNetworkExportTitles,
                                                       static_cast<int>(std::size(kNetworkExportColumns)),
                                                       5};

} // namespace

// The IDs are the same four that kNetworkTraits names, and the handlers are those of the base
// class.
BEGIN_MESSAGE_MAP(CVARDONetworkVariableFormView, CVARDOVariableFormView)
ON_BN_CLICKED(IDC_VARDO_NETWORK_VARIABLE_READ, OnButtonRead)
ON_BN_CLICKED(IDC_VARDO_NETWORK_VARIABLE_COPY, OnButtonCopy)
ON_BN_CLICKED(IDC_VARDO_NETWORK_VARIABLE_SAVE, OnButtonSave)
ON_BN_CLICKED(IDC_VARDO_NETWORK_VARIABLE_REMOVE, OnButtonRemove)
END_MESSAGE_MAP()

CVARDONetworkVariableFormView::CVARDONetworkVariableFormView()
    : CVARDOVariableFormView(IDD_VARDO_NETWORK_VARIABLE_FORM, kNetworkTraits) {}

// The division drops the remainder: 10250 gives 250 / 100 = 2 and 64999 gives 549. IDs 10001 to
// 10099 give 0, the same as IDs outside the range, so they form no group of their own.
int CVARDONetworkVariableFormView::GroupOf(int id) {
    return id >= kFirstGroupedId && id <= kLastGroupedId ? (id - 10000) / 100 : 0;
}

// m_device must be set before the call. A missing collection is logged and reported as false, and
// m_pCollection is then null, which HasCollection reflects.
bool CVARDONetworkVariableFormView::TakeCollection() {
    m_pCollection = m_device->GetNetworkVariableCollection();
    if (m_pCollection == nullptr)
        vardo::LogFailure("CVARDONetworkVariableFormView::OnSetFocus - Invalid network variables");
    return m_pCollection != nullptr;
}

// "Aktualisieren alle Eigenschaften" read the unit's network variables into the model: the view
// shows them as soon as it is looked at, without asking the unit again.
void CVARDONetworkVariableFormView::ShowWhatWasRead() {
    // A list that is already filled is left alone, so looking at the view again does not rebuild
    // the rows.
    if (m_pCollection == nullptr || m_pCollection->GetCount() == 0 || m_bListFilled)
        return;
    // The columns have to exist before the rows, because the fill writes cell texts into columns 1
    // to 6.
    if (!m_bColumnsBuilt)
        InitListCtrl();
    FillListCtrlWithValues();
}

BOOL CVARDONetworkVariableFormView::UpdateDataTree(IVARDODataTreeRefill& tree) {
    return tree.UpdateFromConnectedDeviceAllNetworkVariables();
}

// Returns 1 when the view may go on and 0 on failure. No connected device is not a failure: the
// form is emptied and 1 returned. Without a program view nothing is read, and the result is 1 as
// well.
int CVARDONetworkVariableFormView::ReadVariable() {
    if (m_pDocument == nullptr) {
        vardo::LogFailure("CVARDONetworkVariableFormView::ReadVariable - Invalid main document");
        return 0;
    }
    if (!m_pDocument->IsDeviceConnected()) {
        EmptyForm();
        return 1;
    }
    if (IVARDOProgramView* view = ProgramView(); view != nullptr && !view->GetFromConnectedDeviceNetworkVariables()) {
        EmptyForm();
        vardo::LogFailure(
            "CVARDONetworkVariableFormView::ReadVariable - Failed to read network variable from connected device");
        return 0;
    }
    return 1;
}

bool CVARDONetworkVariableFormView::RowAt(int position, const char* operation, int& group, Row& row) {
    // The collection is asked by a one-based number in text form, so position 0 looks for "1".
    row.index = vardo::DecimalText(position + 1);
    CVARDONetworkVariable* variable = m_pCollection->GetVariableWitIndex(row.index);
    if (variable == nullptr) {
        vardo::LogFailure(Where(operation) + " - Failed to get network variable with index: " + row.index);
        return false;
    }
    row.id = variable->GetId();
    const CString name = variable->GetName();
    const CString parent = variable->GetParentName();
    row.time = variable->GetStartDateTime().Format(1031, 0);
    // Six decimals are written whatever the value: 21.5 becomes "21.500000".
    row.value.Format("%f", variable->GetValue());
    row.state = variable->GetState() ? "1" : "0";
    row.unit = variable->GetUnit();
    const int rowGroup = GroupOf(std::atoi(row.id));
    // Compares with the row before, with 0 standing before the first row. IDs 10001, 10101, 10102
    // and 10201 have groups 0, 1, 1 and 2, so the second and fourth rows start a group and carry
    // the parent's name, if there is one.
    row.startsGroup = rowGroup != group;
    group = rowGroup;
    row.name = row.startsGroup && !parent.IsEmpty() ? parent + ": " + name : name;
    return true;
}

void CVARDONetworkVariableFormView::FillListCtrlWithValues() {
    vardo::Guarded("CVARDONetworkVariableFormView::FillListCtrlWithValues", [&] {
        CWaitCursor wait;
        m_list.DeleteAllItems();
        // Tested after the list was emptied, so a missing collection leaves no old rows standing.
        if (m_pCollection == nullptr) {
            vardo::LogFailure(
                "CVARDONetworkVariableFormView::FillListCtrlWithValues - Invalid network variable collection");
            return;
        }
        int group = 0;
        for (int position = 0; position < m_pCollection->GetCount(); ++position) {
            Row row;
            // A gap ends the fill, but the rows made so far stay and FinishFill still runs. The
            // refresh in UpdateListCtrlWithValues returns at such a gap instead.
            if (!RowAt(position, "FillListCtrlWithValues", group, row))
                break;
            if (!::IsWindow(m_list.GetSafeHwnd()))
                continue;
            const CString cells[] = {row.name, row.id, row.state, row.time, row.value, row.unit};
            if (row.startsGroup) {
                // The row is tagged with its network ID, the key that UpdateListCtrlWithValues
                // passes to UpdateItemsById.
                m_list.AddItem(position, row.index, kGroupText, kGroupBack, "ITEM", row.id);
                // cells leaves out the row number, which AddItem has set in column 0. Column 1
                // therefore takes cells[0], the name, and column 6 takes cells[5], the unit.
                for (int column = 1; column <= 6; ++column)
                    m_list.SetItemText(position, column, cells[column - 1], kGroupText, kGroupBack);
            } else {
                m_list.AddItem(position, row.index, "ITEM", row.id);
                for (int column = 1; column <= 6; ++column)
                    m_list.SetItemText(position, column, cells[column - 1]);
            }
        }
        FinishFill(" - Failed to get data tree view", " - Failed to update all network variables");
    });
}

void CVARDONetworkVariableFormView::UpdateListCtrlWithValues() {
    try {
        if (m_pCollection == nullptr) {
            vardo::LogFailure(
                "CVARDONetworkVariableFormView::UpdateListCtrlWithValues - Invalid network variable collection");
            return;
        }
        const int count = m_pCollection->GetCount();
        StartProgress(count);
        // The group is tracked here as in the fill. Otherwise a refresh would write the names of
        // the group rows without their parent prefix.
        int group = 0;
        for (int position = 0; position < count; ++position) {
            StepProgress(position, count);
            Row row;
            if (!RowAt(position, "UpdateListCtrlWithValues", group, row))
                return;
            // A variable without an ID has no key by which its row could be found, so it is
            // skipped.
            if (row.id.IsEmpty() || !::IsWindow(m_list.GetSafeHwnd()))
                continue;
            CStringArray texts;
            for (const CString& text : {row.index, row.name, row.id, row.state, row.time, row.value, row.unit})
                texts.Add(text);
            m_list.UpdateItemsById(row.id, texts);
        }
        // Reached after a full pass; a missing variable or an exception leaves the flag as it was.
        m_bListFilled = true;
    } catch (...) {
        // A refresh ends silently on an exception: the next tick tries again.
    }
}
