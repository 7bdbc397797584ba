#include "app/ui/dialogs/bustests/CVARDOMBusTestDlg.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "app/core/Guard.h"
#include "app/core/NumberText.h"
#include "app/core/Vocabulary.h"
#include "app/model/instructions/CVARDOMbusInstruction.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/device/CVARDOFlashRecordValues.h"
#include "app/core/CVARDOComValues.h"
#include "app/ui/framework/IVARDODocument.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "app/ui/framework/CVARDOMessageDlg.h"
#include "com/CComBSTR.h"
#include "com/CComVariant.h"
#include "com/_com_error.h"

#include <array>
#include <cstdlib>

namespace {

constexpr long kMBusTestSyncFirmware = 2024;
constexpr long kMBusTestAnswered = 1;
constexpr int kMBusTestShares = 16;

constexpr std::array<CVARDOBusTestDlg::ListColumn, 4> kMBusTestColumns = {{
    {IDS_VARDO_NUMBER, LVCFMT_LEFT, 1},
    {IDS_VARDO_COLUMN_VALUE, LVCFMT_LEFT, 5},
    {IDS_VARDO_COLUMN_UNIT, LVCFMT_LEFT, 5},
    {IDS_VARDO_TYPE, LVCFMT_LEFT, 5},
}};

// A known failure code of the read: its message and its log text.
struct MBusTestFailure {
    long code;
    UINT text;
    const char* log;
};
constexpr MBusTestFailure kMBusTestFailures[] = {
    {-5, IDS_VARDO_MBUS_DEVICE_NOT_ANSWERING, " MBus device does not answer"},
    {-6, IDS_VARDO_MBUS_DEVICE_NOT_ANSWERING, " MBus device does not answer"},
    {-4, IDS_VARDO_MBUS_INVALID_INSTRUCTION_SET, " invalid instruction set"},
    {-2, IDS_VARDO_SERIAL_PORT_IN_USE, " serial MBus line is occupied by another task"},
};

} // namespace

BEGIN_MESSAGE_MAP(CVARDOMBusTestDlg, CVARDOBusTestDlg)
ON_WM_CREATE()
ON_WM_SIZE()
ON_BN_CLICKED(IDC_VARDO_MBUS_TEST_START, OnButtonStart)
ON_BN_CLICKED(IDC_VARDO_MBUS_TEST_COPY, OnButtonCopy)
ON_BN_CLICKED(IDC_VARDO_MBUS_TEST_HEXFRAME, OnButtonHexFrame)
END_MESSAGE_MAP()

CVARDOMBusTestDlg::CVARDOMBusTestDlg(CWnd* pParent)
    : CVARDOBusTestDlg(IDD, pParent, "CVARDOMBusTestDlg", "VARDOMBusTestDlg") {}

void CVARDOMBusTestDlg::DoDataExchange(CDataExchange* pDX) {
    CVARDOBusTestDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_VARDO_MBUS_TEST_PLACE, m_listPlace);
    DDX_Control(pDX, IDC_VARDO_MBUS_TEST_TIME, m_readTimeField);
    DDX_Control(pDX, IDC_VARDO_MBUS_TEST_ID, m_idField);
    DDX_Control(pDX, IDC_VARDO_MBUS_TEST_MANUFACTURER, m_manufacturerField);
    DDX_Control(pDX, IDC_VARDO_MBUS_TEST_MEDIUM, m_mediumField);
    DDX_Control(pDX, IDC_VARDO_MBUS_TEST_PRIMARY, m_primaryField);
    DDX_Control(pDX, IDC_VARDO_MBUS_TEST_STATUS, m_statusField);
    DDX_Control(pDX, IDC_VARDO_MBUS_TEST_SIZE, m_sizeField);
    DDX_Control(pDX, IDC_VARDO_MBUS_TEST_VERSION, m_versionField);
    DDX_Control(pDX, IDC_VARDO_MBUS_TEST_COPY, m_copyButton);
    DDX_Control(pDX, IDC_VARDO_MBUS_TEST_START, m_startButton);
}

