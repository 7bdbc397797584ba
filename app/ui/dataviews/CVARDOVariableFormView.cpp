#include "app/ui/dataviews/CVARDOVariableFormView.h"

#include "afxwin/controls/ListViewCodes.h"
#include "afxwin/dialogs/CDataExchange.h"
#include "afxwin/gdi/CDC.h"
#include "afxwin/window/WaitCursor.h"
#include "afxwin/window/WinUserCodes.h"
#include "app/ui/framework/CVARDOComboTexts.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "app/ui/framework/IVARDOApplication.h"
#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/document/CVARDOManagerDoc.h"
#include "app/model/CVARDOTroviBox.h"
#include "app/ui/Resource.h"
#include "app/ui/dataviews/CVARDOExportFile.h"
#include "app/ui/framework/CVARDOExportText.h"
#include "app/ui/dialogs/programs/CVARDOExportNetworkFormatDlg.h"
#include "app/ui/dataviews/IVARDODataTreeRefill.h"
#include "app/ui/views/IVARDOTreeRegistry.h"

#include <cstdlib>

IMPLEMENT_DYNAMIC(CVARDOVariableFormView, CVARDOFormView)

namespace {

constexpr DWORD kVariableListStyle =
    WS_CHILD | WS_VISIBLE | WS_BORDER | WS_GROUP | WS_TABSTOP | LVS_REPORT | LVS_SHOWSELALWAYS;
constexpr const char* kIntervalSeconds[] = {"5", "10", "15", "20", "30", "60", "120", "300"};
constexpr int kProgressSize = 80;

// The language texts of a switch, in the order they are loaded, with the end of their failure
// lines; the first labels the interval box, the others the four buttons.
struct VariableText {
    UINT id;
    const char* failure;
};
constexpr VariableText kVariableTexts[] = {{IDS_VARDO_REFRESH, "Failed to read string for reload static text"},
                                           {IDS_VARDO_READ, "Failed to read string for read button"},
                                           {IDS_VARDO_COPY, "Failed to read string for copy button"},
                                           {IDS_VARDO_SAVE, "Failed to read string for save button"},
                                           {IDS_VARDO_RESET, "Failed to read string for remove button"}};

} // namespace

BEGIN_MESSAGE_MAP(CVARDOVariableFormView, CVARDOFormView)
ON_WM_CREATE()
ON_WM_SIZE()
ON_WM_ERASEBKGND()
ON_WM_SETFOCUS()
ON_WM_TIMER()
ON_WM_DESTROY()
ON_CBN_SELCHANGE(IDC_VARDO_UPDATE_INTERVAL, OnSelChangeComboUpdate)
END_MESSAGE_MAP()

CVARDOVariableFormView::CVARDOVariableFormView(UINT nIDTemplate, const Traits& traits)
    : CVARDOFormView(nIDTemplate), m_traits(traits) {}

CVARDOVariableFormView::~CVARDOVariableFormView() = default;

CString CVARDOVariableFormView::Where(const char* operation) const {
    return vardo::Where(m_traits.className, operation);
}

void CVARDOVariableFormView::DoDataExchange(CDataExchange* pDX) {
    CVARDOFormView::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_VARDO_UPDATE_INTERVAL, m_interval);
    DDX_Control(pDX, static_cast<int>(m_traits.readButton), m_btnRead);
    DDX_Control(pDX, static_cast<int>(m_traits.copyButton), m_btnCopy);
    DDX_Control(pDX, static_cast<int>(m_traits.saveButton), m_btnSave);
    DDX_Control(pDX, static_cast<int>(m_traits.removeButton), m_btnRemove);
}

int CVARDOVariableFormView::Initialize() {
    return vardo::Guarded(Where("Initialize"), FALSE, [&]() -> BOOL {
        if (m_pApplication == nullptr && !CVARDOFormView::Initialize())
            return FALSE;
        m_intervals.clear();
        m_intervals.push_back(vardo::LoadText(IDS_VARDO_NONE));
        for (const char* seconds : kIntervalSeconds)
            m_intervals.emplace_back(seconds);
        if (::IsWindow(m_interval.GetSafeHwnd())) {
            CVARDOComboTexts::Fill(m_interval, m_intervals);
            m_interval.SetCurSel(0);
            m_interval.EnableWindow(FALSE);
        }
        return TRUE;
    });
}

