/*
 * Shows and edits the start states of two relays in a table with one row per relay. Device values
 * go into the relay record and from there into the rows, while a user's edit changes only the cell
 * until it is applied. The page counts as changed when the cells and the record disagree; applying
 * writes the cells to the device and then to the record. Initialize must come first, since it
 * supplies the record, the on and off texts and the firmware number that decides whether there are
 * rows at all.
 */
#include "app/ui/assistant/CVARDOEditRelayPropPage.h"

#include "app/core/Guard.h"
#include "app/core/NumberText.h"
#include "app/device/CVARDORelayExchange.h"
#include "app/model/CVARDOCalibrationCollection.h"
#include "app/model/CVARDOConfigurationCollection.h"
#include "app/model/CVARDORelay.h"
#include "app/ui/Resource.h"

namespace {

// The number of table rows and also the exact number of values a device answer must hold.
constexpr int kRelays = 2;
// The values are column indexes and must follow the order in which Columns lists the columns.
enum RelayColumn { kRelayName, kRelayStart, kRelayTime };

} // namespace

IMPLEMENT_DYNCREATE(CVARDOEditRelayPropPage, CPropertyPage)

CVARDOEditRelayPropPage::CVARDOEditRelayPropPage()
    : CVARDOAssistantDevicePage(RUNTIME_CLASS(CVARDOEditRelayPropPage), IDC_VARDO_RELAY_FRAME) {}

std::vector<CVARDOAssistantDevicePage::Column> CVARDOEditRelayPropPage::Columns() const {
    return {{Text(IDS_VARDO_RELAY_COLUMN), 10}, {Text(IDS_VARDO_START_STATE), 5}, {Text(IDS_VARDO_READOUT), 10}};
}

void CVARDOEditRelayPropPage::DeclareColumnKinds() {
    DeclareColumns({.buttons = {kRelayName}, .readOnly = {kRelayTime}, .combos = {kRelayStart}});
}

// The on text is stored first and the off text second. Unless exactly these two are present the
// result is an empty string, so the list is never read out of range.
CString CVARDOEditRelayPropPage::OnOffText(bool on) const {
    return m_onOffTexts.GetSize() == 2 ? m_onOffTexts[on ? 0 : 1] : CString();
}

BOOL CVARDOEditRelayPropPage::Initialize() {
    return vardo::Guarded(Where("Initialize"), FALSE, [&]() -> BOOL {
        // Emptied first so that a repeated call does not collect four texts, which OnOffText would
        // answer with an empty string.
        m_onOffTexts.RemoveAll();
        if (!InitializeCommon(true))
            return FALSE;
        if (!Kept(m_pRelay, m_device->GetCalibrationCollection()->GetRelay(), "Failed to get relay"))
            return FALSE;
        m_onOffTexts.Add(Text(IDS_VARDO_ON));
        m_onOffTexts.Add(Text(IDS_VARDO_OFF));
        // Must precede the first KeepsStartStates: the number starts at 0, which would count as a
        // device without start states. With firmware 2020 the page is ready at this point and asks
        // the device for nothing.
        m_nFirmwareNumber = FirmwareNumber();
        if (!KeepsStartStates())
            return TRUE;
        if (!CheckedAt(OnUpdateRelayValues(), "Initialize", "Failed to update relay values"))
            return FALSE;
        return TRUE;
    });
}

// Reads both relays at once. The record changes only after the answer proved readable and held
// exactly two values; without an answer it keeps its values and the method still succeeds.
BOOL CVARDOEditRelayPropPage::OnUpdateRelayValues() {
    return vardo::Guarded(Where("OnUpdateRelayValues"), FALSE, [&]() -> BOOL {
        if (KeepsStartStates()) {
            zuk::CIntArray values;
            const CVARDORelayExchange::Answer answer = CVARDORelayExchange(*m_pConnection).ReadStartStates(values);
            if (answer != CVARDORelayExchange::Answer::kNone) {
                if (answer == CVARDORelayExchange::Answer::kUnreadable || values.GetSize() != kRelays) {
                    LogFailureAt("OnUpdateRelayValues", "Invalid count relays");
                    return FALSE;
                }
                CVARDORelayExchange::Store(values, *m_pRelay);
            }
        }
        TakeReadTime();
        return TRUE;
    });
}

BOOL CVARDOEditRelayPropPage::FillListCtrl() {
    return vardo::Guarded(Where("FillListCtrl"), FALSE, [&]() -> BOOL {
        // Clearing comes before the firmware check, so a device without start states ends up with
        // no rows; GetChangedStatus and ApplyPageProperty recognise it by that.
        m_listCtrl.DeleteAllItems();
        if (!KeepsStartStates())
            return TRUE;
        CString label;
        for (int row = 0; row < kRelays; ++row) {
            label.Format("%s %s", Text(IDS_VARDO_RELAY_COLUMN).GetString(), vardo::DecimalText(row).GetString());
            m_listCtrl.AddItem(row, label, "RELAY", vardo::DecimalText(row));
            // GetRelay counts from 0 like the rows, while the setters count from 1: row 0 belongs
            // to SetRelay1 and row 1 to SetRelay2.
            m_listCtrl.SetItemText(row, kRelayStart, OnOffText(m_pRelay->GetRelay(row)));
            m_listCtrl.SetItemText(row, kRelayTime, ReadTimeText());
        }
        m_listCtrl.Invalidate();
        return TRUE;
    });
}

