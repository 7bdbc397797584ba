// The M-Bus generator's list commands ("Neu", "Löschen", "Eigenschaften") and the template writer
// ("Speichern", "Speichern unter...").
#include "app/ui/dialogs/buses/CVARDOMBusReadChannelDlg.h"

#include "app/core/CVARDOFilePathParts.h"
#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/model/instructions/CVARDOMbusInstruction.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/buses/CVARDOMBusChannelPropertyDlg.h"
#include "app/ui/dialogs/buses/CVARDOMBusTemplateLine.h"
#include "app/ui/dialogs/buses/CVARDOValueListGrid.h"
#include "app/ui/dialogs/programs/CVARDOSelectedInputsPropertyDlg.h"
#include "app/ui/framework/CVARDOFileChooser.h"
#include "app/ui/framework/CVARDOMessageDlg.h"

#include "zukcommon/CFileUtility.h"

#include <algorithm>

namespace {

constexpr int kCommandsUncheckedImage = 1;
// The save dialog: prompt before overwriting, no read-only box, the path must exist, template.
constexpr DWORD kCommandsSaveFlags = 0x846;
constexpr const char* kCommandsSaveFilter = "Excel CSV (*.csv)|*.csv||";
// The list's column captions by field of a template line.
constexpr UINT kCommandsFieldTitles[] = {
    IDS_VARDO_COLUMN_NAME, IDS_VARDO_TYPE,     IDS_VARDO_ADDRESS,     IDS_VARDO_HKV_MANUFACTURER,
    IDS_VARDO_CYCLE,       IDS_VARDO_HKV_PAGE, IDS_VARDO_PORT,        IDS_VARDO_BAUD,
    IDS_VARDO_VERSION,     IDS_VARDO_MEDIUM,   IDS_VARDO_COLUMN_VALUE};

} // namespace

void CVARDOMBusReadChannelDlg::OnButtonNewMbusChannel() {
    vardo::Guarded("CVARDOMBusReadChannelDlg::OnButtonNewMbusChannel", [&] {
        std::unique_ptr<CVARDOWorkTableEntry> entry = NewMeterEntry();
        CVARDOMbusInstruction* meter = MeterOf(entry.get());
        if (meter == nullptr)
            return;
        meter->SetName(vardo::LoadText(IDS_VARDO_ENTRY));
        for (void (CVARDOMbusInstruction::*clear)(CString) :
             {&CVARDOMbusInstruction::SetAddress, &CVARDOMbusInstruction::SetManufacturer,
              &CVARDOMbusInstruction::SetCycle, &CVARDOMbusInstruction::SetVersion, &CVARDOMbusInstruction::SetMedium})
            (meter->*clear)(CString());
        meter->SetPage("5B");
        meter->SetBaud("2400");
        meter->SetValue("0");
        meter->SetPrimary(1);
        meter->SetSecondary(0);
        CVARDOMBusChannelPropertyDlg dialog(this);
        dialog.m_pMbusInstruction = meter;
        if (dialog.DoModal() != IDOK)
            return;
        m_entries.push_back(std::move(entry));
        InsertListRow(GetEntryCount() - 1);
        Enable(IDC_VARDO_MBUS_TEMPLATE_NEW, GetEntryCount() <= kMaxEntries);
        Enable(IDC_VARDO_MBUS_TEMPLATE_SAVE_AS, TRUE);
        Enable(IDC_VARDO_MBUS_TEMPLATE_SAVE, !m_strPath.IsEmpty());
    });
}

// Only the deleted rows' entries go; the others keep every setting, the recording settings that
// the list does not show included, and take the keys 0 to n-1 in row order.
void CVARDOMBusReadChannelDlg::OnButtonRemoveMbusChannel() {
    vardo::Guarded("CVARDOMBusReadChannelDlg::OnButtonRemoveMbusChannel", [&] {
        if (!CVARDOValueListGrid::Ask(this, IDS_VARDO_DELETE_SELECTED_ENTRIES_QUESTION, IDS_VARDO_YES, IDS_VARDO_NO))
            return;
        std::vector<bool> removed(m_entries.size(), false);
        for (POSITION position = m_list.GetFirstSelectedItemPosition(); position != nullptr;) {
            const int key = std::atoi(m_list.GetItemID(m_list.GetNextSelectedItem(position)).GetString());
            if (key >= 0 && key < GetEntryCount())
                removed[static_cast<std::size_t>(key)] = true;
        }
        std::vector<std::unique_ptr<CVARDOWorkTableEntry>> kept;
        for (std::size_t key = 0; key < m_entries.size(); ++key)
            if (!removed[key])
                kept.push_back(std::move(m_entries[key]));
        m_entries = std::move(kept);
        FillListCtrl();
        Enable(IDC_VARDO_MBUS_TEMPLATE_REMOVE, FALSE);
        Enable(IDOK, FALSE);
        m_list.SetHeaderCheckedState(0, kCommandsUncheckedImage);
        if (GetEntryCount() < kMaxEntries)
            Enable(IDC_VARDO_MBUS_TEMPLATE_NEW, TRUE);
    });
}

