#include "app/ui/dialogs/device/CNYXFilesOnSDCardDlg.h"

#include "afx/CFile.h"
#include "afxwin/dialogs/CDataExchange.h"
#include "afxwin/dialogs/CFileDialog.h"
#include "afxwin/window/MessageBox.h"
#include "afxwin/window/WaitCursor.h"
#include "app/core/CVARDOComValues.h"
#include "app/ui/framework/CVARDOGridColumns.h"
#include "app/ui/framework/IVARDOApplication.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/ui/Resource.h"
#include "app/ui/controls/CTroviListXRow.h"
#include "com/CComBSTR.h"
#include "com/CComVariant.h"
#include "com/_com_error.h"
#include "controls/grid/TroviListX_i.h"
#include "zukcommon/CUniqueId.h"
#include "zukcommon/Log.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr const char* kCardProfileSection = "CNYXFilesOnSDCardDlg";
constexpr long kCardNameColumn = 0;
constexpr long kCardSizeColumn = 1;
constexpr CVARDOGridColumns::Column kCardColumns[] = {
    {IDS_NYX_CARD_COLUMN_NAME, 350, DataType_BStr, ColumnType_Required | ColumnType_Button},
    {IDS_NYX_CARD_COLUMN_SIZE, 85, DataType_BStr, ColumnType_Readonly},
};
// The server's answer for a card without the image area.
constexpr long kCardNotPrepared = -5;

CString KiloBytes(int bytes, const char* format) {
    CString text;
    text.Format(format, bytes / 1024.0);
    return text;
}

CString CardRowId() {
    static zuk::CUniqueId ids(1.0);
    return ids.CreateId().c_str();
}

} // namespace

BEGIN_MESSAGE_MAP(CNYXFilesOnSDCardDlg, CDialog)
ON_BN_CLICKED(IDHELP, OnButtonHelp)
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(CNYXFilesOnSDCardDlg, CDialog)
ON_EVENT(CNYXFilesOnSDCardDlg, IDC_NYX_CARD_FILES_GRID, DISPID_TROVILISTXEV_BUTTONPRESSED, ButtonPressedTrovilistxctrl1,
         VTS_I4 VTS_I4 VTS_PBOOL)
ON_EVENT(CNYXFilesOnSDCardDlg, IDC_NYX_CARD_FILES_GRID, DISPID_TROVILISTXEV_ENTRYDELETE, EntryDeleteTrovilistxctrl1,
         VTS_I4 VTS_PBOOL)
END_EVENTSINK_MAP()

CNYXFilesOnSDCardDlg::CNYXFilesOnSDCardDlg(CComPtr<IVardoConnection> connection, CWnd* pParent)
    : CDialog(IDD, pParent), m_strFreeSpace("0.0 kB"), m_pConnection(connection) {}

void CNYXFilesOnSDCardDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_NYX_CARD_FILES_GRID, m_grid);
    DDX_Control(pDX, IDC_NYX_CARD_FREE_BAR, m_freeSpaceBar);
    DDX_Text(pDX, IDC_NYX_CARD_FREE_TEXT, m_strFreeSpace);
}

BOOL CNYXFilesOnSDCardDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    if (m_grid.GetSafeHwnd() == nullptr)
        return FALSE;
    vardo::Guarded("CNYXFilesOnSDCardDlg::OnInitDialog", [&] {
        InitGrid();
        ReadTheFat();
        for (INT_PTR index = 0; index < m_fileNames.GetSize(); ++index)
            AddFileRow(m_fileNames[index], m_fileSizes[index]);
        UpdateFreeSpace();
    });
    return TRUE;
}

void CNYXFilesOnSDCardDlg::InitGrid() {
    m_grid.SetLocaleID(CVARDOGridColumns::Locale(IVARDOApplication::Running()));
    CVARDOGridColumns::Insert(m_grid, kCardColumns);
    m_grid.RestoreProfile(kCardProfileSection);
    m_grid.SetEditRow(FALSE);
}

