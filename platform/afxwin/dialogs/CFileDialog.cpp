#include "afxwin/dialogs/CFileDialog.h"

#include "afxwin/dialogs/FileDialogWidget.h"
#include "afxwin/resource/DialogBuilder.h"
#include "afxwin/resource/ResourceLoader.h"
#include "afxwin/resource/ResourceTypes.h"
#include "afxwin/window/MessageBox.h"
#include "afxwin/window/ModalPoint.h"
#include "afxwin/window/QtText.h"
#include "afxwin/window/WindowTable.h"
#include "win/FullPathName.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <algorithm>
#include <cstring>

IMPLEMENT_DYNAMIC(CFileDialog, CDialog)

namespace {

constexpr int kClassicIds[] = {0x0440, 0x0441, 0x0442, 0x0443, lst1,     lst2,  cmb1,
                               cmb2,   edt1,   chx1,   IDOK,   IDCANCEL, 0x040E};
constexpr DWORD kMaxFile = 260;
const char* const kReplacePrompt = "%s ist bereits vorhanden.\nM\xF6"
                                   "chten Sie die Datei ersetzen?";

bool IsClassic(int id) {
    return std::find(std::begin(kClassicIds), std::end(kClassicIds), id) != std::end(kClassicIds);
}

// The structure's "Text\0*.a;*.b\0…\0\0" pairs as Qt's "Text (*.a *.b)" filters. The walk stops at
// the first empty text or pattern, so it never reads past the closing pair of terminators.
QStringList QtFilters(LPCSTR filter) {
    QStringList filters;
    if (filter == nullptr)
        return filters;
    for (const char* text = filter; *text != '\0';) {
        const char* pattern = text + std::strlen(text) + 1;
        if (*pattern == '\0')
            break;
        CString patterns = pattern;
        patterns.Replace(';', ' ');
        // "*.*" takes every file, also one without an extension, as the system's dialog has it;
        // the toolkit would match only names with a dot.
        patterns = " " + patterns + " ";
        patterns.Replace(" *.* ", " * ");
        patterns.Trim();
        filters << afxwin::ToQString(text) + QStringLiteral(" (") + afxwin::ToQString(static_cast<LPCSTR>(patterns)) +
                       QStringLiteral(")");
        text = pattern + std::strlen(pattern) + 1;
    }
    return filters;
}

// The class's "text|pattern|…||" filter in the structure's form: '\0' for each '|', closed by two
// terminators however the caller ended it.
std::string StructureFilter(LPCSTR filter) {
    std::string structure = filter != nullptr ? filter : "";
    std::replace(structure.begin(), structure.end(), '|', '\0');
    structure.append(2, '\0');
    return structure;
}

QStringList TypedNames(const QString& text) {
    if (!text.contains(QLatin1Char('"')))
        return text.trimmed().isEmpty() ? QStringList() : QStringList{text.trimmed()};
    QStringList names;
    const QStringList parts = text.split(QLatin1Char('"'));
    for (int i = 1; i < parts.size(); i += 2) // the quoted parts
        if (!parts[i].isEmpty())
            names << parts[i];
    return names;
}

// A name with '*' or '?' names no file: the system's dialog takes it as a filter.
bool IsPattern(const QString& name) {
    return name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?'));
}

int LastSeparator(const CString& path) {
    return path.ReverseFind('/');
}

} // namespace

