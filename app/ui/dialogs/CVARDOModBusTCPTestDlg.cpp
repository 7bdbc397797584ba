#include "app/ui/dialogs/CVARDOModBusTCPTestDlg.h"

#include "afx/CTime.h"
#include "afxwin/dialogs/CDataExchange.h"
#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/document/CVARDOManagerDoc.h"
#include "app/model/instructions/CVARDOModBusTCPInstruction.h"
#include "app/programs/CVARDOWorkTableEntry.h"
#include "app/ui/Resource.h"
#include "app/ui/framework/CVARDOClipboardText.h"
#include "app/ui/programview/CVARDOManagerView.h"
#include "com/Bstr.h"
#include "com/CComBSTR.h"
#include "com/CComVariant.h"

#include <cstdlib>

namespace {

constexpr UINT kModBusTcpTestNoErrors = 33064;
constexpr UINT kModBusTcpTestError = 33065;
constexpr UINT kModBusTcpTestNumberHeader = 32966;
constexpr UINT kModBusTcpTestValueHeader = 33063;
constexpr LCID kModBusTcpTestLocale = 1031;
// Column 0 takes two twelfths of the list, column 1 the rest.
constexpr int kModBusTcpTestShares = 12;
constexpr int kModBusTcpTestNumberShare = 2;
constexpr int kModBusTcpTestValueShare = 10;
constexpr int kModBusTcpTestValueMargin = 2;

long LongOf(IModBusDataCollection* collection, HRESULT (IModBusDataCollection::*get)(VARIANT*)) {
    CComVariant value;
    if (FAILED((collection->*get)(&value)) || FAILED(value.ChangeType(VT_I4)))
        return 0;
    return value.lVal;
}

CString Decimal(long value) {
    CString text;
    text.Format("%i", static_cast<int>(value));
    return text;
}

} // namespace

BEGIN_MESSAGE_MAP(CVARDOModBusTCPTestDlg, CVARDOResizableDlg)
ON_WM_CREATE()
ON_WM_SIZE()
ON_BN_CLICKED(IDC_VARDO_MODBUS_TEST_START, OnButtonStart)
ON_BN_CLICKED(IDC_VARDO_MODBUS_TEST_HEXFRAME, OnButtonCopy)
END_MESSAGE_MAP()

CVARDOModBusTCPTestDlg::CVARDOModBusTCPTestDlg(CWnd* pParent) : CVARDOResizableDlg(IDD, pParent) {}

CVARDOModBusTCPTestDlg::~CVARDOModBusTCPTestDlg() = default;

void CVARDOModBusTCPTestDlg::DoDataExchange(CDataExchange* pDX) {
    CVARDOResizableDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_VARDO_MODBUS_TEST_PLACE, m_listPlace);
}

int CVARDOModBusTCPTestDlg::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    return vardo::Guarded("CVARDOModBusTCPTestDlg::OnCreate", -1, [&]() -> int {
        if (CVARDOResizableDlg::OnCreate(lpCreateStruct) == -1)
            return -1;
        const DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | LVS_REPORT | LVS_SHOWSELALWAYS;
        if (!m_list.CreateEx(WS_EX_CLIENTEDGE, "SysListView32", "", style, CRect(0, 0, 0, 0), this,
                             IDC_VARDO_MODBUS_TEST_LIST))
            return -1;
        m_list.SetFont(GetFont());
        m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
        return 0;
    });
}

