/*
 * Sends one raw M-Bus telegram, built from the fields of a synchronisation entry, through the
 * connected device and shows the reply. The start button calls Initialize, which checks entry,
 * document, connection and instruction in that order, has FillTelegram copy the fields into a COM
 * instruction and then runs the test. The instruction pointer and the connection are kept as
 * members, and FillTelegram relies on the pointer having been set. The outcome comes back as a
 * bool that picks one of two status texts, while the exact reason goes to the log.
 */
#include "app/ui/dialogs/device/CVARDOMBusApplicationTestDlg.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/model/instructions/CVARDOMbusSyncInstruction.h"
#include "app/programs/CVARDOWorkTableEntry.h"
#include "app/ui/Resource.h"
#include "com/Bstr.h"
#include "com/CComBSTR.h"
#include "com/_com_error.h"

#include <cstdlib>

namespace {

constexpr UINT kMBusApplicationNoErrors = 33064;
constexpr UINT kMBusApplicationError = 33065;

} // namespace

BEGIN_MESSAGE_MAP(CVARDOMBusApplicationTestDlg, CVARDOBusTestDlg)
ON_WM_DESTROY()
ON_BN_CLICKED(IDC_VARDO_MBUS_APP_TEST_START, OnButtonStart)
END_MESSAGE_MAP()

CVARDOMBusApplicationTestDlg::CVARDOMBusApplicationTestDlg(CWnd* pParent) : CVARDOBusTestDlg(IDD, pParent) {
    // The code that opens the dialog has to set the entry before a test; until then Initialize
    // stops with "Invalid entry".
    m_pEntry = nullptr;
}

CVARDOMBusApplicationTestDlg::~CVARDOMBusApplicationTestDlg() = default;

void CVARDOMBusApplicationTestDlg::DoDataExchange(CDataExchange* pDX) {
    CVARDOBusTestDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_VARDO_MBUS_APP_TEST_RESULT, m_resultField);
    DDX_Control(pDX, IDC_VARDO_MBUS_APP_TEST_STATUS, m_statusField);
    DDX_Control(pDX, IDC_VARDO_MBUS_APP_TEST_TIME, m_readTimeField);
    DDX_Control(pDX, IDC_VARDO_MBUS_APP_TEST_START, m_startButton);
}

BOOL CVARDOMBusApplicationTestDlg::OnInitDialog() {
    // The base class runs first so that the controls are attached before they are anchored.
    CVARDOBusTestDlg::OnInitDialog();
    AddAnchor(IDOK, AnchorBottomRight);
    AddAnchor(IDC_VARDO_MBUS_APP_TEST_START, AnchorBottomRight);
    // Frame and result field are tied to opposite corners and grow both ways; the time and status
    // fields are tied to the two top corners and grow in width alone.
    AddAnchor(IDC_VARDO_MBUS_APP_TEST_FRAME, AnchorTopLeft, AnchorBottomRight);
    AddAnchor(IDC_VARDO_MBUS_APP_TEST_TIME, AnchorTopLeft, AnchorTopRight);
    AddAnchor(IDC_VARDO_MBUS_APP_TEST_STATUS, AnchorTopLeft, AnchorTopRight);
    AddAnchor(IDC_VARDO_MBUS_APP_TEST_RESULT, AnchorTopLeft, AnchorBottomRight);
    KeepWidthAndPlacement("VARDOMBusApplicationTestDlg");
    return TRUE;
}

void CVARDOMBusApplicationTestDlg::OnDestroy() {
    // The anchors go first, while the controls they refer to still exist.
    RemoveAllAnchors();
    CVARDOBusTestDlg::OnDestroy();
}

void CVARDOMBusApplicationTestDlg::OnButtonStart() {
    TakeReadTime();
    // Initialize runs while the argument is worked out, so the previous status stays visible until
    // the device has answered or the test has failed.
    m_statusField.SetWindowText(vardo::LoadText(Initialize() ? kMBusApplicationNoErrors : kMBusApplicationError));
    m_readTimeField.SetWindowText(m_strReadTime);
}

// The result field is written after the device call, so a test that fails earlier leaves the
// previous reply in place.
bool CVARDOMBusApplicationTestDlg::Initialize() {
    static constexpr const char* kWhere = "CVARDOMBusApplicationTestDlg::Initialize";
    return vardo::Guarded(kWhere, false, [&] {
        if (m_pEntry == nullptr) {
            LogStep(kWhere, "Invalid entry");
            return false;
        }
        if (m_pDoc == nullptr) {
            LogStep(kWhere, "Invalid document");
            return false;
        }
        m_pConnection = TakeConnection(kWhere);
        if (!m_pConnection)
            return false;
        // Gives null for an entry with any other kind of instruction. FillTelegram uses the member
        // without a check of its own, so it must not run before this test.
        m_pInstruction = dynamic_cast<CVARDOMbusSyncInstruction*>(m_pEntry->GetInstruction());
        if (m_pInstruction == nullptr) {
            LogStep(kWhere, "Invalid mbus application instruction");
            return false;
        }
        CComPtr<IMBusSpecialInstruction> server = CreateInstruction<IMBusSpecialInstruction>(
            CLSID_MBusSpecialInstruction, kWhere, "Failed to create MBus special instruction interface");
        if (!server)
            return false;
        FillTelegram(*server);
        CComBSTR reply;
        com::ThrowIfFailed(m_pConnection->TestMBusSpecial(server, &reply));
        m_resultField.SetWindowText(CString(com::Cp1252FromBstr(reply).c_str()));
        // An empty reply raises no error in the call, but it counts as a failed test.
        return reply.Length() != 0;
    });
}

// A is decimal, C and CI hexadecimal; the port only for firmware that knows it.
void CVARDOMBusApplicationTestDlg::FillTelegram(IMBusSpecialInstruction& server) {
    const auto hexShort = [&](const CString& text) {
        return static_cast<short>(m_conversions.ConvertHexStringToInt(text));
    };
    // The same digits mean different numbers depending on the field: "53" is 53 as A, but 0x53 =
    // 83 as C or CI.
    com::ThrowIfFailed(server.put_A_Field(m_variant.FromShort(static_cast<short>(std::atoi(m_pInstruction->GetA())))));
    com::ThrowIfFailed(server.put_C_Field(m_variant.FromShort(hexShort(m_pInstruction->GetC()))));
    com::ThrowIfFailed(server.put_CI_Field(m_variant.FromShort(hexShort(m_pInstruction->GetCI()))));
    // The baud rate travels as a long because a rate such as 38400 exceeds the 32767 a signed
    // short can hold.
    com::ThrowIfFailed(server.put_Baud(m_variant.FromLong(std::atol(m_pInstruction->GetBaud()))));
    CComBSTR userData(static_cast<const char*>(m_pInstruction->GetUserData()));
    com::ThrowIfFailed(server.put_UserData(userData));
    // For lower firmware numbers put_Port is not called at all, so the instruction keeps the port
    // it was created with.
    if (FirmwareNumber() >= kMBusPortFirmware)
        com::ThrowIfFailed(server.put_Port(m_variant.FromByte(MBusPortNumber(m_pInstruction->GetPort()))));
}