void CVARDOVariableFormView::OnInitialUpdate() {
    CVARDOFormView::OnInitialUpdate();
    if (!Initialize())
        vardo::LogFailure(Where("OnInitialUpdate") + " - Failed to initialise table form");
    Arrange();
}

// ---- the list ------------------------------------------------------------------------------------

int CVARDOVariableFormView::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CVARDOFormView::OnCreate(lpCreateStruct) == -1)
        return -1;
    return CreateTable() ? 0 : -1;
}

int CVARDOVariableFormView::CreateTable() {
    return vardo::Guarded(Where("CreateTable"), FALSE, [&]() -> BOOL {
        if (!m_list.CreateEx(WS_EX_CLIENTEDGE, "SysListView32", nullptr, kVariableListStyle, CRect(0, 0, 0, 0), this,
                             IDC_VARDO_DATA_LIST))
            return FALSE;
        m_list.SetFont(GetFont());
        m_list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
        m_headerImages.Create(IDB_VARDO_HEADER_CHECKS, 16, 4, RGB(255, 0, 255));
        m_list.GetHeaderCtrl()->SetImageList(&m_headerImages);
        return TRUE;
    });
}

void CVARDOVariableFormView::InitListCtrl() {
    vardo::Guarded(Where("InitListCtrl"), [&] {
        for (int column = m_list.GetColumnCount() - 1; column >= 0; --column)
            m_list.DeleteColumn(column);
        CRect window;
        m_list.GetWindowRect(&window);
        const int width = window.Width() - 1;
        int used = 0;
        for (int column = 0; column < m_traits.columnCount; ++column) {
            const bool last = column == m_traits.columnCount - 1;
            const int columnWidth =
                last ? width - used - 2 : width * m_traits.columns[column].weight / m_traits.weightTotal;
            used += columnWidth;
            m_list.InsertColumn(column, vardo::LoadText(m_traits.columns[column].title), LVCFMT_LEFT, columnWidth);
            LVCOLUMN format{};
            format.mask = LVCF_FMT;
            format.fmt = LVCFMT_CENTER;
            m_list.SetColumn(column, &format);
        }
        m_bColumnsBuilt = true;
    });
}

void CVARDOVariableFormView::ResizeListCtrl() {
    CRect window;
    m_list.GetWindowRect(&window);
    for (int column = 0; column < m_list.GetColumnCount() && column < m_traits.columnCount; ++column)
        m_list.SetColumnWidth(column, window.Width() * m_traits.columns[column].weight / m_traits.weightTotal);
}

void CVARDOVariableFormView::OnSize(UINT nType, int cx, int cy) {
    CVARDOFormView::OnSize(nType, cx, cy);
    if (nType != SIZE_MINIMIZED && cx != 0 && cy != 0)
        Arrange();
}

// The list below the row of controls, its columns by their weights.
void CVARDOVariableFormView::Arrange() {
    if (!::IsWindow(m_list.GetSafeHwnd()) || !::IsWindow(m_btnRead.GetSafeHwnd()))
        return;
    CRect client;
    GetClientRect(&client);
    const int top = RowBottom(m_btnRead) + 3;
    m_list.MoveWindow(client.left, top, client.Width(), client.bottom - top);
    ResizeListCtrl();
}

BOOL CVARDOVariableFormView::OnEraseBkgnd(CDC* pDC) {
    return FillClient(pDC, COLOR_BTNFACE);
}

// ---- reading -------------------------------------------------------------------------------------

int CVARDOVariableFormView::ReadVariable() {
    if (m_pDocument == nullptr) {
        vardo::LogFailure(Where("ReadVariable") + " - Invalid main document");
        return 0;
    }
    if (!m_pDocument->IsDeviceConnected())
        EmptyForm();
    return 1;
}

