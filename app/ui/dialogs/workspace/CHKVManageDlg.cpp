#include "app/ui/dialogs/workspace/CHKVManageDlg.h"

#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/ui/Resource.h"
#include "app/core/CVARDOComValues.h"
#include "app/ui/controls/CTroviListXRow.h"
#include "app/ui/framework/CVARDOClipboardText.h"
#include "app/ui/framework/CVARDOMessageDlg.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "afxwin/gdi/Clipboard.h"
#include "afxwin/gdi/GlobalMemory.h"
#include "afxwin/window/MessageBox.h"
#include "afxwin/window/WaitCursor.h"
#include "com/CComBSTR.h"
#include "com/CComVariant.h"
#include "com/SafeArray.h"
#include "com/_com_error.h"
#include "controls/grid/TroviListX_i.h"
#include "zukcommon/Log.h"

#include <array>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

enum HkvColumn : long { kIndex, kIdentification, kPage, kVersion, kMedium, kManufacturer, kError };

struct HkvColumnInfo {
    UINT header;
    long weight; // sixteenths of the grid's width
    long dataType;
};
constexpr std::array<HkvColumnInfo, 7> kHkvColumns{{
    {IDS_VARDO_HKV_INDEX, 1, DataType_I4},
    {IDS_VARDO_HKV_ID, 4, DataType_BStr},
    {IDS_VARDO_HKV_PAGE, 1, DataType_BStr},
    {IDS_VARDO_HKV_VERSION, 2, DataType_BStr},
    {IDS_VARDO_HKV_MEDIUM, 1, DataType_BStr},
    {IDS_VARDO_HKV_MANUFACTURER, 3, DataType_BStr},
    {IDS_VARDO_HKV_ERROR, 2, DataType_I4},
}};

// The rows after these are added without a repaint each.
constexpr long kRedrawnRows = 37;

// One allocator entry as the collection hands it out; what a primary entry leaves out stays
// empty and zero.
struct HkvEntry {
    long number = 0;
    CString identification;
    CString manufacturer;
    long page = 0;
    long version = 0;
    long medium = 0;
};

// The entry at `position`; false when the collection has none there.
bool ReadHkvEntry(IWTXDeviceCol& collection, long position, HkvEntry& entry) {
    CComVariant pos(static_cast<int>(position));
    CComVariant number(0);
    CComVariant baud, addressing, port, page, version(0), medium(0), result;
    CComBSTR manufacturer, identification;
    com::ThrowIfFailed(collection.GetDeviceAt(&pos, &number, &baud, &addressing, &port, &page, &manufacturer,
                                              &version, &medium, &identification, &result));
    if (CVARDOComValues::Number(result) == 0)
        return false;
    entry.number = CVARDOComValues::Number(number);
    entry.identification = CVARDOComValues::Text(identification);
    entry.manufacturer = CVARDOComValues::Text(manufacturer);
    entry.page = CVARDOComValues::Number(page);
    entry.version = CVARDOComValues::Number(version);
    entry.medium = CVARDOComValues::Number(medium);
    return true;
}

CString HkvFormat(const char* format, long value) {
    CString text;
    text.Format(format, value);
    return text;
}

long HkvCount(IWTXDeviceCol* collection) {
    if (collection == nullptr)
        return 0;
    CComVariant count;
    com::ThrowIfFailed(collection->get_DeviceCount(&count));
    return CVARDOComValues::Number(count);
}

// The gateway's state word of each entry, in list order; empty unless the gateway answered.
std::vector<LONG> HkvDataState(IWTXgateway& gateway) {
    CComVariant state, result;
    com::ThrowIfFailed(gateway.GetZAVDataState(&state, &result));
    std::vector<LONG> words;
    if (CVARDOComValues::Number(result) != 1 || state.vt != (VT_ARRAY | VT_I4) || state.parray == nullptr)
        return words;
    LONG lower = 0, upper = -1;
    SafeArrayGetLBound(state.parray, 1, &lower);
    SafeArrayGetUBound(state.parray, 1, &upper);
    for (LONG i = lower; i <= upper; ++i) {
        LONG word = 0;
        SafeArrayGetElement(state.parray, &i, &word);
        words.push_back(word);
    }
    return words;
}