void CVARDOEditRelayPropPage::AddChoices(int column, int, CStringList& choices) {
    if (column != kRelayStart)
        return;
    for (INT_PTR index = 0; index < m_onOffTexts.GetSize(); ++index)
        choices.AddTail(m_onOffTexts[index]);
}

// Only the cell takes the new text. The record keeps its old value, and that difference is what
// GetChangedStatus reports.
void CVARDOEditRelayPropPage::OnCellEdited(int row, int column, const CString& text) {
    if (column != kRelayStart)
        return;
    m_listCtrl.SetItemText(row, column, text);
    RefreshFillButton();
}

// The device is asked for both relays and the record takes both, but only the given row is shown
// anew; an unapplied edit in the other row stays in its cell.
BOOL CVARDOEditRelayPropPage::ItemRead(int row) {
    return vardo::Guarded(Where("ItemRead"), FALSE, [&]() -> BOOL {
        if (!CheckedAt(OnUpdateRelayValues(), "ItemRead", "Failed to update relay values"))
            return FALSE;
        const CString text = row >= 0 && row < kRelays ? OnOffText(m_pRelay->GetRelay(row)) : CString();
        if (!CheckedAt(SetValueForItem(text, row), "ItemRead", "Failed to set item value"))
            return FALSE;
        return TRUE;
    });
}

BOOL CVARDOEditRelayPropPage::SetValueForItem(const CString& value, int row) {
    return vardo::Guarded(Where("SetValueForItem"), FALSE, [&]() -> BOOL {
        if (row == 0 || row == 1) {
            // A 0 may mean the off text or an unknown text, so the next test separates them: an
            // unknown text leaves the record unchanged and only appears in the cell.
            const int on = value.CompareNoCase(OnOffText(true)) == 0 ? 1 : 0;
            if (on == 1 || value.CompareNoCase(OnOffText(false)) == 0)
                (row == 0 ? m_pRelay->SetRelay1(on) : m_pRelay->SetRelay2(on));
        }
        m_listCtrl.SetItemText(row, kRelayStart, value);
        m_listCtrl.SetItemText(row, kRelayTime, ReadTimeText());
        return TRUE;
    });
}

// Any text other than the on text counts as off, whatever its case.
bool CVARDOEditRelayPropPage::ShownOn(int row) const {
    return Cell(row, kRelayStart).CompareNoCase(OnOffText(true)) == 0;
}

BOOL CVARDOEditRelayPropPage::GetChangedStatus() {
    return vardo::Guarded(Where("GetChangedStatus"), FALSE, [&]() -> BOOL {
        // With fewer than two rows there is nothing to compare, so such a page is never reported
        // as changed.
        if (m_pRelay == nullptr || m_listCtrl.GetItemCount() < kRelays)
            return FALSE;
        return ShownOn(0) != m_pRelay->GetRelay1() || ShownOn(1) != m_pRelay->GetRelay2();
    });
}

// The device first: the record takes the start states once the device accepted them. Without
// rows (a device that keeps no start states) there is nothing to send.
BOOL CVARDOEditRelayPropPage::ApplyPageProperty() {
    return vardo::Guarded(Where("ApplyPageProperty"), FALSE, [&]() -> BOOL {
        if (!CheckedAt(m_pRelay != nullptr && m_listCtrl.GetItemCount() >= kRelays, "ApplyPageProperty",
                       "No start states to apply"))
            return FALSE;
        // The edits go into a copy, so if the device refuses them the record is untouched and the
        // page still counts as changed.
        CVARDORelay edited = *m_pRelay;
        edited.SetRelay1(ShownOn(0) ? 1 : 0);
        edited.SetRelay2(ShownOn(1) ? 1 : 0);
        if (!CheckedAt(CVARDORelayExchange(*m_pConnection).Write(edited), "ApplyPageProperty",
                       "Failed to set ports initial state"))
            return FALSE;
        // From here on the record and the cells agree again, and GetChangedStatus returns FALSE
        // until the next edit.
        m_pRelay->SetRelay1(edited.GetRelay1() ? 1 : 0);
        m_pRelay->SetRelay2(edited.GetRelay2() ? 1 : 0);
        return TRUE;
    });
}

void CVARDOEditRelayPropPage::ClearLists() {
    m_onOffTexts.RemoveAll();
}
