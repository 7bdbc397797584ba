#include "app/ui/dialogs/bustests/CVARDOModBusTestDlg.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "app/core/Guard.h"
#include "app/core/NumberText.h"
#include "app/core/Vocabulary.h"
#include "app/model/instructions/CVARDOModBusInstruction.h"
#include "app/programs/CVARDOWorkTableEntry.h"
#include "app/ui/Resource.h"
#include "app/core/CVARDOComValues.h"
#include "app/ui/framework/IVARDODocument.h"
#include "com/CComBSTR.h"
#include "com/CComVariant.h"
#include "com/_com_error.h"

#include <array>
#include <cstdlib>

namespace {

// Column 0 takes two twelfths of the list, column 1 the rest.
constexpr int kModBusTestShares = 12;
constexpr std::array<CVARDOBusTestDlg::ListColumn, 2> kModBusTestColumns = {{
    {IDS_VARDO_NUMBER, LVCFMT_CENTER, 2},
    {IDS_VARDO_COLUMN_VALUE, LVCFMT_LEFT, 10},
}};

long ModBusTestLong(IModBusDataCollection* collection, HRESULT (IModBusDataCollection::*get)(VARIANT*)) {
    CComVariant value;
    com::ThrowIfFailed((collection->*get)(&value));
    return CVARDOComValues::Number(value);
}

} // namespace

BEGIN_MESSAGE_MAP(CVARDOModBusTestDlg, CVARDOBusTestDlg)
ON_WM_CREATE()
ON_WM_SIZE()
ON_BN_CLICKED(IDC_VARDO_MODBUS_TEST_START, OnButtonStart)
ON_BN_CLICKED(IDC_VARDO_MODBUS_TEST_HEXFRAME, OnButtonHexFrame)
END_MESSAGE_MAP()

CVARDOModBusTestDlg::CVARDOModBusTestDlg(CWnd* pParent)
    : CVARDOModBusTestDlg(pParent, "CVARDOModBusTestDlg", "VARDOModBusTestDlg") {}

CVARDOModBusTestDlg::CVARDOModBusTestDlg(CWnd* pParent, const char* className, const char* section)
    : CVARDOBusTestDlg(IDD, pParent, className, section) {}

void CVARDOModBusTestDlg::DoDataExchange(CDataExchange* pDX) {
    CVARDOBusTestDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_VARDO_MODBUS_TEST_PLACE, m_listPlace);
}

BOOL CVARDOModBusTestDlg::OnInitDialog() {
    return vardo::Guarded(Where("OnInitDialog"), FALSE, [&]() -> BOOL {
        CVARDOBusTestDlg::OnInitDialog();
        if (PlaceReportList(m_listPlace))
            InitValueListCtrl();
        AddAnchor(IDCANCEL, AnchorBottomRight);
        AddAnchor(IDC_VARDO_MODBUS_TEST_START, AnchorBottomRight);
        AddAnchor(IDC_VARDO_MODBUS_TEST_FRAME, AnchorTopLeft, AnchorBottomRight);
        AnchorReportList(IDC_VARDO_MODBUS_TEST_PLACE);
        return TRUE;
    });
}

void CVARDOModBusTestDlg::OnSize(UINT nType, int cx, int cy) {
    SizeList(Where("OnSize"), m_list, nType, cx, cy, [&] { ResizeValueListCtrl(); });
}

void CVARDOModBusTestDlg::InitValueListCtrl() {
    InsertColumns(kModBusTestColumns, kModBusTestShares);
}

void CVARDOModBusTestDlg::ResizeValueListCtrl() {
    ResizeColumns(kModBusTestColumns, kModBusTestShares);
}

void CVARDOModBusTestDlg::OnButtonStart() {
    vardo::Guarded(Where("OnButtonStart"), [&] {
        CWnd* start = GetDlgItem(IDC_VARDO_MODBUS_TEST_START);
        start->EnableWindow(FALSE);
        if (m_pDoc == nullptr || !m_pDoc->IsDeviceConnected()) {
            LogStep(Where("OnButtonStart"), "Invalid connection");
            return;
        }
        TakeReadTime();
        const bool read = Initialize();
        SetDlgItemText(IDC_VARDO_MODBUS_TEST_STATUS, vardo::LoadText(read ? IDS_VARDO_NO_ERRORS : IDS_VARDO_ERROR));
        SetDlgItemText(IDC_VARDO_MODBUS_TEST_TIME, m_strReadTime);
        start->EnableWindow(TRUE);
    });
}