void CNYXFilesOnSDCardDlg::AddFileRow(const CString& name, int size) {
    CTroviListXRow row = CTroviListXRow::AppendTo(m_grid);
    if (!row.IsValid())
        return;
    row.SetValue(kCardNameColumn, CComVariant(name.GetString()));
    row.SetValue(kCardSizeColumn, CComVariant(KiloBytes(size, "%0.1f").GetString()));
    row.SetRowId(CardRowId());
}

bool CNYXFilesOnSDCardDlg::ReadTheFat() {
    m_fileNames.RemoveAll();
    m_fileSizes.RemoveAll();
    m_nFreeSpace = 0;
    try {
        if (m_pConnection == nullptr)
            return false;
        SAFEARRAY* names = nullptr;
        SAFEARRAY* sizes = nullptr;
        CComVariant freeSpace, result;
        com::ThrowIfFailed(m_pConnection->GetDirectory(&names, &sizes, &freeSpace, &result));
        CComVariant nameList;
        if (names != nullptr) {
            nameList.vt = VT_ARRAY | VT_BSTR;
            nameList.parray = names;
        }
        const long space = CVARDOComValues::Number(freeSpace);
        CComVariant code;
        const bool numeric = result.vt != VT_BOOL && SUCCEEDED(code.ChangeType(VT_I4, &result));
        if ((numeric && code.lVal == kCardNotPrepared) || space < 1) {
            if (sizes != nullptr)
                SafeArrayDestroy(sizes);
            zuk::LogLine(zuk::CMonitor::Notice, "CNYXFilesOnSDCardDlg::ReadTheFat - device is not prepared");
            AfxMessageBox(vardo::LoadText(IDS_NYX_CARD_NOT_PREPARED), MB_OK);
            return false;
        }
        const bool listed = CVARDOComValues::Flag(result) && result.vt == VT_BOOL;
        if (listed) {
            zuk::CVariantUtilities::CIntArrayFromSafeArray(m_fileSizes, sizes);
            zuk::CVariantUtilities::CStringArrayFromVariant(m_fileNames, nameList);
            m_nFreeSpace = static_cast<int>(space);
        }
        if (sizes != nullptr)
            SafeArrayDestroy(sizes);
        if (listed && m_fileNames.GetSize() != m_fileSizes.GetSize()) {
            vardo::LogFailure("CNYXFilesOnSDCardDlg::ReadTheFat - invalid array dimension");
            m_fileNames.RemoveAll();
            m_fileSizes.RemoveAll();
            m_nFreeSpace = 0;
            return false;
        }
        return true;
    } catch (...) {
        vardo::LogFailure("CNYXFilesOnSDCardDlg::ReadTheFat - exception");
        return false;
    }
}

int CNYXFilesOnSDCardDlg::FreeSpaceAfterChanges() const {
    int space = m_nFreeSpace;
    for (const CFilesToDo& change : m_toDo)
        space += change.m_nAction == CFilesToDo::kCopy ? -change.m_nSize : change.m_nSize;
    return space;
}

void CNYXFilesOnSDCardDlg::UpdateFreeSpace() {
    const int space = FreeSpaceAfterChanges();
    m_freeSpaceBar.SetRange32(0, kFileAreaBytes);
    m_freeSpaceBar.SetPos(space);
    m_strFreeSpace = KiloBytes(space, "%.1f kB");
    UpdateData(FALSE);
}