BOOL CVARDOMBusTestDlg::OnInitDialog() {
    return vardo::Guarded("CVARDOMBusTestDlg::OnInitDialog", FALSE, [&]() -> BOOL {
        CVARDOBusTestDlg::OnInitDialog();
        if (PlaceReportList(m_listPlace))
            InitValueListCtrl();
        AddAnchor(IDCANCEL, AnchorBottomRight);
        AddAnchor(IDC_VARDO_MBUS_TEST_START, AnchorBottomRight);
        AddAnchor(IDC_VARDO_MBUS_TEST_COPY, AnchorBottomLeft);
        AddAnchor(IDC_VARDO_MBUS_TEST_HEXFRAME, AnchorBottomLeft);
        AnchorReportList(IDC_VARDO_MBUS_TEST_PLACE);
        m_copyButton.EnableWindow(FALSE);
        GetDlgItem(IDC_VARDO_MBUS_TEST_HEXFRAME)->EnableWindow(FALSE);
        m_nHasData = 0;
        return TRUE;
    });
}

void CVARDOMBusTestDlg::OnSize(UINT nType, int cx, int cy) {
    SizeList("CVARDOMBusTestDlg::OnSize", m_list, nType, cx, cy, [&] { ResizeValueListCtrl(); });
}

void CVARDOMBusTestDlg::InitValueListCtrl() {
    InsertColumns(kMBusTestColumns, kMBusTestShares);
}

void CVARDOMBusTestDlg::ResizeValueListCtrl() {
    vardo::Guarded("CVARDOMBusTestDlg::ResizeValueListCtrl", [&] { ResizeColumns(kMBusTestColumns, kMBusTestShares); });
}

void CVARDOMBusTestDlg::OnButtonStart() {
    vardo::Guarded("CVARDOMBusTestDlg::OnButtonStart", [&] {
        CWnd* hexFrame = GetDlgItem(IDC_VARDO_MBUS_TEST_HEXFRAME);
        m_startButton.EnableWindow(FALSE);
        hexFrame->EnableWindow(FALSE);
        if (m_pDoc == nullptr || !m_pDoc->IsDeviceConnected()) {
            LogStep("CVARDOMBusTestDlg::OnButtonStart", "Invalid connection");
            return;
        }
        m_nHasData = 0;
        TakeReadTime();
        const bool answered = Initialize();
        if (!answered)
            m_statusField.SetWindowText(vardo::LoadText(IDS_VARDO_NO_ANSWER));
        m_copyButton.EnableWindow(answered);
        hexFrame->EnableWindow(answered);
        m_readTimeField.SetWindowText(m_strReadTime);
        m_startButton.EnableWindow(TRUE);
    });
}

bool CVARDOMBusTestDlg::EmptyFields() {
    return vardo::Guarded("CVARDOMBusTestDlg::EmptyFields", false, [&] {
        for (CEdit* field : {&m_idField, &m_manufacturerField, &m_mediumField, &m_primaryField, &m_sizeField,
                             &m_statusField, &m_versionField})
            field->SetWindowText("");
        SetDlgItemText(IDC_VARDO_MBUS_TEST_ACCESS, "");
        m_list.DeleteAllItems();
        return true;
    });
}