int CVARDOVariableFormView::ReadData() {
    return vardo::Guarded(Where("ReadData"), 0, [&] {
        CWaitCursor wait;
        if (!m_bColumnsBuilt)
            InitListCtrl();
        if (ReadVariable() != 0) {
            if (m_bListFilled)
                UpdateListCtrlWithValues();
            else
                FillListCtrlWithValues();
        }
        return 1;
    });
}

int CVARDOVariableFormView::UpdateVariableData() {
    return vardo::Guarded(Where("UpdateVariableData"), 0, [&] {
        if (!m_bColumnsBuilt)
            InitListCtrl();
        if (ReadVariable() != 0)
            UpdateListCtrlWithValues();
        EnableExport(::IsWindow(m_list.GetSafeHwnd()) && m_list.GetItemCount() > 0 ? TRUE : FALSE, false);
        return 1;
    });
}

void CVARDOVariableFormView::EnableExport(BOOL enable, bool withInterval) {
    for (CWnd* control :
         {static_cast<CWnd*>(&m_btnCopy), static_cast<CWnd*>(&m_btnSave), static_cast<CWnd*>(&m_btnRemove)})
        if (::IsWindow(control->GetSafeHwnd()))
            control->EnableWindow(enable);
    if (withInterval && ::IsWindow(m_interval.GetSafeHwnd()))
        m_interval.EnableWindow(enable);
}

void CVARDOVariableFormView::FinishFill(const char* noTreeFailure, const char* treeFailure) {
    if (m_list.GetItemCount() == 0) {
        EnableExport(FALSE, true);
        m_bListFilled = true;
        return;
    }
    EnableExport(TRUE, true);
    IVARDOTreeRegistry* trees = IVARDOTreeRegistry::Of(m_pApplication);
    m_pDataTreeView = trees != nullptr ? trees->GetDataTreeView() : nullptr;
    if (m_pDataTreeView == nullptr) {
        vardo::LogFailure(Where("FillListCtrlWithValues") + noTreeFailure);
        return;
    }
    if (!UpdateDataTree(*m_pDataTreeView) && treeFailure != nullptr) {
        vardo::LogFailure(Where("FillListCtrlWithValues") + treeFailure);
        return;
    }
    m_bListFilled = true;
}

int CVARDOVariableFormView::EmptyForm() {
    return vardo::Guarded(Where("EmptyForm"), 0, [&] {
        m_list.DeleteAllItems();
        m_progress.Clear();
        if (m_device.get() == nullptr && ::IsWindow(m_btnRead.GetSafeHwnd()))
            m_btnRead.EnableWindow(FALSE);
        EnableExport(FALSE, true);
        if (::IsWindow(m_interval.GetSafeHwnd()))
            m_interval.SetCurSel(0);
        KillRefreshTimer();
        m_bListFilled = false;
        return 1;
    });
}

void CVARDOVariableFormView::StartProgress(int count) {
    if (!::IsWindow(m_progress.GetSafeHwnd()) && count > 0) {
        CString prefix;
        prefix.Format("%s: ", vardo::LoadText(m_traits.progressTitle).GetString());
        m_progress.Create(prefix, kProgressSize, count, TRUE, 0);
    }
}

void CVARDOVariableFormView::StepProgress(int index, int count) {
    if (!::IsWindow(m_progress.GetSafeHwnd()))
        return;
    CString prefix;
    prefix.Format("%s: ", vardo::LoadText(m_traits.progressTitle).GetString());
    CString text;
    text.Format("%s %d%%", prefix.GetString(), (index + 1) * 100 / count);
    m_progress.SetText(text);
    m_progress.StepIt();
    if (IVARDOProgramView* view = ProgramView())
        view->PumpWaitingMessages();
}

// ---- cyclic refresh ------------------------------------------------------------------------------

void CVARDOVariableFormView::OnSelChangeComboUpdate() {
    vardo::Guarded(Where("OnSelChangeComboUpdate"), [&] {
        const int selected = m_interval.GetCurSel();
        if (selected <= 0) {
            StopValueTimer();
            m_interval.SetCurSel(0);
            m_progress.Clear();
            return;
        }
        CString text;
        m_interval.GetLBText(selected, text);
        const int seconds = std::atoi(text);
        StopValueTimer();
        m_interval.SetCurSel(selected);
        m_bRefreshRunning = SetTimer(m_traits.timer, static_cast<UINT>(seconds) * 1000u, nullptr) != 0;
    });
}

