/*
 * Lets the user set up a bridge between a PC port and a device port, starts it over the caller's
 * connection and polls it until it ends, idles out or the dialog closes. Connect passes the chosen
 * line to the server and starts a timer; each tick reads the idle time, updates the countdown and
 * may close the dialog. The timer callback has no instance, so a file-wide pointer names the
 * dialog it serves. Closing checks the input and stores the settings before it stops the bridge.
 */
#include "app/ui/dialogs/device/CVirtualCOMDlg.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "afxwin/docview/CWinApp.h"
#include "afxwin/window/MessageBox.h"
#include "afxwin/window/WaitCursor.h"
#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/model/instructions/CVARDONumberReader.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/connection/CVARDOComPortList.h"
#include "app/core/CVARDOComValues.h"
#include "app/ui/framework/CVARDOComboTexts.h"
#include "com/CComBSTR.h"
#include "com/CComVariant.h"
#include "com/_com_error.h"

#include <span>

namespace {

constexpr const char* kVirtualComSection = "VirtualCom";
constexpr UINT_PTR kStatusTimer = 54128;
constexpr UINT kStatusPeriodMs = 300;
// Serves both as the point where the dialog gives up and as the full range of the idle bar.
constexpr int kIdleLimitSeconds = 300;
// Arrives through the same property as the idle seconds, so it has to be tested before the value
// is used as a time.
constexpr int kBridgeEnded = -1;
constexpr int kMaxNagleTimeOut = 500;

// The position in this list is what goes to the server and into the profile, so reordering the
// entries would change the meaning of stored settings.
constexpr const char* kDevicePortNames[] = {"M-Bus", "FIELD 1", "FIELD 2", "FIELD R"};
// The profile keeps the position, but the server gets the number parsed from the text: "9600" is
// stored as 4 and sent as 9600.
constexpr const char* kBaudRates[] = {"300", "1200", "2400", "4800", "9600", "19200", "38400", "57600", "115200"};
constexpr const char* kParityNames[] = {"NONE", "EVEN", "ODD", "2-STOPP"};
// These are positions in the lists above, as used by the presets and the profile defaults; they
// have to move with the entries.
constexpr int kMBusPort = 0, kField1Port = 1;
constexpr int kBaud2400 = 2, kBaud9600 = 4;
constexpr int kParityNone = 0, kParityEven = 1;

// The one dialog whose bridge the status timer watches.
CVirtualCOMDlg* g_pWatchedVirtualCom = nullptr;

void FillVirtualComList(CComboBox& list, std::span<const char* const> entries, int selected) {
    CVARDOComboTexts::Fill(list, entries);
    list.SetCurSel(selected);
}

// Expects the application object to exist; there is no null check here.
CWinApp& ProfileApp() {
    return *AfxGetApp();
}

} // namespace

BEGIN_MESSAGE_MAP(CVirtualCOMDlg, CDialog)
ON_BN_CLICKED(IDC_VCOM_CONNECT, OnButtonConnect)
ON_BN_CLICKED(IDC_VCOM_HELP, OnButtonHelp)
ON_BN_CLICKED(IDC_VCOM_PRESET_MBUS, OnPresetMBus)
ON_BN_CLICKED(IDC_VCOM_PRESET_MODBUS, OnPresetModBus)
ON_BN_CLICKED(IDC_VCOM_PRESET_ASCIIBUS, OnPresetAsciiBus)
END_MESSAGE_MAP()

CVirtualCOMDlg::CVirtualCOMDlg(CWnd* pParent) : CDialog(IDD_VARDO_VIRTUAL_COM_DLG, pParent) {}

// A tick that comes after the dialog is gone then finds no object to call.
CVirtualCOMDlg::~CVirtualCOMDlg() {
    if (g_pWatchedVirtualCom == this)
        g_pWatchedVirtualCom = nullptr;
}

// With 120 idle seconds the format receives 180; from 300 on the timeout text replaces it. The
// format has to take exactly one integer.
CString CVirtualCOMDlg::CountdownText(const CString& format, int idleSeconds) {
    if (idleSeconds >= kIdleLimitSeconds)
        return vardo::LoadText(IDS_VARDO_VIRTUAL_COM_TIMEOUT);
    CString text;
    text.Format(format, kIdleLimitSeconds - idleSeconds);
    return text;
}

void CVirtualCOMDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_VCOM_VIRTUAL_PORT, m_virtualPorts);
    DDX_Control(pDX, IDC_VCOM_DEVICE_PORT, m_devicePorts);
    DDX_Control(pDX, IDC_VCOM_BAUD, m_baudRates);
    DDX_Control(pDX, IDC_VCOM_PARITY, m_parities);
    DDX_Control(pDX, IDC_VCOM_IDLE_BAR, m_idleBar);
    DDX_Text(pDX, IDC_VCOM_NAGLE, m_nNagleTimeOut);
    // A value outside the range makes UpdateData(TRUE) fail, which stops both connecting and
    // closing until it is corrected.
    DDV_MinMaxInt(pDX, m_nNagleTimeOut, 0, kMaxNagleTimeOut);
}

