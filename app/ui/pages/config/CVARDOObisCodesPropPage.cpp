#include "app/ui/pages/config/CVARDOObisCodesPropPage.h"
#include "app/ui/framework/CVARDOFileFault.h"

#include "afx/CStringArray.h"
#include "afxwin/dialogs/CDataExchange.h"
#include "afxwin/window/WaitCursor.h"
#include "app/ui/framework/CVARDOGridColumns.h"
#include "app/ui/framework/IVARDOApplication.h"
#include "app/ui/framework/IVARDODocument.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/device/CVARDOObisCodesExchange.h"
#include "app/sidefiles/NYXObisCodesConfig.h"
#include "app/sidefiles/NYXObisCodesConfigCollection.h"
#include "app/sidefiles/OBISDecoder.h"
#include "app/ui/Resource.h"
#include "app/ui/controls/CTroviListXColumn.h"
#include "app/ui/controls/CTroviListXRow.h"
#include "app/ui/framework/CVARDOFileChooser.h"
#include "app/ui/framework/LoggedSteps.h"
#include "com/CComVariant.h"
#include "controls/grid/TroviListX_i.h"
#include "zukcommon/CVariantUtilities.h"

#include <algorithm>
#include <memory>

namespace {

enum ObisColumn : long { kObisNumberColumn, kObisCodeColumn, kObisDescriptionColumn };
constexpr int kObisWeights[3] = {55, 90, 200};
constexpr int kObisWeightSum = 345;
constexpr int kObisMinimum[3] = {60, 100, 200};
constexpr int kObisMaximum[3] = {80, 160, 2147483647};
constexpr int kObisGermanProfile = 1;
constexpr const char* kObisFolderKey = "LastSaveObisCodesFileDir";

int ObisClamped(int width, int column) {
    if (width < kObisMinimum[column])
        return kObisMinimum[column];
    return width > kObisMaximum[column] ? kObisMaximum[column] : width;
}

int ObisWidthOf(CWnd& window) {
    CRect rect;
    window.GetWindowRect(&rect);
    return rect.Width();
}

} // namespace

IMPLEMENT_DYNCREATE(CVARDOObisCodesPropPage, CVARDOResizablePage)

BEGIN_MESSAGE_MAP(CVARDOObisCodesPropPage, CVARDOConfigBasePropPage)
ON_WM_SIZE()
ON_BN_CLICKED(IDC_VARDO_OBIS_READ, OnButtonRead)
ON_BN_CLICKED(IDC_VARDO_OBIS_WRITE, OnBnClickedButtonWriteDeviceObisCodes)
ON_BN_CLICKED(IDC_VARDO_OBIS_IMPORT, OnBnClickedButtonImportObisCodes)
ON_BN_CLICKED(IDC_VARDO_OBIS_EXPORT, OnBnClickedButtonExportObisCodes)
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(CVARDOObisCodesPropPage, CVARDOConfigBasePropPage)
ON_EVENT(CVARDOObisCodesPropPage, IDC_VARDO_OBIS_GRID, DISPID_TROVILISTXEV_ENTRYDELETE, EntryDeleteListDeviceObisCodes,
         VTS_I4 VTS_PBOOL)
ON_EVENT(CVARDOObisCodesPropPage, IDC_VARDO_OBIS_GRID, DISPID_TROVILISTXEV_ITEMEDITBEGIN,
         ItemEditBeginListDeviceObisCodes, VTS_I4 VTS_I4 VTS_VARIANT VTS_PBOOL)
ON_EVENT(CVARDOObisCodesPropPage, IDC_VARDO_OBIS_GRID, DISPID_TROVILISTXEV_ITEMEDITEND, ItemEditEndListDeviceObisCodes,
         VTS_I4 VTS_I4 VTS_VARIANT VTS_PBOOL)
END_EVENTSINK_MAP()

CVARDOObisCodesPropPage::CVARDOObisCodesPropPage() : CVARDOConfigBasePropPage(IDD_VARDO_OBIS_CODES_PAGE) {}

std::array<int, 3> CVARDOObisCodesPropPage::ColumnWidths(int available, int lastLess) {
    std::array<int, 3> widths{};
    widths[0] = available * kObisWeights[0] / kObisWeightSum;
    widths[1] = available * kObisWeights[1] / kObisWeightSum;
    widths[2] = available - widths[0] - widths[1] - lastLess;
    for (int column = 0; column < 3; ++column)
        widths[column] = ObisClamped(widths[column], column);
    return widths;
}

