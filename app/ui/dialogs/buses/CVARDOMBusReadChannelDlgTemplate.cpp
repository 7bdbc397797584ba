// The M-Bus generator's template files: choosing one and reading its lines into entries.
#include "app/ui/dialogs/buses/CVARDOMBusReadChannelDlg.h"

#include "afx/CFileException.h"
#include "afx/CStdioFile.h"
#include "afxwin/docview/CWinApp.h"
#include "afxwin/window/WaitCursor.h"
#include "app/core/CVARDOFilePathParts.h"
#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/model/instructions/CVARDOMbusInstruction.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/buses/CVARDOMBusTemplateLine.h"
#include "app/ui/framework/CVARDOFileChooser.h"

#include "zukcommon/CFileUtility.h"

namespace {

constexpr const char* kTemplateSection = "Settings";
constexpr const char* kTemplateFolderEntry = "LastOpenMBusTemplateDir";

} // namespace

void CVARDOMBusReadChannelDlg::OnButtonOpenMbusCsv() {
    vardo::Guarded("CVARDOMBusReadChannelDlg::OnButtonOpenMbusCsv", [&] {
        CWinApp* app = AfxGetApp();
        const CString folder = app != nullptr ? app->GetProfileString(kTemplateSection, kTemplateFolderEntry, "") : CString();
        const CString filter = vardo::LoadText(IDS_VARDO_CSV_FILE) + " (*.csv)|*.csv|";
        const CString chosen = CVARDOFileChooser::Choose(
            TRUE, "csv", OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST | OFN_NONETWORKBUTTON, filter, folder, this);
        if (chosen.IsEmpty())
            return;
        m_strPath = chosen;
        SetDlgItemText(IDC_VARDO_MBUS_TEMPLATE_PATH, m_strPath);
        Enable(IDC_VARDO_MBUS_TEMPLATE_READ, TRUE);
        OnButtonReadMbusChannels();
        // The chosen file's folder with its separator, however often the file's name recurs in the path.
        if (app != nullptr)
            app->WriteProfileString(kTemplateSection, kTemplateFolderEntry, CVARDOFileSpec(m_strPath).Directory());
    });
}

void CVARDOMBusReadChannelDlg::OnButtonReadMbusChannels() {
    vardo::Guarded("CVARDOMBusReadChannelDlg::OnButtonReadMbusChannels", [&] {
        CWaitCursor wait;
        GetDlgItemText(IDC_VARDO_MBUS_TEMPLATE_PATH, m_strPath);
        if (m_strPath.IsEmpty()) {
            vardo::LogFailure("CVARDOMBusReadChannelDlg::OnButtonReadMbusChannels - Invalid file name");
            return;
        }
        if (!zuk::CFileUtility::existFile(m_strPath.GetString())) {
            ShowNotice(IDS_VARDO_FILE_MISSING, m_strPath);
            vardo::LogFailure("CVARDOMBusReadChannelDlg::OnButtonReadMbusChannels - file not found " + m_strPath);
            return;
        }
        // A read replaces what the dialog held.
        RemoveAllInstruction();
        ReadTemplate(m_strPath);
        FillListCtrl();
        Enable(IDC_VARDO_MBUS_TEMPLATE_NEW, GetEntryCount() <= kMaxEntries);
    });
}

BOOL CVARDOMBusReadChannelDlg::ReadTemplate(const CString& path) {
    CStdioFile file;
    CFileException failure;
    if (!file.Open(path, CFile::modeRead | CFile::shareExclusive | CFile::typeBinary, &failure)) {
        ShowNotice(IDS_VARDO_FILE_PARTLY_READ, path);
        return FALSE;
    }
    try {
        CString line;
        if (!file.ReadString(line)) {
            ShowNotice(IDS_VARDO_FILE_EMPTY, path);
            return TRUE;
        }
        do {
            if (line.IsEmpty())
                continue;
            if (GetEntryCount() == kMaxEntries) {
                ShowNotice(IDS_VARDO_TEMPLATE_TOO_MANY_ENTRIES);
                RemoveAllInstruction();
                return TRUE;
            }
            std::unique_ptr<CVARDOWorkTableEntry> entry = NewMeterEntry();
            if (CVARDOMbusInstruction* meter = MeterOf(entry.get()); meter != nullptr &&
                                                                     CVARDOMBusTemplateLine::Parse(line, *meter))
                m_entries.push_back(std::move(entry));
        } while (file.ReadString(line));
    } catch (CFileException* error) {
        error->Delete();
        ShowNotice(IDS_VARDO_FILE_PARTLY_READ, path);
        return FALSE;
    }
    return TRUE;
}
