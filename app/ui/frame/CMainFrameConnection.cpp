// Connecting and disconnecting from the main frame: the toggle, the link by the device's
// connection record, what follows a successful connect (password record, tree images, firmware
// numbers, the VE24 view, the title), the questions before disconnecting or restarting, the status
// bar's connection text and the two animations over the main tool bar's buttons.
#include "app/ui/frame/CMainFrame.h"

#include "afxwin/window/CCmdUI.h"
#include "afxwin/window/MessageBox.h"
#include "app/core/NumberText.h"
#include "app/ui/framework/IVARDOApplication.h"
#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/document/CVARDOManagerDoc.h"
#include "app/model/CVARDOConfigurationCollection.h"
#include "app/model/CVARDOConnection.h"
#include "app/model/CVARDOInfo.h"
#include "app/model/CVARDOPassword.h"
#include "app/model/CVARDOTcpIp.h"
#include "app/model/CVARDOWorkSpace.h"
#include "app/programs/CVARDONetwork.h"
#include "app/programs/CVARDONetworkAttribute.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/connection/CVARDOChoiceConnectionDlg.h"
#include "app/ui/views/CVARDOCalibrationFormView.h"
#include "app/ui/controls/CVARDOTabWnd.h"
#include "app/ui/views/CVARDOWorkSpaceView.h"
#include "app/ui/framework/DeviceCommandValues.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "app/ui/programview/CVARDOManagerView.h"
#include "app/ui/trees/CVARDODataTreeView.h"
#include "app/ui/trees/CVARDOOpcServerTreeView.h"
#include "app/ui/trees/CVARDOProjectTreeView.h"
#include "com/Bstr.h"
#include "com/_com_error.h"

#include <cstdlib>

namespace {

constexpr UINT kGuestTitle = 57646;
constexpr UINT kIncompatibleText = 769;
// Positions on the main tool bar, not command ids: PlayAnimation asks for the rectangle at this
// index. Inserting or removing a button ahead of them means changing these numbers too.
constexpr int kConnectButton = 15;
constexpr int kValueButton = 17;
// The three firmware limits are inclusive, each being tested with >=. A unit reporting 2200 is
// therefore asked for its VE24 firmware in the TBQ edition, and one reporting 2199 is not.
constexpr int kFirstVE24Firmware = 2200;
constexpr int kFirstFlaggedFirmware = 1011;
constexpr int kFirstIncompatibleFirmware = 2519;

// Tree images of a device item: normal and selected.
struct DeviceImages {
    int normal, selected;
};
constexpr DeviceImages kConnectedImages{8, 8};
constexpr DeviceImages kDisconnectedImages{3, 7};
constexpr DeviceImages kActiveNetworkConnected{3, 3};

// The window test lets the callers stop an animation whose control does not exist. Hiding comes
// before stopping, so no halted frame stays on view over the button.
void HideAnimation(CAnimateCtrl& animation) {
    if (!::IsWindow(animation.m_hWnd))
        return;
    animation.ShowWindow(SW_HIDE);
    animation.Stop();
}
constexpr DeviceImages kActiveNetworkDisconnected{1, 2};
constexpr DeviceImages kNetworkConnected{12, 12};
constexpr DeviceImages kNetworkDisconnected{10, 11};

// The device server's own text for the last connect: why it failed, or what the unit answered
// where its firmware could not be read.
CString ServerLastError(IVardo& vardo) {
    BSTR error = nullptr;
    CString text;
    if (SUCCEEDED(vardo.GetLastError(&error)) && error != nullptr)
        text = com::Cp1252FromBstr(error).c_str();
    // The string belongs to the caller and is released here whether or not the call succeeded;
    // SysFreeString accepts null.
    SysFreeString(error);
    return text;
}

// A unit whose firmware this program does not know, or cannot read: the title says so, and the
// message adds what the unit answered.
void TellIncompatibleUnit(CVARDOManagerDoc& doc, const CString& answered) {
    doc.SetTitle(vardo::LoadText(kIncompatibleText));
    AfxMessageBox(vardo::LoadText(kIncompatibleText) + (answered.IsEmpty() ? CString() : "\r\n" + answered), MB_OK);
}

// The device's item in `tree`, from its root and through the whole tree; null when absent.
HTREEITEM DeviceItem(CVARDOBrowserView* tree, const CString& id) {
    // A missing tree and an empty one both give null, so the callers need to test only the item
    // and not the tree as well.
    return tree != nullptr && tree->GetCount() > 0 ? tree->FindItemById(tree->GetRootItem(), id, TRUE) : nullptr;
}

} // namespace