CVARDOObisCodesPropPage::Layout CVARDOObisCodesPropPage::PageLayout(CSize client, int writeWidth, int readWidth,
                                                                   int importWidth) {
    Layout layout;
    const int width = std::max(static_cast<int>(client.cx) - 14, 500);
    const int height = std::max(static_cast<int>(client.cy) - 45, 500);
    layout.grid = CRect(7, 7, 7 + width, 7 + height);
    layout.buttonTop = height + 14;
    layout.writeLeft = width + 7 - writeWidth;
    layout.readLeft = layout.writeLeft - 6 - readWidth;
    layout.importLeft = 7;
    layout.exportLeft = 7 + importWidth + 6;
    return layout;
}

void CVARDOObisCodesPropPage::DoDataExchange(CDataExchange* pDX) {
    CVARDOConfigBasePropPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_VARDO_OBIS_READ, m_read);
    DDX_Control(pDX, IDC_VARDO_OBIS_WRITE, m_write);
    DDX_Control(pDX, IDC_VARDO_OBIS_GRID, m_grid);
    DDX_Control(pDX, IDC_VARDO_OBIS_IMPORT, m_import);
    DDX_Control(pDX, IDC_VARDO_OBIS_EXPORT, m_export);
}

BOOL CVARDOObisCodesPropPage::OnInitDialog() {
    return vardo::Guarded("CVARDOObisCodesPropPage::OnInitDialog", FALSE, [&]() -> BOOL {
        CVARDOConfigBasePropPage::OnInitDialog();
        return vardo::CheckedStep(Initialize(), "CVARDOObisCodesPropPage::OnInitDialog",
                                  "Failed to initialize property page");
    });
}

BOOL CVARDOObisCodesPropPage::Initialize() {
    return vardo::Guarded("CVARDOObisCodesPropPage::Initialize", FALSE, [&]() -> BOOL {
        if (m_grid.GetSafeHwnd() == nullptr)
            return FALSE;
        SetMinTrackSize(CSize(300, 200));
        AddAnchor(IDC_VARDO_OBIS_WRITE, AnchorBottomRight);
        AddAnchor(IDC_VARDO_OBIS_READ, AnchorBottomRight);
        AddAnchor(IDC_VARDO_OBIS_IMPORT, AnchorBottomLeft);
        AddAnchor(IDC_VARDO_OBIS_EXPORT, AnchorBottomLeft);
        m_grid.SetLocaleID(CVARDOGridColumns::Locale(m_pApp));
        CRect client;
        m_grid.GetClientRect(&client);
        const std::array<int, 3> widths = ColumnWidths(client.Width());
        const struct {
            UINT header;
            long dataType;
            long columnType;
        } columns[] = {{IDS_VARDO_OBIS_COLUMN_NUMBER, DataType_I4, ColumnType_Readonly},
                       {IDS_VARDO_OBIS_COLUMN_CODE, DataType_BStr, ColumnType_Right},
                       {IDS_VARDO_OBIS_COLUMN_DESCRIPTION, DataType_BStr, ColumnType_Readonly}};
        for (long column = 0; column < 3; ++column)
            if (IDispatch* inserted = m_grid.InsertColumn(vardo::LoadText(columns[column].header), column,
                                                          widths[column], columns[column].dataType,
                                                          columns[column].columnType))
                inserted->Release();
        return TRUE;
    });
}

BOOL CVARDOObisCodesPropPage::OnSetActive() {
    CVARDOConfigBasePropPage::OnSetActive();
    ResetActive();
    return TRUE;
}

BOOL CVARDOObisCodesPropPage::ResetActive() {
    return vardo::Guarded("CVARDOObisCodesPropPage::ResetActive", FALSE, [&]() -> BOOL {
        // The device is the document's: the view's window plays no part in reading it.
        if (m_pView == nullptr)
            return TRUE;
        if (m_pDoc == nullptr) {
            vardo::LogFailure("CVARDOObisCodesPropPage::ResetActive - Invalid main document");
            return FALSE;
        }
        if (!m_pDoc->IsDeviceConnected()) {
            m_pConnection.Release();
            if (m_grid.GetSafeHwnd() != nullptr) {
                m_grid.DeleteAll();
                m_grid.Invalidate();
            }
            EnableControls(FALSE);
            return TRUE;
        }
        const CComPtr<IVardoConnection> connection = m_pDoc->GetConnection();
        if (connection != m_pConnection) {
            EmptyPage();
            m_pConnection = connection;
        }
        EnableControls(TRUE);
        OnButtonRead();
        return TRUE;
    });
}