CFileDialog::CFileDialog(BOOL bOpenFileDialog, LPCSTR lpszDefExt, LPCSTR lpszFileName, DWORD dwFlags, LPCSTR lpszFilter,
                         CWnd* pParentWnd)
    : CDialog(0U, pParentWnd), m_bOpenFileDialog(bOpenFileDialog), m_filter(StructureFilter(lpszFilter)),
      m_strDefExt(lpszDefExt != nullptr ? lpszDefExt : ""), m_fileBuffer(kMaxFile, '\0') {
    if (lpszFileName != nullptr)
        std::strncpy(m_fileBuffer.data(), lpszFileName, kMaxFile - 1);
    m_ofn.lStructSize = sizeof m_ofn;
    m_ofn.lpstrFile = m_fileBuffer.data();
    m_ofn.nMaxFile = kMaxFile;
    m_ofn.Flags = dwFlags | OFN_ENABLEHOOK | OFN_EXPLORER;
    m_ofn.lpstrFilter = m_filter.empty() || m_filter[0] == '\0' ? nullptr : m_filter.c_str();
    m_ofn.nFilterIndex = 1;
    m_ofn.lpstrDefExt = m_strDefExt.IsEmpty() ? nullptr : static_cast<LPCSTR>(m_strDefExt);
}

CFileDialog::~CFileDialog() = default;

const afxwin::DialogResource* CFileDialog::FindTemplate() const {
    if (!(m_pOFN->Flags & OFN_ENABLETEMPLATE) || m_pOFN->lpTemplateName == nullptr)
        return nullptr;
    const UINT id = static_cast<UINT>(reinterpret_cast<UINT_PTR>(m_pOFN->lpTemplateName));
    return static_cast<const afxwin::DialogResource*>(afxwin::FindResourceData(
        id, RT_DIALOG, m_pOFN->hInstance != nullptr ? m_pOFN->hInstance : GetModuleHandle(nullptr)));
}

BOOL CFileDialog::CreateDialogWindow(CWnd* pParentWnd) {
    m_strTitle = m_pOFN->lpstrTitle != nullptr ? CString(m_pOFN->lpstrTitle)
                                               : CString(m_bOpenFileDialog ? "\xD6"
                                                                             "ffnen"
                                                                           : "Speichern unter");
    if (const afxwin::DialogResource* dialog = FindTemplate()) {
        if (!afxwin::DialogBuilder::Create(*this, *dialog, pParentWnd, false))
            return FALSE;
        SetWindowText(m_strTitle);
    } else if (m_pOFN->Flags & OFN_ENABLETEMPLATE) {
        return FALSE; // a missing template makes the dialog fail, as the system's does
    } else {
        const afxwin::DialogResource plain{WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER,
                                           0,
                                           0,
                                           0,
                                           380,
                                           240,
                                           m_strTitle,
                                           "MS Shell Dlg",
                                           8,
                                           400,
                                           0,
                                           nullptr,
                                           0};
        if (!afxwin::DialogBuilder::Create(*this, plain, pParentWnd, false))
            return FALSE;
    }
    EmbedFileDialog();
    CreateHookChild();
    return TRUE;
}

// The hook's child dialog has no CWnd: its procedure is the caller's hook, as in an
// explorer-style dialog, and its parent the file dialog that answers the hook's CDM_ messages.
void CFileDialog::CreateHookChild() {
    if (!(m_pOFN->Flags & OFN_ENABLEHOOK) || m_pOFN->lpfnHook == nullptr)
        return;
    CWnd builder;
    if (!builder.CreateEx(0, "#32770", "", WS_CHILD | DS_CONTROL, CRect(0, 0, 0, 0), this, 0))
        return;
    m_hookChild = builder.Detach();
    ::SetWindowLongPtr(m_hookChild, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(m_pOFN->lpfnHook));
    ::SetWindowLongPtr(m_hookChild, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CFileDialog::HookChildProc));
    ::SendMessage(m_hookChild, WM_INITDIALOG, 0, reinterpret_cast<LPARAM>(m_pOFN));
}

LRESULT CFileDialog::HookChildProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto hook = reinterpret_cast<LPOFNHOOKPROC>(::GetWindowLongPtr(hWnd, GWLP_USERDATA));
    if (hook != nullptr && hook(hWnd, message, wParam, lParam) != 0)
        return TRUE;
    return ::DefWindowProc(hWnd, message, wParam, lParam);
}