// ---- The toggle ----

void CMainFrame::OnConnection() {
    Connection();
}

// One command with three outcomes. Without a connection it connects the selection; with one it
// switches to another selected device, or disconnects when no other device is selected.
void CMainFrame::Connection() {
    vardo::Guarded("CMainFrame::Connection", [&] {
        if (m_pDoc == nullptr)
            return;
        const BOOL connected = m_pDoc->IsDeviceConnected();
        if (connected == 0) {
            // FALSE means that the selection could not be used, or that NetworkConnection has
            // taken over and does its own refresh; refreshing here would then be a repetition.
            if (!ConnectSelection())
                return; // stopped early: no refresh
        } else if (connected == 1) {
            // The results are not looked at: when the user declines the switch, the refresh below
            // simply shows the unit that is still connected.
            if (IsOtherDeviceSelected())
                SwitchToSelectedDevice();
            else
                Disconnection();
        }
        SetConnectionStatus();
        SetActiveMainTabViewWithIndex(0);
    });
}

// Another unit of the project tree chosen while one is connected.
bool CMainFrame::IsOtherDeviceSelected() {
    CVARDOProjectTreeView* projects = GetNetworkTreeView();
    Device connected = m_pDoc != nullptr ? m_pDoc->GetConnectedUnit().GetDevice() : Device();
    if (projects == nullptr || projects->GetSelectedItem() == nullptr || connected.get() == nullptr ||
        !projects->IsDeviceRouterSelected())
        return false;
    // The tree item yields only an id, so ids are compared and not objects, without regard to
    // case. An item with an empty id does not count as another device.
    const CString id = projects->GetIDFromItem(projects->GetSelectedItem());
    return !id.IsEmpty() && id.CompareNoCase(connected->GetId()) != 0;
}

// The programs read from the connected unit would go with the change: the question comes before
// anything changes. "Nein" keeps the unit connected and its programs; "Ja" lets both go and
// connects the chosen unit.
BOOL CMainFrame::SwitchToSelectedDevice() {
    // The connected device is used without a test: Connection comes here only after
    // IsOtherDeviceSelected has found one.
    Device connected = m_pDoc->GetConnectedUnit().GetDevice();
    // Worked out before the disconnect, while the connected unit is still known. The view's device
    // title tells whose programs are shown; programs under another name are neither asked about
    // nor removed here.
    const bool programsOfConnected = CString(m_pView->m_strDeviceTitle).CompareNoCase(connected->GetName()) == 0;
    if (programsOfConnected && !AskYesNo(IDS_VARDO_RESET_PROGRAMS_QUESTION))
        return FALSE;
    // FALSE keeps Disconnection from putting the question about the programs a second time.
    if (!Disconnection(FALSE))
        return FALSE;
    // The programs go only once the disconnect has succeeded; if it fails, they stay in the view.
    if (programsOfConnected && !m_pView->RemoveAllProgramsFromView()) {
        vardo::LogFailure("CMainFrame::Connection - Failed to remove all programs from view");
        return FALSE;
    }
    return ConnectSelection();
}

// The device selected in the project tree, or the network selected in the OPC server tree; FALSE
// when the selection stops the toggle.
BOOL CMainFrame::ConnectSelection() {
    CVARDOProjectTreeView* projects = GetNetworkTreeView();
    // The project tree takes precedence: the OPC server tree is looked at only when nothing is
    // selected here.
    if (projects != nullptr && projects->GetSelectedItem() != nullptr) {
        const CString id = projects->GetIDFromItem(projects->GetSelectedItem());
        if (id.IsEmpty()) {
            vardo::LogFailure("CMainFrame::Connection - Empty device ID");
            return FALSE;
        }
        CVARDOWorkSpace* workspace = m_pDoc->GetWorkSpace();
        if (workspace == nullptr) {
            vardo::LogFailure("CMainFrame::Connection - Failed to get workspace");
            return FALSE;
        }
        Device device = workspace->GetDeviceWithId(id);
        if (device.get() == nullptr) {
            vardo::LogFailure("CMainFrame::Connection - Failed to get from workspace device with Id: " + id);
            return FALSE;
        }
        // A cancelled chooser and a failed connect both still return TRUE, so that the caller
        // refreshes the status bar in these cases too.
        if (ChooseConnection(device))
            ConnectChosenDevice(device);
        return TRUE;
    }
    CVARDOOpcServerTreeView* networks = GetOpcServerTreeView();
    if (networks != nullptr && networks->GetSelectedItem() != nullptr) {
        const CString id = networks->GetIDFromItem(networks->GetSelectedItem());
        if (id.IsEmpty()) {
            vardo::LogFailure("CMainFrame::Connection - Empty network ID");
            return FALSE;
        }
        if (CVARDONetwork* network = networks->GetNetworkWithId(id)) {
            NetworkConnection(network);
            return FALSE; // the network's connect refreshes the status itself
        }
    }
    // Reached when neither tree has a selection, or when the selected network's id is not found:
    // nothing is connected, but the status is refreshed.
    return TRUE;
}