bool CVARDOMBusTestDlg::Initialize() {
    static constexpr const char* kWhere = "CVARDOMBusTestDlg::Initialize";
    return vardo::Guarded(kWhere, false, [&] {
        if (!EmptyFields()) {
            LogStep(kWhere, "Failed to reset all fields");
            return false;
        }
        CComPtr<IVardoConnection> connection = TakeConnection(kWhere);
        if (!connection)
            return false;
        CComPtr<IMBusInstruction> server = CreateInstruction<IMBusInstruction>(
            CLSID_MBusInstruction, kWhere, "Failed to create MBus instruction interface");
        if (!server)
            return false;
        auto* instruction = TakeInstructionAs<CVARDOMbusInstruction>(kWhere, "Invalid MBus instruction");
        if (instruction == nullptr)
            return false;
        FillInstruction(*instruction, *server);
        m_pCollection.Release();
        com::ThrowIfFailed(connection->ReadMBusEN1434_3(server, &m_pCollection));
        if (!m_pCollection) {
            LogStep(kWhere, "Failed to get Mbus data collection");
            return false;
        }
        CComBSTR status;
        com::ThrowIfFailed(m_pCollection->get_ApplicationStatus(&status));
        m_statusField.SetWindowText(CVARDOComValues::Text(status));
        CComVariant code;
        com::ThrowIfFailed(m_pCollection->get_ErrorCode(&code));
        if (!ShowAnswer(CVARDOComValues::Number(code)))
            return false;
        return status.Length() != 0;
    });
}

void CVARDOMBusTestDlg::FillInstruction(const CVARDOMbusInstruction& instruction, IMBusInstruction& server) {
    const long firmware = FirmwareNumber();
    const auto hexByte = [&](const CString& text) {
        return m_pView != nullptr ? m_pView->HexStringToByte(text)
                                  : static_cast<BYTE>(m_conversions.ConvertHexStringToInt(text));
    };
    com::ThrowIfFailed(server.put_Medium(m_variant.FromChar(static_cast<char>(hexByte(instruction.GetMedium())))));
    com::ThrowIfFailed(server.put_Page(m_variant.FromChar(static_cast<char>(hexByte(instruction.GetPage())))));
    com::ThrowIfFailed(server.put_Vendor(CComVariant(static_cast<const char*>(instruction.GetManufacturer()))));
    com::ThrowIfFailed(server.put_Address(m_variant.FromLong(std::atol(instruction.GetAddress()))));
    com::ThrowIfFailed(server.put_Baud(m_variant.FromLong(std::atol(instruction.GetBaud()))));
    com::ThrowIfFailed(server.put_Version(m_variant.FromChar(static_cast<char>(hexByte(instruction.GetVersion())))));
    com::ThrowIfFailed(server.put_Secondary(m_variant.FromBool(instruction.IsSecondary())));
    if (firmware >= kMBusPortFirmware)
        com::ThrowIfFailed(server.put_Port(m_variant.FromByte(MBusPortNumber(instruction.GetPort()))));
    if (firmware >= kMBusTestSyncFirmware)
        com::ThrowIfFailed(server.put_UseTimeStampFromSync(m_variant.FromBool(instruction.IsSynchronise())));
}

bool CVARDOMBusTestDlg::ShowAnswer(long errorCode) {
    if (errorCode == kMBusTestAnswered) {
        FillHeader();
        if (!FillListCtrlWithValues(m_pCollection)) {
            LogStep("CVARDOMBusTestDlg::Initialize", "Failed to fill list control with values");
            return false;
        }
        return true;
    }
    for (const MBusTestFailure& failure : kMBusTestFailures)
        if (failure.code == errorCode) {
            ShowFailure(failure.text, failure.log);
            return true;
        }
    vardo::LogLine(zuk::CMonitor::Info, "CVARDOMBusTestDlg::Initialize -  failed on unknown error");
    return true;
}

void CVARDOMBusTestDlg::ShowFailure(UINT text, const char* logText) {
    CVARDOMessageDlg::Tell(vardo::LoadText(text), this, IDS_VARDO_QUIT);
    CString line;
    line.Format("CVARDOMBusTestDlg::Initialize - %s", logText);
    vardo::LogLine(zuk::CMonitor::Info, line);
}