BOOL CVARDOModBusTCPTestDlg::OnInitDialog() {
    return vardo::Guarded("CVARDOModBusTCPTestDlg::OnInitDialog", FALSE, [&]() -> BOOL {
        CVARDOResizableDlg::OnInitDialog();
        CRect place;
        m_listPlace.GetWindowRect(&place);
        ScreenToClient(&place);
        m_listPlace.ShowWindow(SW_HIDE);
        m_list.MoveWindow(&place);
        InitValueListCtrl();
        m_list.DeleteAllItems();
        AddAnchor(IDCANCEL, AnchorBottomRight);
        AddAnchor(IDC_VARDO_MODBUS_TEST_START, AnchorBottomRight);
        AddAnchor(IDC_VARDO_MODBUS_TEST_FRAME, AnchorTopLeft, AnchorBottomRight);
        AddAnchor(IDC_VARDO_MODBUS_TEST_PLACE, AnchorTopLeft, AnchorBottomRight);
        AddAnchor(m_list.m_hWnd, AnchorTopLeft, AnchorBottomRight);
        // The dialog grows in height only.
        CRect window;
        GetWindowRect(&window);
        CRect desktop;
        CWnd::GetDesktopWindow()->GetClientRect(&desktop);
        SetMaxTrackSize(CSize(window.Width(), desktop.Height()));
        EnableSaveRestore("VARDOModBusTCPTestDlg");
        return TRUE;
    });
}

int CVARDOModBusTCPTestDlg::ListWidth() {
    CRect rect;
    m_list.GetWindowRect(&rect);
    return rect.Width() - 1;
}

bool CVARDOModBusTCPTestDlg::InitValueListCtrl() {
    return vardo::Guarded("CVARDOModBusTCPTestDlg::InitValueListCtrl", false, [&] {
        const int width = ListWidth();
        const int numberWidth = width * kModBusTcpTestNumberShare / kModBusTcpTestShares;
        m_list.InsertColumn(0, vardo::LoadText(kModBusTcpTestNumberHeader), LVCFMT_CENTER, numberWidth);
        m_list.InsertColumn(1, vardo::LoadText(kModBusTcpTestValueHeader), LVCFMT_LEFT,
                            width - numberWidth - kModBusTcpTestValueMargin);
        return true;
    });
}

bool CVARDOModBusTCPTestDlg::ResizeValueListCtrl() {
    return vardo::Guarded("CVARDOModBusTCPTestDlg::ResizeValueListCtrl", false, [&] {
        const int width = ListWidth();
        m_list.SetColumnWidth(0, width * kModBusTcpTestNumberShare / kModBusTcpTestShares);
        m_list.SetColumnWidth(1, width * kModBusTcpTestValueShare / kModBusTcpTestShares);
        return true;
    });
}

void CVARDOModBusTCPTestDlg::OnSize(UINT nType, int cx, int cy) {
    CVARDOResizableDlg::OnSize(nType, cx, cy);
    vardo::Guarded("CVARDOModBusTCPTestDlg::OnSize", [&] {
        if (nType != SIZE_MINIMIZED && cx != 0 && cy != 0 && ::IsWindow(m_list.m_hWnd))
            ResizeValueListCtrl();
    });
}

void CVARDOModBusTCPTestDlg::OnButtonStart() {
    vardo::Guarded("CVARDOModBusTCPTestDlg::OnButtonStart", [&] {
        CWnd* start = GetDlgItem(IDC_VARDO_MODBUS_TEST_START);
        if (m_pDoc == nullptr || !m_pDoc->IsDeviceConnected()) {
            vardo::LogFailure("CVARDOModBusTCPTestDlg::OnButtonStart - Invalid connection");
            start->EnableWindow(FALSE);
            return;
        }
        start->EnableWindow(FALSE);
        m_readTime = zuk::CDateTime(static_cast<std::int64_t>(CTime::GetCurrentTime().GetTime()));
        m_strReadTime = m_readTime.Format(kModBusTcpTestLocale, 0);
        const bool read = Initialize();
        SetDlgItemText(IDC_VARDO_MODBUS_TEST_STATUS, vardo::LoadText(read ? kModBusTcpTestNoErrors : kModBusTcpTestError));
        SetDlgItemText(IDC_VARDO_MODBUS_TEST_TIME, m_strReadTime);
        start->EnableWindow(TRUE);
    });
}