// Byte 1 of a state word is a flag; bytes 2 and 3 give the error value.
void ShowHkvError(CTroviListXRow& row, LONG word) {
    const auto byteOf = [word](int n) { return static_cast<long>((static_cast<unsigned long>(word) >> (8 * n)) & 0xFF); };
    const long error = byteOf(2) * 3 + byteOf(3);
    row.SetValue(kError, CComVariant(static_cast<int>(error)));
    row.SetBkColor(kError, error > 0 ? Color_FUCHSIA : byteOf(1) != 0 ? Color_LIGHTGREY : Color_PALEGREEN);
}

} // namespace

BEGIN_MESSAGE_MAP(CHKVManageDlg, CDialog)
ON_BN_CLICKED(IDC_VARDO_HKV_READ, OnBnClickedButtonRead)
ON_BN_CLICKED(IDC_VARDO_HKV_WRITE, OnBnClickedButtonWrite)
ON_BN_CLICKED(IDC_VARDO_HKV_EXPORT, OnBnClickedButtonExport)
ON_BN_CLICKED(IDC_VARDO_HKV_CLEAR, OnBnClickedButtonClearList)
ON_BN_CLICKED(IDC_VARDO_HKV_PACK, OnBnClickedButtonPackIndex)
ON_BN_CLICKED(IDCANCEL, OnBnClickedCancel)
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(CHKVManageDlg, CDialog)
ON_EVENT(CHKVManageDlg, IDC_VARDO_HKV_GRID, DISPID_TROVILISTXEV_ENTRYDELETE, OnEntryDelete, VTS_I4 VTS_PBOOL)
ON_EVENT(CHKVManageDlg, IDC_VARDO_HKV_GRID, DISPID_TROVILISTXEV_ENTRYDELETEEND, OnEntryDeleteEnd, VTS_I4 VTS_PBOOL)
END_EVENTSINK_MAP()

CHKVManageDlg::CHKVManageDlg(IVardoConnection* connection, CWnd* pParent)
    : CDialog(IDD_VARDO_HKV_MANAGE_DLG, pParent), m_pConnection(connection) {}

void CHKVManageDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_VARDO_HKV_GRID, m_troviList);
    DDX_Control(pDX, IDC_VARDO_HKV_WRITE, m_btnWrite);
    DDX_Control(pDX, IDC_VARDO_HKV_EXPORT, m_btnExport);
    DDX_Control(pDX, IDC_VARDO_HKV_PACK, m_btnPack);
}

BOOL CHKVManageDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    vardo::Guarded("CHKVManageDlg::OnInitDialog", [&] {
        m_btnWrite.EnableWindow(FALSE);
        m_btnExport.EnableWindow(FALSE);
        m_btnPack.EnableWindow(FALSE);
        m_troviList.SetEditRow(FALSE);
        InsertColumns();
    });
    return TRUE;
}

void CHKVManageDlg::InsertColumns() {
    CRect grid;
    m_troviList.GetWindowRect(&grid);
    for (long position = 0; position < static_cast<long>(kHkvColumns.size()); ++position) {
        const HkvColumnInfo& column = kHkvColumns[static_cast<std::size_t>(position)];
        if (IDispatch* added = m_troviList.InsertColumn(vardo::LoadText(column.header), position,
                                                        grid.Width() * column.weight / 16, column.dataType,
                                                        ColumnType_Readonly))
            added->Release();
    }
}

CComPtr<IWTXgateway> CHKVManageDlg::QueryGateway() const {
    CComPtr<IWTXgateway> gateway;
    if (m_pConnection != nullptr)
        m_pConnection->QueryInterface(uuidof<IWTXgateway>(), reinterpret_cast<void**>(&gateway));
    return gateway;
}