BOOL CVARDOObisCodesPropPage::EmptyPage() {
    return vardo::Guarded("CVARDOObisCodesPropPage::EmptyPage", FALSE, [&]() -> BOOL {
        if (m_grid.GetSafeHwnd() != nullptr) {
            m_grid.DeleteAll();
            m_grid.Invalidate();
        }
        m_pConnection.Release();
        EnableControls(FALSE);
        return TRUE;
    });
}

BOOL CVARDOObisCodesPropPage::UpdateEditField() {
    return TRUE;
}

void CVARDOObisCodesPropPage::EnableControls(BOOL bEnable) {
    vardo::Guarded("CVARDOObisCodesPropPage::EnableControls", [&] {
        const BOOL withDevice = bEnable && m_pConnection != nullptr;
        for (CWnd* control : {static_cast<CWnd*>(&m_read), static_cast<CWnd*>(&m_write)})
            if (control->GetSafeHwnd() != nullptr)
                control->EnableWindow(withDevice);
        for (CWnd* control : {static_cast<CWnd*>(&m_grid), static_cast<CWnd*>(&m_import), static_cast<CWnd*>(&m_export)})
            if (control->GetSafeHwnd() != nullptr)
                control->EnableWindow(bEnable);
    });
}

void CVARDOObisCodesPropPage::OnButtonRead() {
    vardo::Guarded("CVARDOObisCodesPropPage::OnButtonRead", [&] {
        CWaitCursor wait;
        m_grid.SetRedraw(FALSE);
        m_grid.DeleteAll();
        FillListCtrlWithValues();
        m_grid.SetRedraw(TRUE);
        m_grid.Invalidate();
        m_grid.UpdateWindow();
    });
}

bool CVARDOObisCodesPropPage::ReadDeviceCodes(CStringArray& codes) {
    CComVariant list = CVARDOObisCodesExchange(*m_pConnection).ReadList();
    // A failed read answers with a boolean or a number: rows made of it would let the next write
    // wipe the device's list.
    if (list.vt != (VT_ARRAY | VT_BSTR)) {
        vardo::LogFailure("CVARDOObisCodesPropPage::FillListCtrlWithValues - Failed to read obis codes");
        return false;
    }
    zuk::CVariantUtilities::CStringArrayFromVariant(codes, list);
    if (codes.GetSize() != kRegisters) {
        vardo::LogFailure("CVARDOObisCodesPropPage::FillListCtrlWithValues - Failed to read obis codes");
        return false;
    }
    return true;
}

void CVARDOObisCodesPropPage::FillListCtrlWithValues() {
    CWaitCursor wait;
    if (m_pConnection == nullptr) {
        vardo::LogFailure("CVARDOObisCodesPropPage::FillListCtrlWithValues - No Connection established");
        return;
    }
    CStringArray codes;
    if (!ReadDeviceCodes(codes))
        return;
    for (int position = 0; position < kRegisters; ++position)
        AddCodeRow(position + 1, codes[position]);
}

void CVARDOObisCodesPropPage::AddCodeRow(int number, const CString& code) {
    CTroviListXRow row = CTroviListXRow::AppendTo(m_grid);
    if (!row.IsValid())
        return;
    row.SetValue(kObisNumberColumn, CComVariant(number));
    row.SetValue(kObisCodeColumn, CComVariant(code.GetString()));
    row.SetValue(kObisDescriptionColumn, CComVariant(OBISDecoder::Decode(code, GetLanguageCode()).GetString()));
}

void CVARDOObisCodesPropPage::ShowFailure(const CString& text) {
    IVARDOProgramView::ShowNotice(text, this);
}