// Without a connection nothing is filled, nothing can be started, and "Beenden" stores nothing.
BOOL CVirtualCOMDlg::OnInitDialog() {
    if (!m_pConnection) {
        CDialog::OnInitDialog();
        AfxMessageBox(vardo::LoadText(IDS_VARDO_VIRTUAL_COM_INVALID_INTERFACE), MB_OK);
        for (int id : {IDC_VCOM_CONNECT, IDC_VCOM_PRESET_MBUS, IDC_VCOM_PRESET_MODBUS, IDC_VCOM_PRESET_ASCIIBUS})
            GetDlgItem(id)->EnableWindow(FALSE);
        return FALSE;
    }
    // The base call attaches the list controls through DoDataExchange, so it has to come before
    // they are filled.
    CDialog::OnInitDialog();
    FillLists();
    m_nNagleTimeOut = static_cast<int>(ProfileApp().GetProfileInt(kVirtualComSection, "NagleTimeOut", 5));
    // The label's own text is the format. It is saved here because the first tick overwrites the
    // label with the finished countdown.
    GetDlgItemText(IDC_VCOM_COUNTDOWN, m_strCountdownFormat);
    m_idleBar.SetRange32(0, kIdleLimitSeconds);
    m_idleBar.SetPos(0);
    UpdateData(FALSE);
    return TRUE;
}

void CVirtualCOMDlg::FillLists() {
    CWaitCursor wait;
    CStringArray names;
    CVARDOComPortList().CollectPortNames(names);
    const CString stored = ProfileApp().GetProfileString(kVirtualComSection, "VirtPort", "COM1");
    int selected = -1;
    for (INT_PTR index = 0; index < names.GetSize(); ++index) {
        m_virtualPorts.AddString(names[index]);
        // The first name that begins with the stored text is selected; without a match the index
        // stays -1 and the list shows no selection.
        if (selected < 0 && names[index].Find(stored) == 0)
            selected = static_cast<int>(index);
    }
    m_virtualPorts.SetCurSel(selected);
    FillVirtualComList(m_devicePorts, kDevicePortNames,
                       static_cast<int>(ProfileApp().GetProfileInt(kVirtualComSection, "DevicePort", kMBusPort)));
    FillVirtualComList(m_baudRates, kBaudRates,
                       static_cast<int>(ProfileApp().GetProfileInt(kVirtualComSection, "Baud", kBaud2400)));
    FillVirtualComList(m_parities, kParityNames,
                       static_cast<int>(ProfileApp().GetProfileInt(kVirtualComSection, "Parity", kParityEven)));
    const bool eightBits = ProfileApp().GetProfileInt(kVirtualComSection, "8Bit", 1) != 0;
    CheckRadioButton(IDC_VCOM_8BIT, IDC_VCOM_7BIT, eightBits ? IDC_VCOM_8BIT : IDC_VCOM_7BIT);
}

// Sets the controls only; the values reach the server with the next Connect. Each preset also
// means eight data bits and a Nagle time of 5, which UpdateData(FALSE) puts into the edit field.
void CVirtualCOMDlg::ApplyPreset(int devicePort, int baud, int parity) {
    m_devicePorts.SetCurSel(devicePort);
    m_baudRates.SetCurSel(baud);
    m_parities.SetCurSel(parity);
    CheckRadioButton(IDC_VCOM_8BIT, IDC_VCOM_7BIT, IDC_VCOM_8BIT);
    m_nNagleTimeOut = 5;
    UpdateData(FALSE);
}

void CVirtualCOMDlg::OnPresetMBus() {
    ApplyPreset(kMBusPort, kBaud2400, kParityEven);
}

void CVirtualCOMDlg::OnPresetModBus() {
    ApplyPreset(kField1Port, kBaud9600, kParityEven);
}

void CVirtualCOMDlg::OnPresetAsciiBus() {
    ApplyPreset(kField1Port, kBaud9600, kParityNone);
}

void CVirtualCOMDlg::OnButtonConnect() {
    if (!m_pConnection)
        return;
    if (m_bRunning) {
        GetDlgItem(IDC_VCOM_CONNECT)->EnableWindow(FALSE);
        return;
    }
    // Fetches and checks the Nagle time; the lists and radio buttons are read directly from their
    // controls below.
    if (!UpdateData(TRUE))
        return;
    CString baudText, portName;
    m_baudRates.GetWindowText(baudText);
    m_virtualPorts.GetWindowText(portName);
    const bool sevenBits = IsDlgButtonChecked(IDC_VCOM_7BIT) == BST_CHECKED;
    CComVariant result;
    const HRESULT hr = m_pConnection->StartVirtualCom(
        CComVariant(m_devicePorts.GetCurSel()), CComVariant(CVARDONumberReader::ToInt(baudText)),
        CComVariant(m_parities.GetCurSel()), CComVariant(sevenBits ? 1 : 0), CComVariant(m_nNagleTimeOut),
        CComBSTR(portName.GetString()), &result);
    // The call has to succeed and its result has to be 1; a successful HRESULT alone does not mean
    // that the bridge runs.
    if (SUCCEEDED(hr) && CVARDOComValues::Number(result) == 1) {
        m_bRunning = true;
        GetDlgItem(IDC_VCOM_CONNECT)->EnableWindow(FALSE);
        // Set before the timer starts, so the first tick already has its dialog.
        g_pWatchedVirtualCom = this;
        SetTimer(kStatusTimer, kStatusPeriodMs, &CVirtualCOMDlg::StatusTimerProc);
        return;
    }
    // A failed start leaves the dialog open with Connect enabled, so the user can change the
    // settings and try again.
    g_pWatchedVirtualCom = nullptr;
    m_bRunning = false;
    GetDlgItem(IDC_VCOM_CONNECT)->EnableWindow(TRUE);
    AfxMessageBox(vardo::LoadText(IDS_VARDO_CONNECTION_NOT_MADE), MB_OK);
}