void CHKVManageDlg::OnBnClickedButtonRead() {
    CWaitCursor wait;
    try {
        const CComPtr<IWTXgateway> gateway = QueryGateway();
        if (gateway == nullptr)
            return;
        m_pDevCol.Release();
        com::ThrowIfFailed(gateway->ReadDeviceCollection(&m_pDevCol));
        if (m_pDevCol == nullptr) {
            AfxMessageBox(IDS_VARDO_HKV_NOT_READ, MB_OK);
            return;
        }
        FillDeviceList(gateway);
    } catch (...) {
        zuk::LogLine(zuk::CMonitor::Error, "CHKVManageDlg::OnBnClickedButtonRead - exception");
    }
}

void CHKVManageDlg::FillDeviceList(IWTXgateway* gateway) {
    CWaitCursor wait;
    const long count = HkvCount(m_pDevCol);
    if (count == 0) {
        AfxMessageBox(IDS_VARDO_HKV_EMPTY, MB_OK);
        return;
    }
    const std::vector<LONG> state = gateway != nullptr ? HkvDataState(*gateway) : std::vector<LONG>();
    m_troviList.DeleteAll();
    m_pendingRemovals.clear();
    long expected = 1;
    bool gaps = false;
    for (long position = 0; position < count; ++position) {
        CTroviListXRow row(m_troviList.AddRow(CTroviListXRow::Omitted(), CComVariant(position < kRedrawnRows)));
        if (!row.IsValid())
            return;
        HkvEntry entry;
        if (!ReadHkvEntry(*m_pDevCol, position, entry))
            continue;
        row.SetValue(kIndex, CComVariant(static_cast<int>(entry.number)));
        row.SetValue(kIdentification, CComVariant(static_cast<LPCSTR>(entry.identification)));
        row.SetRowId(HkvFormat("%ld", entry.number));
        row.SetValue(kPage, CComVariant(static_cast<LPCSTR>(HkvFormat("%lx", entry.page))));
        row.SetValue(kVersion, CComVariant(static_cast<LPCSTR>(HkvFormat("%lx", entry.version))));
        row.SetValue(kMedium, CComVariant(static_cast<LPCSTR>(HkvFormat("%ld", entry.medium))));
        row.SetValue(kManufacturer, CComVariant(static_cast<LPCSTR>(entry.manufacturer)));
        gaps = gaps || entry.number != expected;
        ++expected;
        if (gateway != nullptr && position < static_cast<long>(state.size()))
            ShowHkvError(row, state[static_cast<std::size_t>(position)]);
    }
    m_troviList.SetSelectedRow(0);
    m_btnExport.EnableWindow(TRUE);
    m_btnPack.EnableWindow(gaps ? TRUE : FALSE);
}

void CHKVManageDlg::OnEntryDelete(LONG row, BOOL*) {
    vardo::Guarded("CHKVManageDlg::OnEntryDelete", [&] {
        CTroviListXRow deleted(m_troviList.GetRow(row));
        m_strPendingRowId = deleted.IsValid() ? deleted.GetRowId() : CString();
    });
}

void CHKVManageDlg::OnEntryDeleteEnd(LONG, BOOL*) {
    m_pendingRemovals.push_back(m_strPendingRowId);
    m_strPendingRowId.Empty();
    m_btnWrite.EnableWindow(TRUE);
    m_btnPack.EnableWindow(TRUE);
}

void CHKVManageDlg::ApplyPendingRemovals() {
    while (!m_pendingRemovals.empty()) {
        CComVariant removed;
        com::ThrowIfFailed(m_pDevCol->RemoveDeviceAt(CComVariant(-1),
                                                     CComVariant(std::atoi(m_pendingRemovals.front())), &removed));
        m_pendingRemovals.pop_front();
    }
}

void CHKVManageDlg::OnBnClickedButtonWrite() {
    if (m_pDevCol == nullptr) {
        zuk::LogLine(zuk::CMonitor::Error, "CHKVManageDlg::OnBnClickedButtonWrite - invalid collection");
        m_btnWrite.EnableWindow(FALSE);
        return;
    }
    CWaitCursor wait;
    try {
        ApplyPendingRemovals();
        const CComPtr<IWTXgateway> gateway = QueryGateway();
        // A table the gateway did not take in full (a refused block or activation) is a failed
        // write too.
        if (gateway == nullptr || com::ThrowIfFailed(gateway->WriteDeviceCollection(m_pDevCol)) != S_OK)
            ReportFailedStep(IDS_VARDO_HKV_WRITE_FAILED);
    } catch (...) {
        zuk::LogLine(zuk::CMonitor::Error, "CHKVManageDlg::OnBnClickedButtonWrite - unknown exception caught");
        ReportFailedStep(IDS_VARDO_HKV_WRITE_FAILED);
    }
    m_btnWrite.EnableWindow(FALSE);
}