bool CNYXFilesOnSDCardDlg::MarkCopy(long row, const CString& path) {
    CTroviListXRow marked(m_grid.GetRow(row));
    CFile file;
    if (!marked.IsValid() || !file.Open(path, CFile::modeRead | CFile::typeBinary))
        return false;
    const int length = static_cast<int>(file.GetLength());
    file.Close();
    if (FreeSpaceAfterChanges() - length < 1) {
        AfxMessageBox(vardo::LoadText(IDS_NYX_CARD_NO_ROOM), MB_OK);
        return false;
    }
    CFilesToDo change;
    const int slash = std::max(path.ReverseFind('/'), path.ReverseFind('\\'));
    change.m_strName = path.Mid(slash + 1);
    change.m_strSourcePath = path;
    change.m_strRowId = CardRowId();
    change.m_nSize = length;
    change.m_nRow = static_cast<int>(row);
    change.m_nAction = CFilesToDo::kCopy;
    m_toDo.push_back(change);
    marked.SetValue(kCardNameColumn, CComVariant(change.m_strName.GetString()));
    marked.SetValue(kCardSizeColumn, CComVariant(KiloBytes(length, "%0.1f").GetString()));
    marked.SetRowId(change.m_strRowId);
    UpdateFreeSpace();
    return true;
}

void CNYXFilesOnSDCardDlg::ButtonPressedTrovilistxctrl1(LONG row, LONG column, BOOL* result) {
    if (column != kCardNameColumn)
        return;
    vardo::Guarded("CNYXFilesOnSDCardDlg::ButtonPressedTrovilistxctrl1", [&] {
        CTroviListXRow pressed(m_grid.GetRow(row));
        if (!pressed.IsValid()) {
            vardo::LogFailure("CNYXFilesOnSDCardDlg::ButtonPressedTrovilistxctrl1 - Failed to get row");
            *result = FALSE;
            return;
        }
        const CString name = pressed.GetValue(kCardNameColumn);
        if (!name.IsEmpty()) {
            CopyToPC(name);
            *result = TRUE;
            return;
        }
        CFileDialog chooser(TRUE, nullptr, nullptr, OFN_OVERWRITEPROMPT);
        *result = chooser.DoModal() == IDOK && MarkCopy(row, chooser.GetPathName()) ? TRUE : FALSE;
    });
}

void CNYXFilesOnSDCardDlg::CopyToPC(const CString& name) {
    CFileDialog chooser(FALSE, nullptr, name, OFN_OVERWRITEPROMPT);
    if (chooser.DoModal() != IDOK)
        return;
    const CString target = chooser.GetPathName();
    bool done = false;
    {
        CWaitCursor wait;
        try {
            CComVariant copied;
            com::ThrowIfFailed(
                m_pConnection->GetFile(CComBSTR(target.GetString()), CComBSTR(name.GetString()), &copied));
            done = CVARDOComValues::Flag(copied);
        } catch (const _com_error& error) {
            vardo::LogFailure(CString("CNYXFilesOnSDCardDlg::CopyToPC - ") + error.ErrorMessage());
        }
    }
    // A copy that did not arrive is told: the user would otherwise take the PC's file for the
    // card's.
    if (!done) {
        CString message;
        message.Format(vardo::LoadText(IDS_NYX_CARD_NOT_COPIED_TO_PC), name.GetString(), target.GetString());
        IVARDOProgramView::ShowNotice(message);
    }
}

void CNYXFilesOnSDCardDlg::EntryDeleteTrovilistxctrl1(LONG row, BOOL* result) {
    *result = FALSE;
    vardo::Guarded("CNYXFilesOnSDCardDlg::EntryDeleteTrovilistxctrl1", [&] {
        CTroviListXRow deleted(m_grid.GetRow(row));
        if (!deleted.IsValid())
            return;
        const CString rowId = deleted.GetRowId();
        const auto marked = std::find_if(m_toDo.begin(), m_toDo.end(),
                                         [&](const CFilesToDo& change) { return change.m_strRowId == rowId; });
        if (marked != m_toDo.end()) {
            m_toDo.erase(marked);
        } else {
            CFilesToDo change;
            change.m_strName = deleted.GetValue(kCardNameColumn);
            change.m_strRowId = rowId;
            change.m_nSize = static_cast<int>(std::atof(deleted.GetValue(kCardSizeColumn)) * 1024);
            change.m_nRow = static_cast<int>(row);
            change.m_nAction = CFilesToDo::kDelete;
            m_toDo.push_back(change);
        }
        UpdateFreeSpace();
    });
}