// TRUE only for OK. The link is not returned: the connect that follows reads it from the device's
// own connection record.
BOOL CMainFrame::ChooseConnection(Device device) {
    CVARDOChoiceConnectionDlg chooser(this);
    chooser.SetDevice(device);
    return chooser.DoModal() == IDOK;
}

// What follows the connection chooser's OK: the link by the device's record, then its set-up.
BOOL CMainFrame::ConnectChosenDevice(Device device) {
    return vardo::Guarded("CMainFrame::ConnectChosenDevice", FALSE, [&]() -> BOOL {
        CVARDOConnection* record = device.get() != nullptr ? device->GetConnection() : nullptr;
        if (record == nullptr)
            return FALSE;
        // Zero stands for "not connected". Because it is set beforehand, a link kind that
        // ConnectionStart does not know ends as a failed connect in ConnectionConfiguration.
        int result = 0;
        ConnectionStart(record, &result);
        // The return value tells whether the set-up ran to an orderly end, not whether a link
        // exists: a refused connect has been shown to the user and still returns TRUE.
        return ConnectionConfiguration(&result, device);
    });
}

// Enables the toggle. On the first three tabs an existing connection is enough, since the toggle
// can then disconnect. Without one, the first and third tabs need a router selected in their tree,
// and the second offers nothing to connect.
BOOL CMainFrame::IsConnectionPossible() {
    return vardo::Guarded("CMainFrame::IsConnectionPossible", FALSE, [&]() -> BOOL {
        CVARDOWorkSpaceView* view = GetWorkSpaceView();
        if (view == nullptr)
            return FALSE;
        const bool connected = IsTroviboxConnected() != 0;
        switch (view->GetTabWnd()->GetActiveTabIndex()) {
        case 0:
            return (GetNetworkTreeView() != nullptr && GetNetworkTreeView()->IsDeviceRouterSelected()) || connected;
        case 1:
            return connected;
        case 2:
            return (GetOpcServerTreeView() != nullptr && GetOpcServerTreeView()->IsTroviBoxRouterSelected()) ||
                   connected;
        default:
            return FALSE;
        }
    });
}

void CMainFrame::OnUpdateConnection(CCmdUI* pCmdUI) {
    pCmdUI->Enable(IsConnectionPossible());
}

// ---- The link ----

// An unknown link kind connects nothing and leaves the result as the caller set it.
BOOL CMainFrame::ConnectionStart(CVARDOConnection* record, int* result) {
    return vardo::Guarded("CMainFrame::ConnectionStart", FALSE, [&]() -> BOOL {
        if (record == nullptr || result == nullptr || m_pDoc == nullptr)
            return FALSE;
        CString type = record->GetType();
        CString ip = record->GetIp(), port = record->GetPort(), password = record->GetPassword();
        CString phone = record->GetTelephone(), com = record->GetCom(), baud = record->GetBaud();
        CString init = record->GetModemInit(), user = record->GetUser();
        if (type.CompareNoCase("TCP_IP") == 0)
            *result = m_pDoc->TcpIpConnectToVardo(ip, port, password);
        else if (type.CompareNoCase("SERIAL") == 0)
            *result = m_pDoc->SerialConnectToVardo(ip, port, password, phone);
        else if (type.CompareNoCase("ISDN") == 0)
            *result = m_pDoc->IsdnConnectToVardo(phone, password);
        else if (type.CompareNoCase("MODEM") == 0)
            *result = m_pDoc->ModemConnectToVardo(phone, password, com, baud, init);
        else if (type.CompareNoCase("PROXY") == 0) {
            // Read only in this branch, as no other link kind uses a device number.
            int deviceNumber = record->GetDeviceNum();
            *result = m_pDoc->ProxyConnectToVardo(ip, port, user, password, deviceNumber);
        }
        return TRUE;
    });
}