void CHKVManageDlg::OnBnClickedButtonClearList() {
    m_btnWrite.EnableWindow(TRUE);
    try {
        if (m_pDevCol == nullptr) {
            com::ThrowIfFailed(m_pDevCol.CoCreateInstance(CLSID_ZAVDeviceCol, nullptr, CLSCTX_ALL));
            return;
        }
        m_troviList.DeleteAll();
        m_btnExport.EnableWindow(FALSE);
        com::ThrowIfFailed(m_pDevCol->put_DeviceCount(CComVariant(0)));
    } catch (...) {
        zuk::LogLine(zuk::CMonitor::Error, "CHKVManageDlg::OnBnClickedButtonClearList - unknown exception caught");
        ReportFailedStep(IDS_VARDO_HKV_CLEAR_FAILED);
    }
}

void CHKVManageDlg::OnBnClickedButtonPackIndex() {
    if (AfxMessageBox(IDS_VARDO_HKV_PACK_WARNING, MB_OKCANCEL) != IDOK)
        return;
    try {
        if (m_pDevCol == nullptr)
            return;
        // The rows deleted before packing leave the collection first; packing renumbers what
        // stays, and the grid shows it.
        ApplyPendingRemovals();
        com::ThrowIfFailed(m_pDevCol->packIDs());
        FillDeviceList(nullptr);
        m_btnWrite.EnableWindow(TRUE);
    } catch (...) {
        zuk::LogLine(zuk::CMonitor::Error, "CHKVManageDlg::OnBnClickedButtonPackIndex - unknown exception caught");
        ReportFailedStep(IDS_VARDO_HKV_PACK_FAILED);
    }
}

CString CHKVManageDlg::ExportText() {
    CString text;
    const long count = HkvCount(m_pDevCol);
    for (long position = 0; position < count; ++position) {
        HkvEntry entry;
        if (!ReadHkvEntry(*m_pDevCol, position, entry))
            continue;
        CString line;
        line.Format("%ld\t%s\t%lx\t%lx\t%ld\t%s\n", position, static_cast<LPCSTR>(entry.identification), entry.page,
                    entry.version, entry.medium, static_cast<LPCSTR>(entry.manufacturer));
        text += line;
    }
    return text;
}

bool CHKVManageDlg::CopyToClipboard(const CString& text) {
    if (CVARDOClipboardText::Put(*this, text))
        return true;
    zuk::LogLine(zuk::CMonitor::Error, "CHKVManageDlg::OnBnClickedButtonExport - memory allocation failed");
    return false;
}

void CHKVManageDlg::OnBnClickedButtonExport() {
    try {
        if (HkvCount(m_pDevCol) == 0) {
            AfxMessageBox(IDS_VARDO_HKV_EMPTY, MB_OK);
            return;
        }
        if (CopyToClipboard(ExportText()))
            AfxMessageBox(IDS_VARDO_HKV_EXPORTED, MB_OK);
        else
            ReportFailedStep(IDS_VARDO_HKV_EXPORT_FAILED);
    } catch (...) {
        zuk::LogLine(zuk::CMonitor::Error, "CHKVManageDlg::OnBnClickedButtonExport - unknown exception caught");
        ReportFailedStep(IDS_VARDO_HKV_EXPORT_FAILED);
    }
}

void CHKVManageDlg::OnBnClickedCancel() {
    if (!m_pendingRemovals.empty() && AfxMessageBox(IDS_VARDO_HKV_CANCEL_CHANGES, MB_OKCANCEL) != IDOK)
        return;
    EndDialog(IDCANCEL);
}

void CHKVManageDlg::ReportFailedStep(UINT textId) {
    CVARDOMessageDlg::Tell(vardo::LoadText(textId), this);
}
