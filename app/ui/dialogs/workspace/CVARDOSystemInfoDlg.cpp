/*
 * Lists the program files and components found on this machine with version, size, type and time
 * of change, and copies the list as text. Opening the dialog creates the columns first, then the
 * images, then one row for each component whose file is found. The column table kInfoColumns
 * drives the headings, the widths and the copying, and AddComponent fills its cells in the same
 * order. A change of the window's size shares the list's new width out among the columns again.
 */
#include "app/ui/dialogs/workspace/CVARDOSystemInfoDlg.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "app/core/CVARDOComponentVersion.h"
#include "app/core/CVARDOFilePathParts.h"
#include "app/ui/framework/IVARDOApplication.h"
#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/ui/Resource.h"
#include "app/ui/framework/CVARDOColumnShares.h"
#include "app/ui/framework/CVARDOClipboardText.h"
#include "win/Module.h"

#include <cstring>
#include <strings.h>

BEGIN_MESSAGE_MAP(CVARDOSystemInfoDlg, CVARDOResizableDlg)
ON_WM_SIZE()
ON_BN_CLICKED(IDC_VARDO_SYSTEM_INFO_COPY, OnButtonCopy)
ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {

// The number beside each heading is the column's weight in the shared width. AddComponent writes
// its cells by fixed index, so a reordered table needs the same change there.
constexpr CVARDOColumnShares::Column kInfoColumns[] = {{IDS_VARDO_COLUMN_COMPONENT, 5},
                                                       {IDS_VARDO_COLUMN_VERSION, 3},
                                                       {IDS_VARDO_COLUMN_SIZE, 3},
                                                       {IDS_VARDO_TYPE, 4},
                                                       {IDS_VARDO_COLUMN_CHANGED, 4}};
// The sum of the weights above, 5 + 3 + 3 + 4 + 4; it has to follow any change to them.
constexpr int kInfoWeights = 19;

// The components after the two program files, in the list's order.
struct Component {
    const char* file;
    // Index into the strip of component images that OnInitDialog loads.
    int image;
    UINT type;
};
constexpr Component kComponents[] = {
    {"VARDOinterface.dll", 0, IDS_VARDO_FILE_KIND_PROGRAM_LIBRARY},
    {"ZukRAS.dll", 0, IDS_VARDO_FILE_KIND_PROGRAM_LIBRARY},
    {"Meterwire.dll", 2, IDS_VARDO_FILE_KIND_PROGRAM_LIBRARY},
    {"zukcommon.dll", 2, IDS_VARDO_FILE_KIND_PROGRAM_LIBRARY},
    {"TroviListX.ocx", 8, IDS_VARDO_FILE_KIND_ACTIVEX_CONTROL},
    {"TroviModuleX.ocx", 8, IDS_VARDO_FILE_KIND_ACTIVEX_CONTROL},
    {"VARDOinterface_EN.dll", 5, IDS_VARDO_FILE_KIND_LANGUAGE_LIBRARY},
    {"VARDOinterface_FR.dll", 6, IDS_VARDO_FILE_KIND_LANGUAGE_LIBRARY},
    {"VARDOinterface_IT.dll", 7, IDS_VARDO_FILE_KIND_LANGUAGE_LIBRARY},
    {"VARDOManager_EN.dll", 5, IDS_VARDO_FILE_KIND_LANGUAGE_LIBRARY},
    {"VARDOManager_FR.dll", 6, IDS_VARDO_FILE_KIND_LANGUAGE_LIBRARY},
    {"VARDOManager_IT.dll", 7, IDS_VARDO_FILE_KIND_LANGUAGE_LIBRARY},
    {"TroviListX_EN.dll", 5, IDS_VARDO_FILE_KIND_LANGUAGE_LIBRARY},
    {"TroviModuleX_EN.dll", 5, IDS_VARDO_FILE_KIND_LANGUAGE_LIBRARY},
};

constexpr int kComponentImageSize = 16;

// Ignores case, so "A.DLL" ends in ".dll". The length is tested first: a name shorter than the
// ending does not match.
bool HasEnding(const CString& name, const char* ending) {
    const int length = static_cast<int>(std::strlen(ending));
    return name.GetLength() >= length && strcasecmp(name.Right(length).GetString(), ending) == 0;
}

// Where a component of the Windows name lies here: a library or control as the layer's loader
// finds "X.dll", a program by its name without ".exe"; empty when it is nowhere.
CString ComponentPath(const CString& name) {
    // Both endings are four characters long, so one cut fits both: "TroviListX.ocx" becomes
    // "TroviListX" and is looked up as "TroviListX.dll".
    if (HasEnding(name, ".dll") || HasEnding(name, ".ocx"))
        return win::FindModuleFile((name.Left(name.GetLength() - 4) + ".dll").GetString()).c_str();
    const CString program = HasEnding(name, ".exe") ? name.Left(name.GetLength() - 4) : name;
    const CString found = CVARDOComponentVersion(program).GetFilePath();
    // A result without a slash is a bare name and not a location, and counts as not found.
    return found.Find('/') >= 0 ? found : CString();
}

} // namespace