void CVirtualCOMDlg::StatusTimerProc(HWND, UINT, UINT_PTR, DWORD) {
    if (g_pWatchedVirtualCom != nullptr)
        g_pWatchedVirtualCom->CheckVirtualCom();
}

// Handles one tick. The property gives the seconds the bridge has been idle or the end mark, and
// either the end or the limit leads to OnButtonClose, which ends the dialog.
void CVirtualCOMDlg::CheckVirtualCom() {
    if (!m_bRunning || !m_pConnection) {
        StopStatusTimer();
        return;
    }
    // No exception may leave a timer callback. A failed query only ends the polling: m_bRunning
    // stays set, so closing the dialog still stops the bridge.
    try {
        CComVariant answer, idle;
        com::ThrowIfFailed(m_pConnection->get_VirtualComRunning(&answer));
        com::ThrowIfFailed(idle.ChangeType(VT_I4, &answer));
        const int idleSeconds = static_cast<int>(idle.lVal);
        if (idleSeconds == kBridgeEnded) {
            // The timer stops before the message box opens, because the box runs its own message
            // loop and further ticks would open more boxes.
            StopStatusTimer();
            AfxMessageBox(vardo::LoadText(IDS_VARDO_VIRTUAL_COM_ENDED), MB_OK);
            OnButtonClose();
            return;
        }
        SetDlgItemText(IDC_VCOM_COUNTDOWN, CountdownText(m_strCountdownFormat, idleSeconds));
        if (idleSeconds >= kIdleLimitSeconds) {
            OnButtonClose();
            return;
        }
        m_idleBar.SetPos(idleSeconds);
    } catch (...) {
        StopStatusTimer();
    }
}

void CVirtualCOMDlg::StopStatusTimer() {
    KillTimer(kStatusTimer);
}

// The one way out of the dialog, reached from Cancel and from the status check. Input that fails
// its check keeps the dialog open with nothing stored.
void CVirtualCOMDlg::OnButtonClose() {
    StopStatusTimer();
    if (m_pConnection) {
        if (!UpdateData(TRUE))
            return;
        StoreSettings();
    }
    // m_bRunning is set only after a start over m_pConnection, so the pointer is used without a
    // test. The outcome of the stop call is not looked at, and the dialog closes either way.
    if (m_bRunning) {
        CComVariant stopped;
        m_pConnection->StopVirtualCom(&stopped);
        m_bRunning = false;
        GetDlgItem(IDC_VCOM_CONNECT)->EnableWindow(TRUE);
    }
    if (g_pWatchedVirtualCom == this)
        g_pWatchedVirtualCom = nullptr;
    EndDialog(IDCANCEL);
}

// Stores list positions except for the port, which is kept by its text because the set of ports
// can differ the next time. OnButtonClose has already brought m_nNagleTimeOut up to date.
void CVirtualCOMDlg::StoreSettings() {
    CString portName;
    m_virtualPorts.GetWindowText(portName);
    ProfileApp().WriteProfileString(kVirtualComSection, "VirtPort", portName);
    ProfileApp().WriteProfileInt(kVirtualComSection, "DevicePort", m_devicePorts.GetCurSel());
    ProfileApp().WriteProfileInt(kVirtualComSection, "Baud", m_baudRates.GetCurSel());
    ProfileApp().WriteProfileInt(kVirtualComSection, "Parity", m_parities.GetCurSel());
    ProfileApp().WriteProfileInt(kVirtualComSection, "8Bit", IsDlgButtonChecked(IDC_VCOM_8BIT) == BST_CHECKED ? 1 : 0);
    ProfileApp().WriteProfileInt(kVirtualComSection, "NagleTimeOut", m_nNagleTimeOut);
}

void CVirtualCOMDlg::OnButtonHelp() {
    // The topic is addressed inside the help file as path plus "::/". The temporary string lives
    // until the end of the full expression, and so through the call.
    if (CWinApp* app = AfxGetApp(); app != nullptr && app->m_pszHelpFilePath != nullptr)
        app->HtmlHelp(
            reinterpret_cast<DWORD_PTR>(static_cast<LPCSTR>(CString(app->m_pszHelpFilePath) + "::/VirtualCOM.htm")),
            HH_DISPLAY_TOPIC);
}