void CVARDOMBusTestDlg::FillHeader() {
    CComBSTR shortName;
    CComBSTR longName;
    com::ThrowIfFailed(m_pCollection->GetVendor(&shortName, &longName));
    m_strVendorShort = CVARDOComValues::Text(shortName);
    m_strVendorLong = CVARDOComValues::Text(longName);
    m_manufacturerField.SetWindowText(m_strVendorShort + ": " + m_strVendorLong);
    CComVariant access, frameSize, primary, secondary;
    com::ThrowIfFailed(m_pCollection->get_Access(&access));
    SetDlgItemText(IDC_VARDO_MBUS_TEST_ACCESS, vardo::DecimalText(CVARDOComValues::Number(access)));
    CComBSTR version, medium;
    com::ThrowIfFailed(m_pCollection->get_Version(&version));
    com::ThrowIfFailed(m_pCollection->get_Medium(&medium));
    m_versionField.SetWindowText(CVARDOComValues::Text(version));
    m_mediumField.SetWindowText(CVARDOComValues::Text(medium));
    com::ThrowIfFailed(m_pCollection->get_FrameSize(&frameSize));
    com::ThrowIfFailed(m_pCollection->get_PrimaryAddress(&primary));
    com::ThrowIfFailed(m_pCollection->get_SecondaryAddress(&secondary));
    m_sizeField.SetWindowText(vardo::DecimalText(CVARDOComValues::Number(frameSize)));
    m_primaryField.SetWindowText(vardo::DecimalText(CVARDOComValues::Number(primary)));
    m_idField.SetWindowText(vardo::DecimalText(CVARDOComValues::Number(secondary)));
}

bool CVARDOMBusTestDlg::FillListCtrlWithValues(IMBusDataCollection* collection) {
    return vardo::Guarded("CVARDOMBusTestDlg::FillListCtrlWithValues", false, [&] {
        m_list.DeleteAllItems();
        if (collection == nullptr)
            return true;
        m_nHasData = 1;
        CComVariant count;
        com::ThrowIfFailed(collection->get_DataCount(&count));
        const long records = CVARDOComValues::Number(count);
        for (long i = 0; i < records; ++i) {
            CComVariant value, result;
            CComBSTR unit, type;
            com::ThrowIfFailed(
                collection->GetMBusDataAt(CComVariant(static_cast<INT>(i)), &value, &unit, &type, &result));
            if (!m_variant.ToBool(result)) {
                CString line;
                line.Format("CVARDOMBusTestDlg::FillListCtrlWithValues - Failed to get Mbus data from position: %i",
                            static_cast<int>(i));
                vardo::LogFailure(line);
                return false;
            }
            const CString unitText = CVARDOComValues::Text(unit);
            const CString number = vardo::DecimalText(static_cast<int>(i + 1));
            const int row = m_list.AddItem(static_cast<int>(i), number, "VALUE", number);
            m_list.SetItemText(row, 1, CVARDOFlashRecordValues::MBusValueText(value, unitText));
            m_list.SetItemText(row, 2, unitText);
            m_list.SetItemText(row, 3, CVARDOComValues::Text(type));
        }
        return true;
    });
}

void CVARDOMBusTestDlg::OnButtonCopy() {
    vardo::Guarded("CVARDOMBusTestDlg::OnButtonCopy", [&] {
        if (m_nHasData == 0)
            return;
        m_mediumField.GetWindowText(m_strMediumCopy);
        m_versionField.GetWindowText(m_strVersionCopy);
        CString text = "Vendor short;Vendor long;Medium;Version;Page\n";
        text += m_strVendorShort + ";" + m_strVendorLong + ";" + m_strMediumCopy + ";" + m_strVersionCopy + ";5b\n";
        for (int row = 0; row < m_list.GetItemCount(); ++row)
            text += m_list.GetItemText(row, 2) + ";" + m_list.GetItemText(row, 3) + "\n";
        CopyToClipboard(text);
    });
}

void CVARDOMBusTestDlg::OnButtonHexFrame() {
    vardo::Guarded("CVARDOMBusTestDlg::OnButtonHexFrame", [&] {
        if (!m_pCollection)
            return;
        CComBSTR frame;
        com::ThrowIfFailed(m_pCollection->get_HexFrame(&frame));
        CopyToClipboard(CVARDOComValues::Text(frame));
    });
}