// Sets up the device after the link attempt: records are checked first, then the device becomes
// the connected unit, then its firmware and properties are read and the view, trees and title
// follow. A FALSE return is logged by `fail`, a failed link is shown to the user instead.
BOOL CMainFrame::ConnectionConfiguration(int* connected, Device device) {
    return vardo::Guarded("CMainFrame::ConnectionConfiguration", FALSE, [&]() -> BOOL {
        const auto fail = [](const char* text) {
            vardo::LogFailure(CString("CMainFrame::ConnectionConfiguration - ") + text);
            return FALSE;
        };
        if (device.get() == nullptr)
            return fail("Invalid device");
        const CString id = device->GetId();
        if (id.IsEmpty())
            return fail("Empty device ID");
        CVARDOConnection* record = device->GetConnection();
        if (record == nullptr)
            return fail("Failed to get connection");
        // Tested before the document's connection is asked for: a refused link is an expected
        // outcome with a message of its own, not an internal failure for the log.
        if (connected == nullptr || *connected == 0) {
            ShowConnectFailure();
            return TRUE;
        }
        if (!m_pDoc->GetConnection())
            return fail("Failed to get connection");
        CVARDOConfigurationCollection* configuration = device->GetConfigurationCollection();
        if (configuration == nullptr)
            return fail("Failed to get configuration collection");
        if (configuration->GetPassword() == nullptr)
            return fail("Failed to get password");
        // The configuration's password record takes the password the link was made with, so that
        // the two agree from here on.
        configuration->GetPassword()->SetPassword(record->GetPassword());
        CVARDOInfo* info = configuration->GetInfo();
        if (info == nullptr)
            return fail("Failed to get info");
        // Cleared so that nothing from an earlier connection remains: text 4 is quoted further
        // down as the firmware the unit reported.
        info->SetInfoText4("");
        info->SetInfoText5("");
        // From here on the document knows this device as the connected one; the firmware numbers
        // below are stored in the same connected unit.
        m_pDoc->GetConnectedUnit().SetDevice(device);
        device->RemoveRssFeedConfigCollection();
        PlayConnectionAVI(TRUE);
        MarkDevice(id, true);

        const CString firmwareNumber = m_pView->GetFromConnectedDeviceFirmwareVersion();
        // atoi gives 0 for an empty or non-numeric answer, which lies below all the firmware
        // limits. The text is kept beside the number because only the text shows that no answer
        // came.
        const int firmware = std::atoi(firmwareNumber);
        m_pDoc->GetConnectedUnit().m_nFirmwareVersion = firmware;
        if (m_pApp != nullptr && m_pApp->IsTBQEdition() && firmware >= kFirstVE24Firmware) {
            const CString ve24 = m_pView->GetFromConnectedDeviceVE24FirmwareVersion();
            // An empty answer is no failure: the set-up goes on without the VE24 view. Only a
            // number that was given and a view that could not be made stop it.
            if (!ve24.IsEmpty()) {
                m_pDoc->GetConnectedUnit().m_nVE24FirmwareVersion = std::atoi(ve24);
                if (!CreateVE24View())
                    return fail("Failed to create VE24 view");
            }
        }
        // A firmware of 1011 sets the flag and 1010 does not; an unreadable one counts as 0 and
        // leaves it off. Disconnection clears it again.
        m_bFirmware = firmware >= kFirstFlaggedFirmware ? TRUE : FALSE;
        m_connectionTime = CTime::GetCurrentTime();
        if (!m_pView->UpdateFromConnectedTroviBoxRouterNetworkProperty())
            return fail("Failed to update device info");
        // The sheet of a unit connected before, by the address the unit has just given, is no
        // sheet of this one; edited programs the user keeps leave this unit unconnected.
        if (!m_pView->TakeAwayProgramsOfOtherUnit(device)) {
            // Ends the link but returns TRUE, because keeping the programs is the user's choice
            // and not an error.
            m_pDoc->DisconnectFromDevice();
            return TRUE;
        }
        // Done after the properties have been fetched, so that the trees show the name the device
        // holds by then.
        NameDevice(id, device->GetName());
        // Comes before the firmware check on purpose of order: for an incompatible unit the title
        // set below replaces the guest title.
        if (m_pDoc->GetRightOfAccess() == 1)
            m_pDoc->SetTitle(vardo::LoadText(kGuestTitle));
        // What the unit answered, so that the user knows which firmware this program does not
        // know, or which answer gave none.
        if (firmware >= kFirstIncompatibleFirmware) {
            CString reported;
            reported.Format(vardo::LoadText(IDS_VARDO_UNIT_FIRMWARE), info->GetInfoText4().GetString());
            TellIncompatibleUnit(*m_pDoc, reported);
        } else if (firmwareNumber.IsEmpty() && m_pDoc->getVardo()) {
            TellIncompatibleUnit(*m_pDoc, ServerLastError(*m_pDoc->getVardo()));
        }
        return TRUE;
    });
}