std::vector<CNYXFilesOnSDCardDlg::CFilesToDo> CNYXFilesOnSDCardDlg::ChangesToCarryOut() const {
    std::vector<CFilesToDo> ordered;
    const auto copied = [&](const CString& name) {
        return std::any_of(m_toDo.begin(), m_toDo.end(), [&](const CFilesToDo& change) {
            return change.m_nAction == CFilesToDo::kCopy && change.m_strName == name;
        });
    };
    for (const CFilesToDo& change : m_toDo)
        if (change.m_nAction == CFilesToDo::kDelete && !copied(change.m_strName))
            ordered.push_back(change);
    for (const CFilesToDo& change : m_toDo)
        if (change.m_nAction == CFilesToDo::kCopy)
            ordered.push_back(change);
    return ordered;
}

// Each change writes the card's file table, so that what was done stays done when a later one
// fails.
bool CNYXFilesOnSDCardDlg::CarryOut(const CFilesToDo& change) {
    try {
        CComVariant result;
        const CComVariant writeTable(true);
        if (change.m_nAction == CFilesToDo::kDelete)
            com::ThrowIfFailed(
                m_pConnection->nyxDeleteMyFile(CComBSTR(change.m_strName.GetString()), writeTable, &result));
        else
            com::ThrowIfFailed(m_pConnection->PutFile(CComBSTR(change.m_strSourcePath.GetString()),
                                                      CComBSTR(change.m_strName.GetString()), CComVariant(0),
                                                      writeTable, &result));
        return CVARDOComValues::Flag(result);
    } catch (const _com_error& error) {
        vardo::LogFailure(CString("CNYXFilesOnSDCardDlg::OnOK - ") + error.ErrorMessage());
        return false;
    }
}

CString CNYXFilesOnSDCardDlg::ChangeList(const std::vector<CFilesToDo>& changes, std::size_t from, std::size_t to) {
    CString list;
    for (std::size_t index = from; index < to; ++index) {
        const CFilesToDo& change = changes[index];
        CString line;
        line.Format(
            vardo::LoadText(change.m_nAction == CFilesToDo::kCopy ? IDS_NYX_CARD_COPY_LINE : IDS_NYX_CARD_DELETE_LINE),
            change.m_strName.GetString());
        list += line + "\r\n";
    }
    return list.IsEmpty() ? CString("-\r\n") : list;
}

void CNYXFilesOnSDCardDlg::OnOK() {
    UpdateData(TRUE);
    m_grid.StoreProfile(kCardProfileSection);
    if (!m_toDo.empty() && m_pConnection != nullptr &&
        AfxMessageBox(vardo::LoadText(IDS_NYX_CARD_APPLY_QUESTION), MB_YESNO) == IDYES) {
        CWaitCursor wait;
        const std::vector<CFilesToDo> changes = ChangesToCarryOut();
        std::size_t done = 0;
        while (done < changes.size() && CarryOut(changes[done]))
            ++done;
        if (done < changes.size()) {
            CString message;
            message.Format(vardo::LoadText(IDS_NYX_CARD_NOT_ALL_DONE), ChangeList(changes, 0, done).GetString(),
                           ChangeList(changes, done, changes.size()).GetString());
            IVARDOProgramView::ShowNotice(message);
        }
    }
    m_toDo.clear();
    vardo::Guarded("CNYXFilesOnSDCardDlg::OnOK", [&] { m_grid.DeleteAll(); });
    EndDialog(IDOK);
}

void CNYXFilesOnSDCardDlg::OnButtonHelp() {
    if (CWinApp* app = AfxGetApp(); app != nullptr && app->m_pszHelpFilePath != nullptr)
        app->HtmlHelp(
            reinterpret_cast<DWORD_PTR>(static_cast<LPCSTR>(CString(app->m_pszHelpFilePath) + "::/FilesOnuSD.htm")),
            HH_DISPLAY_TOPIC);
}