void CVARDOMBusReadChannelDlg::OnButtonMbusChannelsProperty() {
    vardo::Guarded("CVARDOMBusReadChannelDlg::OnButtonMbusChannelsProperty", [&] {
        std::vector<CVARDOWorkTableEntry*> selected;
        for (POSITION position = m_list.GetFirstSelectedItemPosition(); position != nullptr;)
            if (CVARDOWorkTableEntry* entry =
                    GetEntry(std::atoi(m_list.GetItemID(m_list.GetNextSelectedItem(position)).GetString())))
                selected.push_back(entry);
        if (m_list.GetItemCount() > 0 && m_list.GetSelectedCount() == 1) {
            const auto meter = std::find_if(selected.begin(), selected.end(),
                                            [](CVARDOWorkTableEntry* entry) { return MeterOf(entry) != nullptr; });
            if (meter != selected.end()) {
                CVARDOMBusChannelPropertyDlg dialog(this);
                dialog.m_pMbusInstruction = MeterOf(*meter);
                if (dialog.DoModal() != IDOK)
                    return;
                FillListCtrl();
            }
        } else if (m_list.GetItemCount() > 0 && m_list.GetSelectedCount() > 1) {
            CVARDOSelectedInputsPropertyDlg dialog(selected, this);
            if (dialog.DoModal() != IDOK)
                return;
            FillListCtrl();
        }
        EnableSelectionCommands();
    });
}

BOOL CVARDOMBusReadChannelDlg::FormatTemplate(CString& bytes) {
    for (int key = 0; key < GetEntryCount(); ++key) {
        CString line;
        int refused = 0;
        CVARDOMbusInstruction* meter = MeterOf(GetEntry(key));
        if (meter == nullptr)
            continue;
        if (!CVARDOMBusTemplateLine::Format(*meter, line, &refused)) {
            CString text;
            text.Format(vardo::LoadText(IDS_VARDO_TEMPLATE_FIELD_REFUSED), key + 1,
                        vardo::LoadText(kCommandsFieldTitles[refused]).GetString());
            CVARDOMessageDlg::Tell(text, this);
            return FALSE;
        }
        bytes += line + "\r\n";
    }
    return TRUE;
}

BOOL CVARDOMBusReadChannelDlg::ChooseSavePath() {
    const CString chosen = CVARDOFileChooser::Choose(FALSE, "csv", kCommandsSaveFlags, kCommandsSaveFilter, CString(), this);
    if (chosen.IsEmpty())
        return FALSE;
    m_strPath = chosen;
    SetDlgItemText(IDC_VARDO_MBUS_TEMPLATE_PATH, m_strPath);
    return TRUE;
}

// The file is replaced whole or not at all: a failed write leaves the previous template.
void CVARDOMBusReadChannelDlg::OnButtonSaveMbuschannel() {
    vardo::Guarded("CVARDOMBusReadChannelDlg::OnButtonSaveMbuschannel", [&] {
        const CVARDOFileSpec spec(m_strPath);
        if (!zuk::CFileUtility::existDirectory(spec.Directory().GetString()) &&
            (!zuk::CFileUtility::createDirectory(spec.Directory().GetString()) ||
             spec.FileName().CompareNoCase(".csv") != 0) &&
            !ChooseSavePath())
            return;
        CString bytes;
        if (!FormatTemplate(bytes))
            return;
        if (!zuk::CFileUtility::replaceFile(m_strPath.GetString(), std::string(bytes.GetString(), bytes.GetLength())))
            ShowNotice(IDS_VARDO_TEMPLATE_NOT_WRITTEN, m_strPath);
    });
}

void CVARDOMBusReadChannelDlg::OnButtonSaveAsMbuschannel() {
    vardo::Guarded("CVARDOMBusReadChannelDlg::OnButtonSaveAsMbuschannel", [&] {
        if (!ChooseSavePath())
            return;
        OnButtonSaveMbuschannel();
        SetDlgItemText(IDC_VARDO_MBUS_TEMPLATE_PATH, m_strPath);
    });
}