// What the document found out about the failed connect, else the device server's own text, else
// the program's. A connect the user cancelled needs no message.
bool CMainFrame::ShowConnectFailure(CWnd* parent) {
    CComPtr<IVardo> vardo = m_pDoc != nullptr ? m_pDoc->getVardo() : CComPtr<IVardo>();
    if (!vardo)
        return false;
    // Asked before any text is fetched, since a cancelled connect may well have left an error text
    // behind.
    if (m_pDoc->WasConnectCancelled())
        return true;
    CString text = m_pDoc->GetLastConnectFailure();
    if (text.IsEmpty())
        text = ServerLastError(*vardo);
    // Although the local `vardo` has the namespace's name, `vardo::` still finds the namespace: a
    // name before :: is looked up without regard to variables.
    IVARDOProgramView::ShowNotice(text.IsEmpty() ? vardo::LoadText(IDS_VARDO_NO_CONNECTION) : text,
                                  parent != nullptr ? parent : this);
    return true;
}

// The device's items in the three trees take the images of its state; in the OPC server tree the
// network's active flag chooses them.
void CMainFrame::MarkDevice(const CString& id, bool connected) {
    const DeviceImages device = connected ? kConnectedImages : kDisconnectedImages;
    // The casts give both trees one common pointer type, which the list needs. A tree that is
    // absent or lacks the device is skipped, as DeviceItem then returns null.
    for (CVARDOBrowserView* tree :
         {static_cast<CVARDOBrowserView*>(GetNetworkTreeView()), static_cast<CVARDOBrowserView*>(GetDataTreeView())})
        if (HTREEITEM item = DeviceItem(tree, id))
            tree->SetDeviceImage(item, device.normal, device.selected);
    CVARDOOpcServerTreeView* networks = GetOpcServerTreeView();
    if (HTREEITEM item = DeviceItem(networks, id)) {
        CVARDONetwork* network = networks->GetNetworkWithId(id);
        // An item was found, so `networks` is not null here. A device without a network of that id
        // is drawn like an inactive network.
        const bool active = network != nullptr && network->IsActive();
        // Example: on connecting, an active network gets images 3 and 3 and an inactive one 12 and
        // 12; on disconnecting they get 1 and 2, or 10 and 11.
        const DeviceImages images = active ? (connected ? kActiveNetworkConnected : kActiveNetworkDisconnected)
                                           : (connected ? kNetworkConnected : kNetworkDisconnected);
        networks->SetDeviceImage(item, images.normal, images.selected);
    }
}

void CMainFrame::NameDevice(const CString& id, const CString& name) {
    // The item is found by id and not by its old text, so a changed name does no harm.
    for (CVARDOBrowserView* tree :
         {static_cast<CVARDOBrowserView*>(GetDataTreeView()), static_cast<CVARDOBrowserView*>(GetOpcServerTreeView())})
        if (HTREEITEM item = DeviceItem(tree, id))
            tree->SetItemText(item, name);
}

BOOL CMainFrame::CreateVE24View() {
    return vardo::Guarded("CMainFrame::CreateVE24View", FALSE, [&]() -> BOOL {
        CVARDOCalibrationFormView* calibration = GetCalibrationFormView();
        if (calibration == nullptr) {
            vardo::LogFailure("CMainFrame::CreateVE24View - Failed to get calibration form view");
            return FALSE;
        }
        // The page is made ready before the menu item is created, so a failure here leaves no menu
        // item leading to a page that is not there.
        if (!calibration->InitializeVE24()) {
            vardo::LogFailure("CMainFrame::CreateVE24View - Failed to initialise VE24 property page");
            return FALSE;
        }
        return CreateViewVE24FirmwareUploadMenuItem();
    });
}

// ---- The network of the OPC server tree ----