bool CVARDOModBusTCPTestDlg::Initialize() {
    return vardo::Guarded("CVARDOModBusTCPTestDlg::Initialize", false, [&] {
        SetDlgItemText(IDC_VARDO_MODBUS_TEST_STATUS, "");
        CComPtr<IVardoConnection> connection = m_pDoc->GetConnection();
        if (!connection) {
            vardo::LogFailure("CVARDOModBusTCPTestDlg::Initialize - Invalid connection");
            return false;
        }
        auto* instruction =
            m_pEntry != nullptr ? dynamic_cast<CVARDOModBusTCPInstruction*>(m_pEntry->GetInstruction()) : nullptr;
        if (instruction == nullptr) {
            vardo::LogFailure("CVARDOModBusTCPTestDlg::Initialize - invalidd working table entry");
            return false;
        }
        CComPtr<IModbusTCPInstruction> server;
        if (FAILED(server.CoCreateInstance(CLSID_ModbusTCPInstruction, nullptr, CLSCTX_INPROC_SERVER)) || !server) {
            vardo::LogFailure("CVARDOModBusTCPTestDlg::Initialize - Failed to create ModBus instruction interface");
            return false;
        }
        instruction->CreateAndFillWorkingTableEntry(server);
        m_list.DeleteAllItems();
        CComVariant address(static_cast<long>(std::atol(m_pEntry->GetAddress())));
        CComPtr<IModBusDataCollection> collection;
        if (FAILED(connection->ReadModBusTCP(server, address, &collection))) {
            vardo::LogFailure("CVARDOModBusTCPTestDlg::Initialize - unknown exception caught");
            return false;
        }
        m_pCollection = collection;
        if (!m_pCollection) {
            vardo::LogFailure("CVARDOModBusTCPTestDlg::Initialize - Failed to get ModBus data collection");
            return false;
        }
        CString exception;
        exception.Format("%02X", static_cast<unsigned>(LongOf(m_pCollection, &IModBusDataCollection::get_ExceptionCode)));
        SetDlgItemText(IDC_VARDO_MODBUS_TEST_ERROR, exception);
        if (!FillListCtrlWithValues(m_pCollection)) {
            vardo::LogFailure("CVARDOModBusTCPTestDlg::Initialize - Failed to fill list control with values");
            return false;
        }
        server.Release();
        m_strAddress = Decimal(LongOf(m_pCollection, &IModBusDataCollection::get_DeviceAddress));
        m_strFunction = CVARDOManagerView::GetModBusFunctionText(
            static_cast<int>(LongOf(m_pCollection, &IModBusDataCollection::get_DeviceFunction)));
        m_strWordCount = Decimal(LongOf(m_pCollection, &IModBusDataCollection::get_WordCount));
        SetDlgItemText(IDC_VARDO_MODBUS_TEST_ADDRESS, m_strAddress);
        SetDlgItemText(IDC_VARDO_MODBUS_TEST_FUNCTION, m_strFunction);
        SetDlgItemText(IDC_VARDO_MODBUS_TEST_WORDS, m_strWordCount);
        return true;
    });
}

// The validity flag that comes with each value is not shown.
bool CVARDOModBusTCPTestDlg::FillListCtrlWithValues(IModBusDataCollection* collection) {
    return vardo::Guarded("CVARDOModBusTCPTestDlg::FillListCtrlWithValues", false, [&] {
        m_list.DeleteAllItems();
        if (collection == nullptr)
            return true;
        const long count = LongOf(collection, &IModBusDataCollection::get_DataCount);
        for (long i = 0; i < count; ++i) {
            CComVariant value;
            CComVariant valid;
            collection->GetModBusDataAt(CComVariant(i), &value, &valid);
            if (FAILED(value.ChangeType(VT_R8)))
                value = 0.0;
            const CString number = Decimal(i + 1);
            CString text;
            text.Format("%.6f", value.dblVal);
            const int row = m_list.AddItem(static_cast<int>(i), number, "VALUE", number);
            m_list.SetItemText(row, 1, text);
        }
        return true;
    });
}

void CVARDOModBusTCPTestDlg::OnButtonCopy() {
    vardo::Guarded("CVARDOModBusTCPTestDlg::OnButtonCopy", [&] {
        if (!m_pCollection)
            return;
        CComBSTR frame;
        m_pCollection->get_HexFrame(&frame);
        CVARDOClipboardText::Put(*this, CString(com::Cp1252FromBstr(frame).c_str()));
    });
}