void CVARDOObisCodesPropPage::OnBnClickedButtonWriteDeviceObisCodes() {
    vardo::Guarded("CVARDOObisCodesPropPage::OnBnClickedButtonWriteDeviceObisCodes", [&] {
        if (m_pConnection == nullptr) {
            vardo::LogFailure("CVARDOObisCodesPropPage::OnBnClickedButtonWriteDeviceObisCodes - no connection established");
            return;
        }
        const long count = m_grid.GetRowCount();
        if (count != kRegisters) {
            CString text;
            text.Format("CVARDOObisCodesPropPage::OnBnClickedButtonWriteDeviceObisCodes - count of obis codes should be "
                        "32. List control contains %d elements",
                        static_cast<int>(count));
            vardo::LogFailure(text);
            return;
        }
        CStringArray codes;
        for (long position = 0; position < count; ++position) {
            CTroviListXRow row(m_grid.GetRow(position));
            const CString code = row.IsValid() ? row.GetValue(kObisCodeColumn) : CString();
            if (code.GetLength() > kMaxCodeLength) {
                CString shown;
                shown.Format(vardo::LoadText(IDS_VARDO_OBIS_CODE_TOO_LONG), code.GetString(),
                             static_cast<int>(position + 1), kMaxCodeLength);
                ShowFailure(shown);
                CString logged;
                logged.Format("CVARDOObisCodesPropPage::OnBnClickedButtonWriteDeviceObisCodes - obis code '%s' at line "
                              "%d exceeds the maximum length of %d characters",
                              code.GetString(), static_cast<int>(position + 1), kMaxCodeLength);
                vardo::LogFailure(logged);
                return;
            }
            codes.Add(code);
        }
        bool written = CVARDOObisCodesExchange(*m_pConnection).WriteCodes(codes);
        if (written) {
            if (m_pView != nullptr && m_pView->GetConnectedTroviBox().get() != nullptr)
                m_pView->GetFromConnectedDeviceAllCLBusObisKz();
            CStringArray back;
            written = ReadDeviceCodes(back) && back.GetSize() == codes.GetSize();
            for (INT_PTR i = 0; written && i < codes.GetSize(); ++i)
                written = back[i] == codes[i];
        }
        if (!written) {
            ShowFailure(vardo::LoadText(IDS_VARDO_OBIS_CODES_NOT_SET));
            vardo::LogFailure("CVARDOObisCodesPropPage::OnBnClickedButtonWriteDeviceObisCodes - failed to set obis codes");
        }
    });
}

CString CVARDOObisCodesPropPage::ObisFilter() const {
    CString filter;
    filter.Format("%s(*.obc)|*.obc|", vardo::LoadText(IDS_VARDO_OBIS_CODES).GetString());
    return filter;
}

CString CVARDOObisCodesPropPage::ChooseObisFile(BOOL open, DWORD flags) {
    const CString folder = m_pApp != nullptr ? m_pApp->GetProfileString("Settings", kObisFolderKey, "") : CString();
    return CVARDOFileChooser::Choose(open, "obc", flags, ObisFilter(), folder, AfxGetMainWnd());
}

void CVARDOObisCodesPropPage::RememberFolder(const CString& path) {
    const int slash = std::max(path.ReverseFind('/'), path.ReverseFind('\\'));
    if (m_pApp != nullptr)
        m_pApp->WriteProfileString("Settings", kObisFolderKey, slash >= 0 ? path.Left(slash) : CString());
}

void CVARDOObisCodesPropPage::OnBnClickedButtonImportObisCodes() {
    vardo::Guarded("CVARDOObisCodesPropPage::OnBnClickedButtonImportObisCodes", [&] {
        const CString path = ChooseObisFile(TRUE, OFN_HIDEREADONLY | OFN_ENABLETEMPLATE | OFN_PATHMUSTEXIST |
                                                      OFN_FILEMUSTEXIST | OFN_NONETWORKBUTTON);
        if (path.IsEmpty())
            return;
        CWaitCursor wait;
        m_grid.SetRedraw(FALSE);
        std::unique_ptr<NYXObisCodesConfigCollection> list(NYXObisCodesConfigCollection::OpenFromFile(path));
        if (!list) {
            vardo::LogFailure("CVARDOObisCodesPropPage::OnBnClickedButtonImportObisCodes - Failed to open obis codes file '" +
                              path + "'");
            m_grid.SetRedraw(TRUE);
            return;
        }
        m_grid.DeleteAll();
        for (int number = 1; number <= kRegisters; ++number) {
            const NYXObisCodesConfig* entry = list->GetConfigWithID(number);
            AddCodeRow(number, entry != nullptr ? entry->GetCode() : CString());
        }
        m_grid.SetRedraw(TRUE);
        m_grid.Invalidate();
        m_grid.UpdateWindow();
        RememberFolder(path);
    });
}

void CVARDOObisCodesPropPage::OnBnClickedButtonExportObisCodes() {
    vardo::Guarded("CVARDOObisCodesPropPage::OnBnClickedButtonExportObisCodes", [&] {
        if (m_grid.GetRowCount() != kRegisters)
            return;
        auto list = std::make_unique<NYXObisCodesConfigCollection>();
        for (long position = 0; position < kRegisters; ++position) {
            CTroviListXRow row(m_grid.GetRow(position));
            if (!row.IsValid())
                continue;
            auto* entry = new NYXObisCodesConfig;
            entry->SetID(static_cast<int>(position + 1));
            entry->SetCode(row.GetValue(kObisCodeColumn));
            list->AddConfig(entry->GetID(), entry);
        }
        const CString path =
            ChooseObisFile(FALSE, OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_ENABLETEMPLATE | OFN_PATHMUSTEXIST);
        if (path.IsEmpty())
            return;
        CWaitCursor wait;
        if (list->SaveToFile(path)) {
            RememberFolder(path);
            return;
        }
        vardo::LogFailure("CVARDOObisCodesPropPage::OnBnClickedButtonExportObisCodes - Failed to save file '" + path +
                          "'");
        CVARDOFileFault::TellNotSaved(path, this);
    });
}