BOOL CMainFrame::NetworkConnection(CVARDONetwork* network) {
    return vardo::Guarded("CMainFrame::NetworkConnection", FALSE, [&]() -> BOOL {
        // Any existing connection is ended, whichever device it belongs to; `network` is used only
        // when nothing is connected. After a connect that returns FALSE the status is left as it
        // was.
        if (IsTroviboxConnected() != 0) {
            Disconnection();
        } else if (!ConnectNetwork(network)) {
            return FALSE;
        }
        SetConnectionStatus();
        SetActiveMainTabViewWithIndex(0);
        return TRUE;
    });
}

BOOL CMainFrame::ConnectNetwork(CVARDONetwork* network) {
    const auto fail = [](const char* text) {
        vardo::LogFailure(CString("CMainFrame::NetworkConnection - ") + text);
        return FALSE;
    };
    if (m_pDoc == nullptr)
        return fail("Invalid main document");
    if (GetOpcServerTreeView() == nullptr)
        return fail("Failed to get opc server tree view");
    if (network == nullptr)
        return FALSE;
    CVARDONetworkAttribute* attribute = network->GetNetworkAttribute();
    if (attribute == nullptr)
        return fail("Failed to get network atribute");
    const CString id = network->GetId();
    // A device of the workspace with the network's id is reused, so that the connect works on the
    // object the project tree knows.
    Device device = m_pDoc->GetWorkSpace() != nullptr ? m_pDoc->GetWorkSpace()->GetDeviceWithId(id) : Device();
    if (device.get() == nullptr) {
        // Otherwise a device is made for this connect alone; it carries the network's id, by which
        // the trees' items are found later.
        device = Device(new CVARDOTroviBox);
        device->SetId(id);
        device->SetElementName(attribute->GetType());
    }
    CVARDOConnection* record = device->GetConnection();
    if (record == nullptr)
        return FALSE;
    // The record is filled from the network so that the chooser starts with the network's values.
    // The record keeps numbers as text: a port of 8080 becomes "8080" here, and
    // WriteBackNetworkAttribute turns it back into a number.
    record->SetType(attribute->GetType());
    record->SetBaud(vardo::DecimalText(attribute->GetBaud()));
    record->SetCom(attribute->GetCom());
    record->SetIp(attribute->GetAddress());
    record->SetModemInit(vardo::DecimalText(attribute->GetModemInit()));
    record->SetPassword(attribute->GetPassword());
    record->SetPort(vardo::DecimalText(attribute->GetPort()));
    record->SetTelephone(attribute->GetPhone());
    // Cancelling leaves the network's attribute untouched, since until now only the device's
    // record has been changed.
    if (!ChooseConnection(device))
        return FALSE;
    return ConnectChosenNetwork(network, device);
}

// What follows the chooser's OK for a network: the link, its set-up, the chosen values back into
// the network's attribute, and the network named and keyed after the device found.
BOOL CMainFrame::ConnectChosenNetwork(CVARDONetwork* network, Device device) {
    CVARDOConnection* record = device->GetConnection();
    int result = 0;
    ConnectionStart(record, &result);
    ConnectionConfiguration(&result, device);
    // Written back whether or not the link came up, so the values chosen by the user are there for
    // the next attempt.
    WriteBackNetworkAttribute(*record, *network->GetNetworkAttribute());
    // The failure has already been shown by ConnectionConfiguration; TRUE lets NetworkConnection
    // refresh the status.
    if (result == 0)
        return TRUE;
    CVARDOConfigurationCollection* configuration = device->GetConfigurationCollection();
    // Read after the set-up, which has fetched the device's properties by then. A missing
    // configuration or TCP/IP record gives an empty address and is treated like a missing one.
    const CString mac = configuration != nullptr && configuration->GetTcpIp().get() != nullptr
                            ? configuration->GetTcpIp()->GetMacAddress()
                            : CString();
    if (mac.IsEmpty()) {
        vardo::LogFailure("CMainFrame::NetworkConnection - Empty trovibox MAC");
        return FALSE;
    }
    network->SetMacAddress(mac);
    network->SetName(device->GetName());
    // Comes last because the tree is to show the network with its new address and name.
    GetOpcServerTreeView()->ReplaceNetwork(network);
    return TRUE;
}