void CVARDOVariableFormView::OnTimer(UINT_PTR nIDEvent) {
    CVARDOFormView::OnTimer(nIDEvent);
    vardo::Guarded(Where("OnTimer"), [&] {
        if (!::IsWindow(GetSafeHwnd())) {
            if (m_bRefreshRunning)
                StopValueTimer();
            return;
        }
        if (m_pDocument == nullptr || !m_pDocument->IsDeviceConnected())
            return;
        if (!UpdateVariableData()) {
            vardo::LogFailure(Where("OnTimer") + " - Failed to update " + m_traits.kind + " variable data");
            CVARDOFormView::OnTimer(nIDEvent);
            return;
        }
        if (m_pDocument != nullptr)
            m_pDocument->GetConnectedUnit().StopCheckDisconnectionTimer();
    });
}

void CVARDOVariableFormView::KillRefreshTimer() {
    if (m_bRefreshRunning && ::IsWindow(GetSafeHwnd()))
        KillTimer(m_traits.timer);
    m_bRefreshRunning = false;
}

bool CVARDOVariableFormView::StopValueTimer() {
    return vardo::Guarded(Where("StopValueTimer"), false, [&] {
        if (m_bRefreshRunning) {
            KillRefreshTimer();
            if (m_pDocument != nullptr)
                m_pDocument->GetConnectedUnit().ResumeCheckDisconnectionTimer();
        }
        if (::IsWindow(m_progress.GetSafeHwnd())) {
            m_progress.Cancel();
            m_progress.Clear();
            m_progress.DestroyWindow();
        }
        if (::IsWindow(m_interval.GetSafeHwnd()))
            m_interval.SetCurSel(0);
        return true;
    });
}

// ---- reset, focus, language ----------------------------------------------------------------------

void CVARDOVariableFormView::RemoveAllData() {
    if (!::IsWindow(m_list.GetSafeHwnd()))
        return;
    m_list.DeleteAllItems();
    m_list.Invalidate();
}

int CVARDOVariableFormView::Remove() {
    return vardo::Guarded(Where("Remove"), 0, [&] {
        CWaitCursor wait;
        KillRefreshTimer();
        RemoveAllData();
        m_progress.Clear();
        EnableExport(FALSE, true);
        if (::IsWindow(m_interval.GetSafeHwnd()))
            m_interval.SetCurSel(0);
        m_bListFilled = false;
        return 1;
    });
}

bool CVARDOVariableFormView::RemoveValueTimer() {
    return Remove() != 0;
}

void CVARDOVariableFormView::OnButtonRemove() {
    if (!Remove())
        vardo::LogFailure(Where("OnButtonRemove") + " - Failed to remove form fields");
}

void CVARDOVariableFormView::OnButtonRead() {
    vardo::Guarded(Where("OnButtonRead"), [&] {
        m_bListFilled = false;
        const BOOL read = ReadData() == 1 ? TRUE : FALSE;
        m_interval.EnableWindow(read);
    });
}

void CVARDOVariableFormView::OnSetFocus(CWnd* pOldWnd) {
    CVARDOFormView::OnSetFocus(pOldWnd);
    vardo::Guarded(Where("OnSetFocus"), [&] {
        Initialize();
        if (ProgramView() == nullptr)
            return;
        m_device = m_pDocument->GetConnectedUnit().GetDevice();
        const BOOL rows = m_list.GetItemCount() > 0 ? TRUE : FALSE;
        if (m_device.get() == nullptr) {
            m_btnRead.EnableWindow(FALSE);
            if (!rows)
                EnableExport(FALSE, true);
        } else {
            if (!TakeCollection())
                return;
            m_collectionOwner = m_device;
            m_btnRead.EnableWindow(TRUE);
            EnableExport(rows, true);
            if (!rows)
                ShowWhatWasRead();
        }
        Invalidate();
    });
}