bool CVARDOModBusTestDlg::Initialize() {
    const CString where = Where("Initialize");
    return vardo::Guarded(where, false, [&] {
        SetDlgItemText(IDC_VARDO_MODBUS_TEST_STATUS, "");
        CComPtr<IVardoConnection> connection = TakeConnection(where);
        if (!connection)
            return false;
        m_pCollection = ReadCollection(*connection, where);
        if (!m_pCollection)
            return false;
        CString exception;
        exception.Format(
            "%02X", static_cast<unsigned>(ModBusTestLong(m_pCollection, &IModBusDataCollection::get_ExceptionCode)));
        SetDlgItemText(IDC_VARDO_MODBUS_TEST_ERROR, exception);
        if (!FillListCtrlWithValues(m_pCollection)) {
            LogStep(where, "Failed to fill list control with values");
            return false;
        }
        ShowAnswerFields();
        return true;
    });
}

// Every value definition is looked up by its position before anything goes to the device.
CComPtr<IModBusDataCollection> CVARDOModBusTestDlg::ReadCollection(IVardoConnection& connection, const CString& where) {
    CComPtr<IModBusInstruction> server = CreateInstruction<IModBusInstruction>(
        CLSID_ModBusInstruction, where, "Failed to create ModBus instruction interface");
    if (!server)
        return nullptr;
    auto* instruction = TakeInstructionAs<CVARDOModBusInstruction>(where, "Invalid ModBus instruction");
    if (instruction == nullptr)
        return nullptr;
    for (const int field : {IDC_VARDO_MODBUS_TEST_ADDRESS, IDC_VARDO_MODBUS_TEST_FUNCTION, IDC_VARDO_MODBUS_TEST_WORDS})
        SetDlgItemText(field, "");
    for (int index = 1; index <= instruction->GetValueConfigCount(); ++index)
        if (instruction->getValueConfigWithIndex(vardo::DecimalText(index)) == nullptr) {
            LogStep(where, "Failed to get ModBus value config entry with Index: " + vardo::DecimalText(index));
            return nullptr;
        }
    if (!instruction->FillTestInstruction(*server))
        return nullptr;
    m_list.DeleteAllItems();
    CComPtr<IModBusDataCollection> collection;
    com::ThrowIfFailed(connection.ReadModBus(server, EntryAddress(), &collection));
    if (!collection)
        LogStep(where, "Failed to get ModBus data collection");
    return collection;
}

CComVariant CVARDOModBusTestDlg::EntryAddress() const {
    return CComVariant(static_cast<INT>(std::atol(m_pEntry->GetAddress())));
}

void CVARDOModBusTestDlg::ShowAnswerFields() {
    m_strAddress = vardo::DecimalText(ModBusTestLong(m_pCollection, &IModBusDataCollection::get_DeviceAddress));
    m_strFunction = CVARDOModBusInstruction::GetFunctionText(
        static_cast<int>(ModBusTestLong(m_pCollection, &IModBusDataCollection::get_DeviceFunction)));
    m_strWordCount = vardo::DecimalText(ModBusTestLong(m_pCollection, &IModBusDataCollection::get_WordCount));
    SetDlgItemText(IDC_VARDO_MODBUS_TEST_ADDRESS, m_strAddress);
    SetDlgItemText(IDC_VARDO_MODBUS_TEST_FUNCTION, m_strFunction);
    SetDlgItemText(IDC_VARDO_MODBUS_TEST_WORDS, m_strWordCount);
}

// The validity flag that comes with each value is not shown.
bool CVARDOModBusTestDlg::FillListCtrlWithValues(IModBusDataCollection* collection) {
    return vardo::Guarded(Where("FillListCtrlWithValues"), false, [&] {
        m_list.DeleteAllItems();
        if (collection == nullptr)
            return true;
        const long count = ModBusTestLong(collection, &IModBusDataCollection::get_DataCount);
        for (long i = 0; i < count; ++i) {
            CComVariant value;
            CComVariant valid;
            com::ThrowIfFailed(collection->GetModBusDataAt(CComVariant(static_cast<INT>(i)), &value, &valid));
            const CString number = vardo::DecimalText(i + 1);
            CString text;
            text.Format("%.6f", CVARDOComValues::Real(value));
            const int row = m_list.AddItem(static_cast<int>(i), number, "VALUE", number);
            m_list.SetItemText(row, 1, text);
        }
        return true;
    });
}

void CVARDOModBusTestDlg::OnButtonHexFrame() {
    CopyHexFrame("OnButtonHexFrame");
}

void CVARDOModBusTestDlg::CopyHexFrame(const char* method) {
    vardo::Guarded(Where(method), [&] {
        if (!m_pCollection)
            return;
        CComBSTR frame;
        com::ThrowIfFailed(m_pCollection->get_HexFrame(&frame));
        CopyToClipboard(CVARDOComValues::Text(frame));
    });
}