// Copies back only the fields that the link kind uses; the others keep the values the network had
// before.
void CMainFrame::WriteBackNetworkAttribute(const CVARDOConnection& record, CVARDONetworkAttribute& attribute) {
    const CString type = record.GetType();
    attribute.SetType(type);
    attribute.SetInterface(type);
    const bool tcp = type.CompareNoCase("TCP_IP") == 0, serial = type.CompareNoCase("SERIAL") == 0;
    const bool isdn = type.CompareNoCase("ISDN") == 0, modem = type.CompareNoCase("MODEM") == 0;
    if (!tcp && !serial && !isdn && !modem)
        return; // a proxy keeps only its type
    // TCP_IP gives 1, ISDN 2, MODEM 3. The final 4 can only mean SERIAL, because all other kinds
    // have returned above.
    attribute.SetInterfaceType(tcp ? 1 : isdn ? 2 : modem ? 3 : 4);
    if (tcp)
        attribute.SetAddress(record.GetIp());
    // atol turns an empty or non-numeric port into 0.
    if (tcp || serial)
        attribute.SetPort(std::atol(record.GetPort()));
    attribute.SetPassword(record.GetPassword());
    if (!tcp)
        attribute.SetPhone(record.GetTelephone());
    if (modem) {
        attribute.SetCom(record.GetCom());
        attribute.SetBaud(std::atol(record.GetBaud()));
        attribute.SetModemInit(std::atol(record.GetModemInit()));
    }
}

// ---- Disconnecting and restarting ----

BOOL CMainFrame::CheckConfigurationAndCalibrationChanges() {
    return TRUE;
}

// Programs sent to the device for testing but not saved there: saved when the user says so.
void CMainFrame::AskToSaveUploadedPrograms() {
    if (m_pView != nullptr && m_pView->m_nUpload != 0 && m_pDoc != nullptr && m_pDoc->GetConnection() &&
        AskYesNo(IDS_VARDO_UPLOAD_QUESTION))
        m_pView->m_nUpload = m_pView->SaveAllProgramsInDevice();
}

// Asks about uploaded programs, resets the trees and the device's read state, ends the link, and
// last offers to clear the view. Having nothing connected counts as success, so callers may call
// it without checking first.
BOOL CMainFrame::Disconnection(BOOL askProgramReset) {
    return vardo::Guarded("CMainFrame::Disconnection", FALSE, [&]() -> BOOL {
        CheckConfigurationAndCalibrationChanges();
        AskToSaveUploadedPrograms();
        Device device = m_pDoc != nullptr ? m_pDoc->GetConnectedUnit().GetDevice() : Device();
        if (device.get() == nullptr || device->GetId().IsEmpty())
            return TRUE;
        const CString id = device->GetId();
        MarkDevice(id, false);
        device->SetReadFromDevice(false);
        // Only a device of the workspace is replaced in the project tree; one made just for a
        // network has no place there. The read state is reset beforehand so that the tree receives
        // the device in its final state.
        if (m_pDoc->GetWorkSpace() != nullptr && m_pDoc->GetWorkSpace()->GetDeviceWithId(id).get() != nullptr &&
            GetNetworkTreeView() != nullptr)
            GetNetworkTreeView()->ReplaceDevice(device);
        // `device` and `id` are locals, so the device's name can still be compared below when the
        // document has let go of the unit.
        m_pDoc->DisconnectFromDevice();
        m_bFirmware = FALSE;
        // The conditions run from left to right: the question appears only when asked for and when
        // the view shows this device's programs, and the removal runs only after a yes. FALSE thus
        // means a failed removal; the link is already down by then.
        if (askProgramReset && CString(m_pView->m_strDeviceTitle).CompareNoCase(device->GetName()) == 0 &&
            AskYesNo(IDS_VARDO_RESET_PROGRAMS_QUESTION) && !m_pView->RemoveAllProgramsFromView()) {
            vardo::LogFailure("CVARDOManagerView::Disconnection - Failed to remove all programs from view");
            return FALSE;
        }
        return TRUE;
    });
}

void CMainFrame::SetConnectionStatus() {
    vardo::Guarded("CMainFrame::SetConnectionStatus", [&] {
        // The frame may be asked for its status while the status bar has no window.
        if (!::IsWindow(m_wndStatusBar.m_hWnd))
            return;
        Device device = m_pDoc != nullptr ? m_pDoc->GetConnectedUnit().GetDevice() : Device();
        if (device.get() == nullptr)
            return SetStatusBarWithoutConnection();
        CVARDOConnection* record = device->GetConnection();
        if (record == nullptr) {
            vardo::LogFailure("CMainFrame::SetConnectionStatus - Invalid connection");
            return;
        }
        // A link kind without a text of its own gives 0 and an empty string, so a device called
        // "Box" is then shown as "Box - ".
        const unsigned kindText = vardo::frame::ConnectionKindString(record->GetType());
        const CString kind = kindText != 0 ? vardo::LoadText(kindText) : CString();
        CString text;
        // Format takes variable arguments, where no conversion is made; the casts pass plain
        // character pointers.
        text.Format("%s - %s", static_cast<LPCSTR>(device->GetName()), static_cast<LPCSTR>(kind));
        m_wndStatusBar.SetConnected(text);
        m_wndStatusBar.Redraw();
    });
}