CVARDOSystemInfoDlg::CVARDOSystemInfoDlg(CWnd* pParent) : CVARDOResizableDlg(IDD_VARDO_SYSTEM_INFO_DLG, pParent) {}

void CVARDOSystemInfoDlg::DoDataExchange(CDataExchange* pDX) {
    CVARDOResizableDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_VARDO_SYSTEM_INFO_LIST, m_list);
}

BOOL CVARDOSystemInfoDlg::OnInitDialog() {
    return vardo::Guarded("CVARDOSystemInfoDlg::OnInitDialog", FALSE, [&]() -> BOOL {
        // The base class comes first: its data exchange attaches m_list to the control, and every
        // later call on the list needs that.
        CVARDOResizableDlg::OnInitDialog();
        AddAnchor(IDOK, AnchorBottomRight);
        AddAnchor(IDC_VARDO_SYSTEM_INFO_COPY, AnchorBottomLeft);
        AddAnchor(IDC_VARDO_SYSTEM_INFO_LIST, AnchorTopLeft, AnchorBottomRight);
        // The columns have to exist before FillList writes into them and before a resize sets
        // their widths.
        InitListCtrl();
        LimitToDesktop(false);
        EnableSaveRestore("VARDOSystemInfoDlg");
        // Images are 16 pixels wide, and pure green is the transparent colour. The highest index
        // used in this file is 8, so the strip needs at least nine images.
        m_images.Create(IDB_VARDO_COMPONENTS, kComponentImageSize, 1, RGB(0, 255, 0));
        m_list.SetImageList(&m_images, LVSIL_SMALL);
        m_list.SetFont(GetFont());
        m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
        if (FillList())
            return TRUE;
        vardo::LogFailure("CVARDOSystemInfoDlg::OnInitDialog - Failed to fill list control with ");
        return FALSE;
    });
}

BOOL CVARDOSystemInfoDlg::InitListCtrl() {
    return vardo::Guarded("CVARDOSystemInfoDlg::InitListCtrl", FALSE, [&]() -> BOOL {
        CRect rect;
        m_list.GetWindowRect(&rect);
        const std::vector<int> widths = CVARDOColumnShares::Widths(kInfoColumns, kInfoWeights, rect.Width(), true);
        for (int column = 0; column < static_cast<int>(widths.size()); ++column)
            m_list.InsertColumn(column, vardo::LoadText(kInfoColumns[column].heading), LVCFMT_LEFT,
                                widths[static_cast<std::size_t>(column)]);
        return TRUE;
    });
}

// Without a running application the TBQ names are taken; any edition other than TBQ lists the VTM
// ones. The result is TRUE even when components are missing, so a partial installation still opens
// the dialog.
BOOL CVARDOSystemInfoDlg::FillList() {
    IVARDOApplication* app = IVARDOApplication::Running();
    const bool tbq = app == nullptr || app->IsTBQEdition();
    const CString application = vardo::LoadText(IDS_VARDO_FILE_KIND_APPLICATION);
    AddComponent(tbq ? "TBQ.exe" : "VTM.exe", tbq ? 4 : 1, application);
    AddComponent(tbq ? "VavOZEzuvev.exe" : "RozOVAvezed.exe", 3, application);
    for (const Component& component : kComponents)
        AddComponent(component.file, component.image, vardo::LoadText(component.type));
    return TRUE;
}