int CVARDOVariableFormView::UpdateAllPages(HINSTANCE hInstance) {
    return vardo::Guarded(Where("UpdateAllPages"), 0, [&] {
        if (!Initialize()) {
            vardo::LogFailure(Where("UpdateAllPages") + " - Failed to initialize");
            return 0;
        }
        IVARDOProgramView* view = ProgramView();
        if (view == nullptr) {
            vardo::LogFailure(Where("UpdateAllPages") + " - Invalid view");
            return 0;
        }
        if (hInstance == nullptr) {
            vardo::LogFailure(Where("UpdateAllPages") + " - Invalid instance");
            return 0;
        }
        CString texts[std::size(kVariableTexts)];
        for (std::size_t index = 0; index < std::size(kVariableTexts); ++index) {
            UINT id = kVariableTexts[index].id;
            view->LoadStringFromDLL(texts[index], &hInstance, &id);
            if (texts[index].IsEmpty()) {
                vardo::LogFailure(Where("UpdateAllPages") + " - " + kVariableTexts[index].failure);
                return 0;
            }
        }
        const UINT controls[] = {IDC_VARDO_UPDATE_LABEL, m_traits.readButton, m_traits.copyButton, m_traits.saveButton,
                                 m_traits.removeButton};
        for (std::size_t index = 0; index < std::size(controls); ++index)
            SetDlgItemText(static_cast<int>(controls[index]), texts[index]);
        if (m_list.GetItemCount() > 0) {
            m_interval.EnableWindow(TRUE);
            m_bColumnsBuilt = false;
            UpdateVariableData();
        }
        return 1;
    });
}

void CVARDOVariableFormView::OnDestroy() {
    m_intervals.clear();
    KillRefreshTimer();
    m_progress.Clear();
    m_pApplication = nullptr;
    m_pDocument = nullptr;
    m_pMainView = nullptr;
    m_pDataTreeView = nullptr;
    CVARDOFormView::OnDestroy();
}

// ---- export --------------------------------------------------------------------------------------

void CVARDOVariableFormView::OnButtonSave() {
    Export(true);
}

void CVARDOVariableFormView::OnButtonCopy() {
    Export(false);
}

void CVARDOVariableFormView::Export(bool toFile) {
    const CString where = Where(toFile ? "OnButtonSave" : "OnButtonCopy");
    vardo::Guarded(where, [&] {
        CVARDOExportNetworkFormatDlg format(this);
        format.m_bHasSelection = m_list.GetSelectedCount() > 0;
        if (format.DoModal() != IDOK)
            return;
        CString path;
        if (toFile && !CVARDOExportFile::ChooseSaveFile(AfxGetMainWnd(), nullptr, path))
            return;
        CWaitCursor wait;
        CVARDOExportText text(toFile ? CVARDOExportText::LineEnd::CrLf : CVARDOExportText::LineEnd::Lf);
        WriteExport(text, CVARDOExportText::SeparatorFromChoice(format.m_strSeparator),
                    std::atoi(format.m_strPrecision), format.m_bDecimalComma != 0, format.m_bExportAll != 0);
        if (toFile)
            CVARDOExportFile::Save(this, path, text, nullptr);
        else
            text.PutOnClipboard(GetSafeHwnd(), where + " - memory allocation failed");
    });
}

void CVARDOVariableFormView::WriteExport(CVARDOExportText& text, const CString& separator, int precision, bool comma,
                                         bool all) {
    const auto joined = [&](auto field) {
        CString line;
        for (int index = 0; index < m_traits.exportCount; ++index)
            line += (index > 0 ? separator : CString()) + field(index);
        return line;
    };
    text.AddLine(joined([&](int index) { return vardo::LoadText(m_traits.exportTitles[index]); }));
    for (int row = 0; row < m_list.GetItemCount(); ++row) {
        if (!all && (m_list.GetItemState(row, LVIS_SELECTED) & LVIS_SELECTED) == 0)
            continue;
        const CString line = joined([&](int index) {
            const int column = m_traits.exportColumns[index];
            const CString shown = m_list.GetItemText(row, column);
            return column == m_traits.valueColumn ? CVARDOExportText::FormatVariableValue(shown, precision, comma)
                                                  : shown;
        });
        if (!line.IsEmpty())
            text.AddLine(line);
    }
}