BOOL CMainFrame::RestartConnectedDevice(BOOL bAsk) {
    return vardo::Guarded("CMainFrame::RestartConnectedDevice", FALSE, [&]() -> BOOL {
        // Without a view, a connected device or a document the pointer stays null, and the one
        // test below covers all these cases.
        CComPtr<IVardoConnection> connection =
            m_pView != nullptr && m_pView->IsDeviceConnected() && m_pDoc != nullptr ? m_pDoc->GetConnection() : nullptr;
        if (!connection) {
            vardo::LogFailure("CMainFrame::RestartConnectedDevice - Invalid connection");
            return FALSE;
        }
        // Asked before the restart, because uploaded programs are not yet saved in the device.
        AskToSaveUploadedPrograms();
        // Only a value of exactly 1 brings the question; with any other value the device restarts
        // unasked.
        if (bAsk == 1 && !AskYesNo(IDS_VARDO_RESTART_QUESTION))
            return FALSE;
        com::ThrowIfFailed(connection->Restart());
        // Runs the toggle as if the user had pressed the button: while the document still counts
        // as connected, it disconnects, or switches if another device is selected.
        Connection();
        return TRUE;
    });
}

void CMainFrame::OnRestartConnectedDevice() {
    vardo::Guarded("CMainFrame::OnRestartConnectedDevice", [&] {
        CheckConfigurationAndCalibrationChanges();
        if (!RestartConnectedDevice(1))
            vardo::LogFailure("CMainFrame::OnRestartConnectedDevice - Failed to restart connected device");
    });
}

// ---- Animations over the tool bar's buttons ----

// The animation placed over button `index`, its rectangle shrunk by a pixel each way, then run.
void CMainFrame::PlayAnimation(CAnimateCtrl& animation, int index) {
    CRect button;
    // The rectangle is in the tool bar's coordinates and MoveWindow uses those of the parent, so
    // the animation has to be a child of the tool bar to land on the button.
    m_wndToolBar.GetItemRect(index, &button);
    button.DeflateRect(1, 1);
    animation.MoveWindow(&button, FALSE);
    // From frame 0 to the last one (-1), repeated without end (-1) until the control is stopped.
    animation.Play(0, static_cast<UINT>(-1), static_cast<UINT>(-1));
    animation.ShowWindow(SW_SHOW);
}

// A failure to open its picture is logged; the callers go on without the animation.
BOOL CMainFrame::PlayConnectionAVI(BOOL bConnection) {
    return vardo::Guarded("CMainFrame::PlayConnectionAVI", FALSE, [&]() -> BOOL {
        if (!::IsWindow(m_connectionAnimation.m_hWnd))
            return TRUE;
        // The running clip is stopped before another one is opened in the same control.
        m_connectionAnimation.Stop();
        if (!m_connectionAnimation.Open(bConnection ? IDR_VARDO_CONNECT_ANIMATION : IDR_VARDO_WARNING_ANIMATION)) {
            vardo::LogFailure(bConnection ? "CMainFrame::PlayConnectionAVI - Failed to open connection avi file"
                                          : "CMainFrame::PlayConnectionAVI - Failed to open warning avi file");
            return FALSE;
        }
        PlayAnimation(m_connectionAnimation, kConnectButton);
        return TRUE;
    });
}

void CMainFrame::StopConnectionAVI() {
    vardo::Guarded("CMainFrame::StopConnectionAVI", [&] { HideAnimation(m_connectionAnimation); });
}

// Opens no picture, unlike PlayConnectionAVI: it starts the clip the control already holds again
// from its first frame.
BOOL CMainFrame::PlayValueReadAVI() {
    return vardo::Guarded("CMainFrame::PlayValueReadAVI", FALSE, [&]() -> BOOL {
        if (!::IsWindow(m_valueReadAnimation.m_hWnd))
            return TRUE;
        m_valueReadAnimation.Stop();
        PlayAnimation(m_valueReadAnimation, kValueButton);
        return TRUE;
    });
}

void CMainFrame::StopValueReadAVI() {
    vardo::Guarded("CMainFrame::StopValueReadAVI", [&] { HideAnimation(m_valueReadAnimation); });
}