// Adds one row, or logs a notice and adds none when the file cannot be found; FillList goes on
// with the next component either way.
BOOL CVARDOSystemInfoDlg::AddComponent(const CString& name, int image, const CString& type) {
    return vardo::Guarded("CVARDOSystemInfoDlg::AddComponent", FALSE, [&]() -> BOOL {
        const CString path = ComponentPath(name);
        const CVARDOFileSpec file(path.GetString());
        if (path.IsEmpty() || !file.Exists()) {
            zuk::LogLine(zuk::CMonitor::Notice,
                         "CVARDOSystemInfoDlg::AddComponent - Component: \"" + name + "\" not istalled");
            return FALSE;
        }
        // The first cell shows the name of the file found, which can differ from the name asked
        // for: a control is found as a ".dll". The row number returned by the insertion is used
        // for the other cells, so they land in the right row wherever it was placed.
        const int row = m_list.InsertItem(m_list.GetItemCount(), file.GetFileName(), image);
        m_list.SetItemText(row, 1, CVARDOComponentVersion(path).GetFileVersion());
        m_list.SetItemText(row, 2, file.GetFileSize() + " B");
        m_list.SetItemText(row, 3, type);
        m_list.SetItemText(row, 4, file.GetFileTimeModified());
        return TRUE;
    });
}

void CVARDOSystemInfoDlg::OnSize(UINT nType, int cx, int cy) {
    // The base class goes first, so that the anchored list already has its new size when its width
    // is measured.
    CVARDOResizableDlg::OnSize(nType, cx, cy);
    vardo::Guarded("CVARDOSystemInfoDlg::OnSize", [&] {
        // Size messages can arrive before the list is attached, and a minimised or empty window
        // has no width to share out.
        if (nType != SIZE_MINIMIZED && cx != 0 && cy != 0 && ::IsWindow(m_list.m_hWnd))
            ResizeListCtrl();
    });
}

BOOL CVARDOSystemInfoDlg::ResizeListCtrl() {
    return vardo::Guarded("CVARDOSystemInfoDlg::ResizeListCtrl", FALSE, [&]() -> BOOL {
        CRect rect;
        m_list.GetWindowRect(&rect);
        const std::vector<int> widths = CVARDOColumnShares::Widths(kInfoColumns, kInfoWeights, rect.Width(), false);
        for (int column = 0; column < static_cast<int>(widths.size()); ++column)
            m_list.SetColumnWidth(column, widths[static_cast<std::size_t>(column)]);
        return TRUE;
    });
}

// Each row becomes a line of its cells joined by ": ", with a line break before and after it. Two
// rows therefore stand apart by a blank line, as in "\nA.dll: 1.0: 10 B: ...\n\nB.dll: ...\n". An
// empty list gives an empty text.
void CVARDOSystemInfoDlg::OnButtonCopy() {
    vardo::Guarded("CVARDOSystemInfoDlg::OnButtonCopy", [&] {
        CString text;
        for (int row = 0; row < m_list.GetItemCount(); ++row) {
            text += "\n";
            for (int column = 0; column < static_cast<int>(std::size(kInfoColumns)); ++column)
                text += (column > 0 ? ": " : "") + m_list.GetItemText(row, column);
            text += "\n";
        }
        CVARDOClipboardText::Put(*this, text);
    });
}

void CVARDOSystemInfoDlg::OnDestroy() {
    // The anchors refer to child windows and are removed before the base class handles the
    // destruction.
    vardo::Guarded("CVARDOSystemInfoDlg::OnDestroy", [&] { RemoveAllAnchors(); });
    CVARDOResizableDlg::OnDestroy();
}