void CFileDialog::NotifyHook(UINT code) {
    if (m_hookChild == nullptr || !::IsWindow(m_hookChild))
        return;
    OFNOTIFY notify{{m_hWnd, 0, code}, m_pOFN, m_pOFN->lpstrFile};
    ::SendMessage(m_hookChild, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&notify));
}

// The folder shown, as CDM_GETFOLDERPATH gives it: its size with the terminator, copied only
// when the caller's buffer holds it.
LRESULT CFileDialog::CopyFolderPath(int size, LPSTR buffer) const {
    if (m_widget == nullptr)
        return -1;
    const std::string folder = afxwin::FromQString(QDir::cleanPath(m_widget->directory().absolutePath()));
    const auto needed = static_cast<int>(folder.size()) + 1;
    if (buffer != nullptr && size >= needed)
        std::memcpy(buffer, folder.c_str(), folder.size() + 1);
    return needed;
}

LRESULT CFileDialog::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case CDM_HIDECONTROL:
        if (CWnd* control = GetDlgItem(static_cast<int>(wParam)))
            control->ShowWindow(SW_HIDE);
        return 0;
    case CDM_GETFOLDERPATH:
        return CopyFolderPath(static_cast<int>(wParam), reinterpret_cast<LPSTR>(lParam));
    case WM_DESTROY:
        // Qt's dialog reads the folders it shows on a thread of its own, which ends only with
        // the dialog: it goes with the window, not when the window's widgets are collected later.
        delete m_widget;
        m_widget = nullptr;
        return CDialog::DefWindowProc(message, wParam, lParam);
    default:
        return CDialog::DefWindowProc(message, wParam, lParam);
    }
}