bool CVARDOObisCodesPropPage::IsGridRow(LONG row) {
    return row >= 0 && row < m_grid.GetRowCount();
}

void CVARDOObisCodesPropPage::EntryDeleteListDeviceObisCodes(LONG row, BOOL* cancel) {
    vardo::Guarded("CVARDOObisCodesPropPage::EntryDeleteListDeviceObisCodes", [&] {
        if (IsGridRow(row)) {
            CTroviListXRow shown(m_grid.GetRow(row));
            if (shown.IsValid()) {
                shown.SetValue(kObisCodeColumn, CComVariant(""));
                shown.SetValue(kObisDescriptionColumn, CComVariant(""));
            }
        }
    });
    // The device always has its 32 registers: a row is emptied, never removed.
    if (cancel != nullptr)
        *cancel = TRUE;
}

void CVARDOObisCodesPropPage::ItemEditBeginListDeviceObisCodes(LONG row, LONG column, const VARIANT*, BOOL* cancel) {
    vardo::Guarded("CVARDOObisCodesPropPage::ItemEditBeginListDeviceObisCodes", [&] {
        if (IsGridRow(row) && column == kObisCodeColumn) {
            CTroviListXRow shown(m_grid.GetRow(row));
            if (shown.IsValid())
                shown.SetValue(kObisDescriptionColumn, CComVariant(""));
        }
    });
    if (cancel != nullptr)
        *cancel = FALSE;
}

void CVARDOObisCodesPropPage::ItemEditEndListDeviceObisCodes(LONG row, LONG, const VARIANT* value, BOOL* cancel) {
    vardo::Guarded("CVARDOObisCodesPropPage::ItemEditEndListDeviceObisCodes", [&] {
        CComVariant text;
        if (!IsGridRow(row) || value == nullptr || FAILED(text.ChangeType(VT_BSTR, value)))
            return;
        CTroviListXRow shown(m_grid.GetRow(row));
        if (shown.IsValid())
            shown.SetValue(kObisDescriptionColumn,
                           CComVariant(OBISDecoder::Decode(CString(text.bstrVal), GetLanguageCode()).GetString()));
    });
    if (cancel != nullptr)
        *cancel = FALSE;
}

CString CVARDOObisCodesPropPage::GetLanguageCode() {
    return m_pApp != nullptr && m_pApp->GetLanguageFromProfile() == kObisGermanProfile ? "DE" : "EN";
}

void CVARDOObisCodesPropPage::SetColumnWidths(int lastLess) {
    CRect client;
    m_grid.GetClientRect(&client);
    const std::array<int, 3> widths = ColumnWidths(client.Width(), lastLess);
    for (long column = 0; column < 3; ++column) {
        CTroviListXColumn shown(m_grid.GetColumn(column));
        if (shown.IsValid())
            shown.SetWidth(widths[column]);
    }
}

BOOL CVARDOObisCodesPropPage::ResizePage() {
    return vardo::Guarded("CVARDOObisCodesPropPage::ResizePage", FALSE, [&]() -> BOOL {
        if (m_grid.GetSafeHwnd() == nullptr)
            return FALSE;
        CRect client;
        GetClientRect(&client);
        const Layout layout = PageLayout(client.Size(), ObisWidthOf(m_write), ObisWidthOf(m_read), ObisWidthOf(m_import));
        m_grid.MoveWindow(layout.grid);
        MoveControl(m_write, layout.writeLeft, layout.buttonTop);
        MoveControl(m_read, layout.readLeft, layout.buttonTop);
        MoveControl(m_import, layout.importLeft, layout.buttonTop);
        MoveControl(m_export, layout.exportLeft, layout.buttonTop);
        SetColumnWidths(6);
        return TRUE;
    });
}

void CVARDOObisCodesPropPage::MoveControl(CWnd& window, int x, int y) {
    if (window.GetSafeHwnd() == nullptr)
        return;
    window.SetWindowPos(nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    window.Invalidate();
}

void CVARDOObisCodesPropPage::OnSize(UINT nType, int cx, int cy) {
    CVARDOConfigBasePropPage::OnSize(nType, cx, cy);
    if (m_grid.GetSafeHwnd() != nullptr)
        ResizePage();
}