// Qt's dialog takes the place of the template's classic controls; what lies inside that place
// (their frame and labels) goes with them. Qt brings its own buttons: beside the classic fields
// the template's OK and Cancel widen the place, but a row of them below the fields does not
// stretch it down over what the template sets beside that row.
void CFileDialog::EmbedFileDialog() {
    CRect fields;
    CRect buttons;
    bool classic = false;
    for (HWND child : afxwin::WindowTable::Instance().Children(m_hWnd)) {
        CWnd* control = CWnd::FromHandle(child);
        const int id = control->GetDlgCtrlID();
        if (!IsClassic(id))
            continue;
        CRect rect;
        control->GetWindowRect(&rect);
        ScreenToClient(&rect);
        CRect& area = id == IDOK || id == IDCANCEL ? buttons : fields;
        area.UnionRect(&area, &rect);
        classic = true;
    }
    CRect place = fields;
    if (buttons.IsRectEmpty() || fields.IsRectEmpty() || buttons.top < fields.bottom) {
        place.UnionRect(&fields, &buttons);
    } else {
        place.left = std::min(fields.left, buttons.left);
        place.right = std::max(fields.right, buttons.right);
    }
    if (!classic)
        GetClientRect(&place);
    for (HWND child : afxwin::WindowTable::Instance().Children(m_hWnd)) {
        CWnd* control = CWnd::FromHandle(child);
        CRect rect;
        control->GetWindowRect(&rect);
        ScreenToClient(&rect);
        CRect inside;
        if (IsClassic(control->GetDlgCtrlID()) || (inside.IntersectRect(&rect, &place) && inside == rect))
            control->ShowWindow(SW_HIDE);
    }
    afxwin::WindowRecord* record = afxwin::FindWindowRecord(m_hWnd);
    m_widget = new afxwin::FileDialogWidget(
        record->widget, [this] { OnAccept(); }, [this] { EndDialog(IDCANCEL); });
    m_widget->setGeometry(place.left, place.top, place.Width(), place.Height());
    m_widget->setAcceptMode(m_bOpenFileDialog ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    m_widget->setFileMode(!m_bOpenFileDialog                       ? QFileDialog::AnyFile
                          : (m_pOFN->Flags & OFN_ALLOWMULTISELECT) ? QFileDialog::ExistingFiles
                          : (m_pOFN->Flags & OFN_FILEMUSTEXIST)    ? QFileDialog::ExistingFile
                                                                   : QFileDialog::AnyFile);
    const QStringList filters = QtFilters(m_pOFN->lpstrFilter);
    if (!filters.isEmpty()) {
        m_widget->setNameFilters(filters);
        const int index =
            std::clamp(static_cast<int>(m_pOFN->nFilterIndex) - 1, 0, static_cast<int>(filters.size()) - 1);
        m_widget->selectNameFilter(filters[index]);
    }
    if (m_pOFN->lpstrInitialDir != nullptr && *m_pOFN->lpstrInitialDir != '\0')
        m_widget->setDirectory(afxwin::ToQString(m_pOFN->lpstrInitialDir));
    ::SetCurrentDirectory(afxwin::FromQString(QDir::cleanPath(m_widget->directory().absolutePath())).c_str());
    if (m_pOFN->lpstrFile != nullptr && *m_pOFN->lpstrFile != '\0')
        m_widget->selectFile(afxwin::ToQString(m_pOFN->lpstrFile));
    QObject::connect(m_widget, &QFileDialog::currentChanged, m_widget, [this](const QString& path) {
        OnSelectionChanged(afxwin::FromQString(QFileInfo(path).fileName()).c_str());
    });
    if (auto* edit = m_widget->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        QObject::connect(edit, &QLineEdit::textEdited, m_widget,
                         [this](const QString& text) { OnSelectionChanged(afxwin::FromQString(text).c_str()); });
    QObject::connect(m_widget, &QFileDialog::directoryEntered, m_widget,
                     [this](const QString& folder) { OnFolderEntered(afxwin::FromQString(folder).c_str()); });
    m_widget->show();
}

void CFileDialog::OnSelectionChanged(const CString& name) {
    if (CWnd* edit = GetDlgItem(edt1))
        edit->SetWindowText(name);
    OnFileNameChange();
    NotifyHook(CDN_SELCHANGE);
}

void CFileDialog::OnFolderEntered(const CString& folder) {
    // A name the user types is taken against the folder shown, as the system's dialog does.
    ::SetCurrentDirectory(folder);
    if (CWnd* label = GetDlgItem(0x0440))
        label->SetWindowText(folder);
    OnFolderChange();
    NotifyHook(CDN_FOLDERCHANGE);
}

CString CFileDialog::WithDefaultExtension(const CString& path) const {
    if (m_pOFN->lpstrDefExt == nullptr || *m_pOFN->lpstrDefExt == '\0' || IsPattern(m_pOFN->lpstrDefExt))
        return path;
    const CString name = path.Mid(LastSeparator(path) + 1);
    if (name.Find('.') >= 0)
        return path;
    const char* ext = m_pOFN->lpstrDefExt[0] == '.' ? m_pOFN->lpstrDefExt + 1 : m_pOFN->lpstrDefExt;
    return path + "." + ext;
}

// The typed pattern becomes the list's filter, beside the caller's; the dialog stays open.
void CFileDialog::ShowPattern(const CString& typed) {
    const QString pattern = afxwin::ToQString(static_cast<LPCSTR>(typed));
    const QString filter = pattern + QStringLiteral(" (") + pattern + QStringLiteral(")");
    QStringList filters = m_widget->nameFilters();
    if (!filters.contains(filter))
        filters.prepend(filter);
    m_widget->setNameFilters(filters);
    m_widget->selectNameFilter(filter);
}

bool CFileDialog::ConfirmReplace(const CString& path) {
    if (m_bOpenFileDialog || !(m_pOFN->Flags & OFN_OVERWRITEPROMPT) ||
        !QFileInfo::exists(afxwin::ToQString(static_cast<LPCSTR>(path))))
        return true;
    CString prompt;
    prompt.Format(kReplacePrompt, static_cast<LPCSTR>(path.Mid(LastSeparator(path) + 1)));
    return ::MessageBox(m_hWnd, prompt, m_strTitle, MB_YESNO | MB_ICONEXCLAMATION) == IDYES;
}

// The caller's buffer gets the path (several: the folder, then each name, each ended by a
// zero, and a second zero); FALSE when it has no room for them.
bool CFileDialog::StoreResult(const std::vector<CString>& paths) {
    std::string packed;
    if (paths.size() == 1) {
        packed = static_cast<LPCSTR>(paths.front());
        packed.push_back('\0');
    } else {
        const CString folder = paths.front().Left(LastSeparator(paths.front()));
        packed.append(folder).push_back('\0');
        for (const CString& path : paths)
            packed.append(path.Mid(LastSeparator(path) + 1)).push_back('\0');
    }
    packed.push_back('\0');
    if (m_pOFN->lpstrFile == nullptr || packed.size() > m_pOFN->nMaxFile)
        return false;
    std::memcpy(m_pOFN->lpstrFile, packed.data(), packed.size());
    const CString& first = paths.front();
    if (m_pOFN->lpstrFileTitle != nullptr && m_pOFN->nMaxFileTitle > 0) {
        std::strncpy(m_pOFN->lpstrFileTitle, first.Mid(LastSeparator(first) + 1), m_pOFN->nMaxFileTitle - 1);
        m_pOFN->lpstrFileTitle[m_pOFN->nMaxFileTitle - 1] = '\0';
    }
    m_pOFN->nFileOffset = static_cast<WORD>(LastSeparator(first) + 1);
    const int dot = first.ReverseFind('.');
    m_pOFN->nFileExtension = static_cast<WORD>(dot > LastSeparator(first) ? dot + 1 : first.GetLength());
    m_chosen = paths;
    return true;
}

void CFileDialog::OnAccept() {
    if (CWnd* ok = GetDlgItem(IDOK); ok != nullptr && !ok->IsWindowEnabled())
        return; // a derived dialog keeps the choice from being taken
    // The typed names decide, as the classic dialog's edit does; names in quotes are several.
    const QDir folder = m_widget->directory();
    const QStringList names = TypedNames(m_widget->TypedName());
    if (names.size() == 1 && IsPattern(names.front())) {
        ShowPattern(CString(afxwin::FromQString(names.front()).c_str()));
        return;
    }
    std::vector<CString> paths;
    for (const QString& name : names)
        paths.push_back(
            WithDefaultExtension(CString(afxwin::FromQString(QDir::cleanPath(folder.absoluteFilePath(name))).c_str())));
    if (paths.empty())
        return;
    if (m_bOpenFileDialog && (m_pOFN->Flags & (OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST)))
        for (const CString& path : paths) {
            const QFileInfo info(afxwin::ToQString(static_cast<LPCSTR>(path)));
            const bool missing = (m_pOFN->Flags & OFN_FILEMUSTEXIST) ? !info.isFile() : !info.dir().exists();
            if (missing)
                return;
        }
    if (!ConfirmReplace(paths.front()) || !StoreResult(paths))
        return;
    if (OnFileNameOK())
        return;
    m_pOFN->nFilterIndex =
        static_cast<DWORD>(std::max<qsizetype>(0, m_widget->nameFilters().indexOf(m_widget->selectedNameFilter())) + 1);
    EndDialog(IDOK);
}

INT_PTR CFileDialog::DoModal() {
    m_chosen.clear();
    // The folders browsed become the current directory while the dialog is open; the one before
    // comes back afterwards, so that no other part of the process finds itself moved.
    char before[4096] = {};
    const DWORD length = ::GetCurrentDirectory(sizeof before, before);
    const INT_PTR result = CDialog::DoModal();
    if (length > 0 && length < sizeof before)
        ::SetCurrentDirectory(before);
    m_widget = nullptr;
    m_hookChild = nullptr;
    return result == IDOK ? IDOK : IDCANCEL;
}

void CFileDialog::OnModalShown() {
    // The dialog opens with the focus in the name field, as the system's does. The dialog's own
    // first focus went to the template's first control, since the classic ones are hidden: the
    // user's keys went there, and Qt rewrites a name field without the focus from the view's
    // selection, so a name typed into it gave way to the proposed one.
    if (auto* edit = m_widget->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        edit->setFocus(Qt::OtherFocusReason);
    OnInitDone();
    NotifyHook(CDN_INITDONE);
    NotifyHook(CDN_FOLDERCHANGE);
    INT_PTR answer = 0;
    const afxwin::ModalRequest request{afxwin::ModalKind::FileDialog, m_strTitle, m_pOFN->lpstrFile, m_pOFN->Flags,
                                       m_hWnd};
    if (!afxwin::ModalPoint::Answer(request, &answer) || answer == afxwin::ModalPoint::kDriven)
        return;
    // An answer without driving: OK takes what the dialog proposes, anything else cancels.
    if (answer == IDOK)
        OnAccept();
    if (m_bContinueModal)
        EndDialog(IDCANCEL);
}

void CFileDialog::OnInitDone() {}
void CFileDialog::OnFileNameChange() {}
void CFileDialog::OnFolderChange() {}
BOOL CFileDialog::OnFileNameOK() {
    return FALSE;
}

CString CFileDialog::GetPathName() const {
    return m_chosen.empty() ? CString(m_pOFN->lpstrFile != nullptr ? m_pOFN->lpstrFile : "") : m_chosen.front();
}

CString CFileDialog::GetFileName() const {
    const CString path = GetPathName();
    return path.Mid(LastSeparator(path) + 1);
}

CString CFileDialog::GetFileExt() const {
    const CString name = GetFileName();
    const int dot = name.ReverseFind('.');
    return dot >= 0 ? name.Mid(dot + 1) : CString();
}

CString CFileDialog::GetFileTitle() const {
    const CString name = GetFileName();
    const int dot = name.ReverseFind('.');
    return dot >= 0 ? name.Left(dot) : name;
}

CString CFileDialog::GetFolderPath() const {
    const CString path = GetPathName();
    const int separator = LastSeparator(path);
    return separator >= 0 ? path.Left(separator) : CString();
}

POSITION CFileDialog::GetStartPosition() const {
    return m_chosen.empty() ? nullptr : reinterpret_cast<POSITION>(static_cast<std::intptr_t>(1));
}

CString CFileDialog::GetNextPathName(POSITION& pos) const {
    const auto index = static_cast<std::size_t>(reinterpret_cast<std::intptr_t>(pos)) - 1;
    if (pos == nullptr || index >= m_chosen.size()) {
        pos = nullptr;
        return CString();
    }
    pos = index + 1 < m_chosen.size() ? reinterpret_cast<POSITION>(static_cast<std::intptr_t>(index + 2)) : nullptr;
    return m_chosen[index];
}

namespace {

BOOL RunFileDialog(BOOL open, OPENFILENAME* lpofn) {
    if (lpofn == nullptr || lpofn->lpstrFile == nullptr)
        return FALSE;
    CFileDialog dialog(open, nullptr, nullptr, 0, nullptr, CWnd::FromHandle(lpofn->hwndOwner));
    dialog.m_ofn = *lpofn; // the caller's filter is in the structure's form already
    const BOOL chosen = dialog.DoModal() == IDOK;
    *lpofn = dialog.m_ofn;
    return chosen;
}

} // namespace

BOOL GetOpenFileName(OPENFILENAME* lpofn) {
    return RunFileDialog(TRUE, lpofn);
}

BOOL GetSaveFileName(OPENFILENAME* lpofn) {
    return RunFileDialog(FALSE, lpofn);
}
