/*
 * Drives the assistant for the tests and prepares what it talks to. One group of functions builds
 * device replies, records and server settings; the other finds controls by id and operates them by
 * mouse clicks, window messages or key presses. The drivers work on the active page, so they have
 * to be called in the order in which a user would pass the pages. Longer walks are put together
 * from the small steps and check the class of the page after each one. A failed ASSERT leaves just
 * the function it stands in, so the calling test carries on unless it checks for itself.
 */
#include "AssistantDrivers.h"

#include "LittleEndian.h"

#include "afxwin/controls/CComboBox.h"
#include "afxwin/controls/CListCtrl.h"
#include "afxwin/testing/WindowTesting.h"
#include "app/ui/Resource.h"
#include "app/ui/assistant/CVARDOAssistantDevicePage.h"
#include "app/ui/controls/CVARDOBrowseCombo.h"
#include "app/ui/controls/CVARDOInPlaceCombo.h"
#include "app/ui/controls/CVARDOMultiCtrl.h"
#include "win/Registry.h"

#include <QtTest/QTest>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QWidget>

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace assistanttest {

using afxwin::ModalKind;

namespace {

// Loopback addresses of this process's own for the search peer and the server's end of the
// search, so that tests running side by side do not hear each other's broadcasts.
std::string OwnAddress(int second) {
    // The process id is spread over the last two parts of the address. For 12345 these are 12345 /
    // 250 = 49 and 12345 % 250 + 1 = 96. The added 1 keeps the last part between 1 and 250, so it
    // is never 0 or 255. Ids that are 62500 apart give the same address.
    const int pid = static_cast<int>(::getpid());
    return "127." + std::to_string(second) + "." + std::to_string(pid / 250 % 250) + "." +
           std::to_string(pid % 250 + 1);
}

// Appends the characters alone. Where a terminating zero or a length is needed, the caller adds
// it.
void Append(sim::Bytes& bytes, const std::string& text) {
    bytes.insert(bytes.end(), text.begin(), text.end());
}

// One length byte, then the text: "0" becomes the two bytes 1 and '0'. The length has to fit in
// that byte, so a text may have 255 characters at most; 256 would be written as 0.
void AppendField(sim::Bytes& bytes, const std::string& text) {
    bytes.push_back(static_cast<std::uint8_t>(text.size()));
    Append(bytes, text);
}

// Codes whose payload carries a secret in clear.

} // namespace

// Builds one search reply in a fixed order: marker, MAC, name with a closing zero, seven
// length-prefixed texts, then four addresses of four bytes. Nothing in it is marked by a tag, so a
// reader finds each part only by what precedes it, and the order must not change.
sim::Bytes SearchAnswer(const std::array<std::uint8_t, 6>& mac, const std::string& name,
                        const std::array<std::uint8_t, 4>& activeIp) {
    sim::Bytes answer;
    Append(answer, "ansVARD");
    answer.insert(answer.end(), mac.begin(), mac.end());
    Append(answer, name);
    answer.push_back(0);
    // The last MAC byte picks between the two simulated devices. 0x07 gets the first default
    // address and domain, any other value the second.
    const bool first = mac[5] == 0x07;
    for (const std::string& field :
         {std::string("0"), std::string(first ? "192.168.10.7" : "192.168.10.8"), std::string("192.168.10.1"),
          std::string("255.255.255.0"), std::string("192.168.10.2"), name,
          std::string(first ? "haus.local" : "zwei.local")})
        AppendField(answer, field);
    // The current address, gateway, mask and name server, each lowest byte first.
    answer.insert(answer.end(), activeIp.rbegin(), activeIp.rend());
    // Reversed like the address before them: the mask 255, 0, 0, 0 goes out as 0, 0, 0, 255.
    for (const std::array<std::uint8_t, 4>& address :
         {std::array<std::uint8_t, 4>{127, 0, 0, 254}, std::array<std::uint8_t, 4>{255, 0, 0, 0},
          std::array<std::uint8_t, 4>{127, 0, 0, 53}})
        answer.insert(answer.end(), address.rbegin(), address.rend());
    return answer;
}

// The same values that SearchAnswer gives for the MAC ending in 0x07, so the device found by the
// search and the one that answers on the connection agree. A change in one place belongs in the
// other too.
sim::NetworkSettings SimNetworkSettings() {
    sim::NetworkSettings settings;
    settings.mac = {0x00, 0x50, 0xC2, 0x00, 0x00, 0x07};
    settings.hostName = kSimName;
    settings.defaultIp = "192.168.10.7";
    settings.defaultRouter = "192.168.10.1";
    settings.defaultNetmask = "255.255.255.0";
    settings.nameServer = "192.168.10.2";
    settings.domain = "haus.local";
    settings.activeIp = {127, 0, 0, 1};
    settings.activeRouter = {127, 0, 0, 254};
    settings.activeNetmask = {255, 0, 0, 0};
    return settings;
}

void SetServerSetting(const char* name, const std::string& value) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "Software\\VARDO\\VARDOinterface\\Settings", 0, nullptr, 0,
                             KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    // The size passed for a REG_SZ value includes the closing zero, hence the 1 added to the
    // length.
    ASSERT_EQ(RegSetValueEx(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                            static_cast<DWORD>(value.size() + 1)),
              ERROR_SUCCESS);
    RegCloseKey(key);
}

// Second address part 2 is for the search peer and 3 for the server's own end. The peer's address
// is returned because the peer has to listen exactly where the setting sends the searches.
std::string PointSearchesAtOwnAddress() {
    const std::string address = OwnAddress(2);
    SetServerSetting("SearchLocalAddress", OwnAddress(3));
    SetServerSetting("SearchSubnet", address);
    return address;
}

// Settings first, then the peer on the address they name. Two devices answer, so tests have to
// pick theirs from the list by name.
void AnswerSearches(sim::SearchPeer& peer) {
    const std::string address = PointSearchesAtOwnAddress();
    ASSERT_TRUE(peer.Start(address)) << address;
    peer.SetAnswers({SearchAnswer({0x00, 0x50, 0xC2, 0x00, 0x00, 0x07}, kSimName, {127, 0, 0, 1}),
                     SearchAnswer({0x00, 0x50, 0xC2, 0x00, 0x00, 0x08}, kZweiName, {127, 0, 0, 3})});
}

// The window passed in must be the direct parent of the control: the assistant for the frame's
// buttons, the page for the controls on it.
void Click(CWnd& dialog, int id) {
    CWnd* item = dialog.GetDlgItem(id);
    ASSERT_NE(item, nullptr) << id;
    // Near the box's edge: a radio button or check box takes a click only on its box and text,
    // and a box with its text on the left has the box at the right edge.
    QWidget* widget = afxwin::testing::WidgetOf(item->GetSafeHwnd());
    ASSERT_NE(widget, nullptr) << id;
    // Six pixels in from the edge where the box is drawn. For a widget 100 wide that is x = 6, or
    // x = 94 when the layout runs from right to left.
    const int x = widget->layoutDirection() == Qt::RightToLeft ? widget->width() - 6 : 6;
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(x, widget->height() / 2));
}

// A control that does not exist counts as disabled, so a false result alone does not show that the
// control is there.
bool Enabled(CWnd& dialog, int id) {
    CWnd* item = dialog.GetDlgItem(id);
    return item != nullptr && item->IsWindowEnabled();
}

// Expects the start page to be active and stops on the workspace page with folder and name filled
// in. Next is left to the caller, so a test can look at the page or expect a message first.
void StartNewWorkspace(CVARDOAppAssistantDlg& assistant, const CString& name, const CString& folder) {
    CPropertyPage* start = assistant.GetSheet().GetActivePage();
    ASSERT_NE(start, nullptr);
    Click(*start, IDC_VARDO_ASSISTANT_DETAILED);
    Click(assistant, IDC_VARDO_ASSISTANT_NEXT);
    ASSERT_EQ(ClassOf(assistant.GetSheet().GetActivePage()), "CVARDOWorkspacePropPage");
    Type(assistant, IDC_VARDO_ASSISTANT_PATH, folder);
    Type(assistant, IDC_VARDO_WORKSPACE_NAME, name);
}

// Unlike StartNewWorkspace this one presses Next itself and ends on the search page. The folder
// must therefore not already contain a workspace of that name, or the message about it would hold
// the step back.
void StartQuickWorkspace(CVARDOAppAssistantDlg& assistant, const CString& name, const CString& folder) {
    CPropertyPage* start = assistant.GetSheet().GetActivePage();
    ASSERT_NE(start, nullptr);
    Click(*start, IDC_VARDO_ASSISTANT_QUICK);
    Click(assistant, IDC_VARDO_ASSISTANT_NEXT);
    ASSERT_EQ(ClassOf(assistant.GetSheet().GetActivePage()), "CVARDONewWorkSpacePropPage");
    Type(assistant, IDC_VARDO_NEW_WORKSPACE_FOLDER, folder);
    Type(assistant, IDC_VARDO_WORKSPACE_NAME, name);
    Click(assistant, IDC_VARDO_ASSISTANT_NEXT);
    ASSERT_EQ(ClassOf(assistant.GetSheet().GetActivePage()), "CVARDODeviceFindPropPage");
}

void Type(CVARDOAppAssistantDlg& assistant, int id, const CString& text) {
    CPropertyPage* page = assistant.GetSheet().GetActivePage();
    ASSERT_NE(page, nullptr);
    CWnd* item = page->GetDlgItem(id);
    ASSERT_NE(item, nullptr) << id;
    // The page's own multi control takes its value through SetValueText, while a plain control
    // falls through to SetWindowText below. The permanent lookup finds the existing C++ object,
    // which a temporary wrapper could not be cast to.
    if (auto* multi = dynamic_cast<CVARDOMultiCtrl*>(CWnd::FromHandlePermanent(item->GetSafeHwnd()))) {
        ASSERT_EQ(multi->GetCombo(), nullptr) << "a list takes no typed text";
        multi->SetValueText(text);
        return;
    }
    item->SetWindowText(text);
}

// Chooses an entry by its exact text from a multi control that holds a list, the counterpart to
// Type, which refuses such a control.
void Pick(CVARDOAppAssistantDlg& assistant, int id, const CString& entry) {
    CPropertyPage* page = assistant.GetSheet().GetActivePage();
    ASSERT_NE(page, nullptr);
    auto* multi = dynamic_cast<CVARDOMultiCtrl*>(CWnd::FromHandlePermanent(page->GetDlgItem(id)->GetSafeHwnd()));
    ASSERT_NE(multi, nullptr);
    ASSERT_NE(multi->GetCombo(), nullptr);
    const int index = multi->GetCombo()->FindStringExact(-1, entry);
    ASSERT_GE(index, 0) << entry;
    multi->SetCurSel(index);
    // Setting the selection from code sends no notification by itself, so the page would not learn
    // of the new entry without this message.
    SelectionChanged(assistant, id);
}

// Sends what a combo box sends its parent after a choice by the user: control id in the low word,
// notification code in the high word, and the control's handle as the last parameter.
void SelectionChanged(CVARDOAppAssistantDlg& assistant, int id) {
    CPropertyPage* page = assistant.GetSheet().GetActivePage();
    ASSERT_NE(page, nullptr);
    CWnd* item = page->GetDlgItem(id);
    ASSERT_NE(item, nullptr) << id;
    page->SendMessage(WM_COMMAND, MAKELONG(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(item->m_hWnd));
}

void ClickListRow(CWnd& list, int row) {
    auto* view = dynamic_cast<QAbstractItemView*>(afxwin::testing::WidgetOf(list.GetSafeHwnd()));
    ASSERT_NE(view, nullptr);
    // visualRect gives coordinates of the viewport, which is why the click goes there and not to
    // the view itself. A row that does not exist gives an invalid rectangle and stops here.
    const QRect cell = view->visualRect(view->model()->index(row, 1));
    ASSERT_TRUE(cell.isValid()) << row;
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
}

// The kind is a position in the page's list, not a text. As in Pick, the notification has to
// follow the selection.
void ChooseKind(CVARDOAppAssistantDlg& assistant, int kind) {
    CPropertyPage* page = assistant.GetSheet().GetActivePage();
    ASSERT_NE(page, nullptr);
    auto* list = dynamic_cast<CComboBox*>(page->GetDlgItem(IDC_VARDO_DEVICE_CONNECTION_KIND));
    ASSERT_NE(list, nullptr) << ClassOf(page);
    list->SetCurSel(kind);
    SelectionChanged(assistant, IDC_VARDO_DEVICE_CONNECTION_KIND);
}

// Does nothing when the wanted page is already active. The limit of 30 steps is more than the 22
// pages of the detailed chain need, and it ends the loop when a page keeps refusing to go on. With
// unlockNext a disabled Next is switched on; otherwise it fails the test and names the page.
void NextUntil(CVARDOAppAssistantDlg& assistant, const std::string& page, bool unlockNext) {
    for (int step = 0; step < 30 && ClassOf(assistant.GetSheet().GetActivePage()) != page; ++step) {
        if (!Enabled(assistant, IDC_VARDO_ASSISTANT_NEXT)) {
            ASSERT_TRUE(unlockNext) << "\"Weiter >\" is off on " << ClassOf(assistant.GetSheet().GetActivePage());
            assistant.EnableForwardButton(TRUE);
        }
        Click(assistant, IDC_VARDO_ASSISTANT_NEXT);
    }
    ASSERT_EQ(ClassOf(assistant.GetSheet().GetActivePage()), page);
}

void ExpectMessage(afxwin::testing::ModalResponder& responder, const std::string& part, int answer) {
    // Text and answer are captured by value, because the handler runs when a message appears, long
    // after this function has returned. The answer is the id of the button to press.
    responder.ExpectDriven(ModalKind::Dialog, [part, answer](HWND dialog) {
        const std::string text = TextOf(CWnd::FromHandle(dialog), IDC_VARDO_MESSAGE_TEXT);
        CString caption;
        CWnd::FromHandle(dialog)->GetWindowText(caption);
        EXPECT_NE(text.find(part), std::string::npos)
            << "\"" << text << "\" in " << CWnd::FromHandle(dialog)->GetRuntimeClass()->m_lpszClassName << " \""
            << caption.GetString() << "\"";
        CWnd::FromHandle(dialog)->SendMessage(WM_COMMAND, MAKELONG(answer, BN_CLICKED), 0);
    });
}

void SearchAndPick(CVARDOAppAssistantDlg& assistant, const char* name) {
    CPropertyPage* page = assistant.GetSheet().GetActivePage();
    ASSERT_EQ(ClassOf(page), "CVARDODeviceFindPropPage");
    // SendMessage returns once the page has handled the command, so the rows are read right
    // afterwards without waiting.
    page->SendMessage(WM_COMMAND, MAKELONG(IDC_VARDO_FIND_DEVICE_NAME, BN_CLICKED),
                      reinterpret_cast<LPARAM>(page->GetDlgItem(IDC_VARDO_FIND_DEVICE_NAME)->GetSafeHwnd()));
    auto& list = dynamic_cast<CListCtrl&>(*page->GetDlgItem(IDC_VARDO_FIND_DEVICE_LIST));
    // The list shows names with a leading space, so the comparison adds one. The first matching
    // row is clicked and ends the function; falling out of the loop means that the device was not
    // listed.
    for (int row = 0; row < list.GetItemCount(); ++row)
        if (list.GetItemText(row, 1) == CString(" ") + name) {
            ClickListRow(list, row);
            return;
        }
    FAIL() << "no row for " << name;
}

// Imitates the end of an edit in the list without opening an editor: the cell gets its text first,
// then the page is told which cell changed.
void EndEdit(CVARDOAssistantDevicePage& page, int row, int column, const char* text) {
    page.m_listCtrl.SetItemText(row, column, text);
    NMLVDISPINFO info{};
    CString buffer = text;
    info.item.iItem = row;
    info.item.iSubItem = column;
    // The structure wants a writable pointer, so the text is copied into a buffer of its own.
    // Pointer and structure live on this stack frame, which is why the message must be sent and
    // not posted.
    info.item.pszText = buffer.GetBuffer();
    page.SendMessage(WMU_ASSISTANT_ENDEDIT, IDC_VARDO_DEVICE_PAGE_LIST, reinterpret_cast<LPARAM>(&info));
    buffer.ReleaseBuffer();
}
// Tells the page that the button in a cell was pressed, without a mouse click. The header comes
// along filled in, so the page can recognise the list and the notification code.
void PressCell(CVARDOAssistantDevicePage& page, int row, int column) {
    NMASSISTANTCTRL pressed{};
    pressed.hdr.hwndFrom = page.m_listCtrl.m_hWnd;
    pressed.hdr.idFrom = IDC_VARDO_DEVICE_PAGE_LIST;
    pressed.hdr.code = ACN_BUTTONCLICKED;
    pressed.row = row;
    pressed.column = column;
    page.SendMessage(WM_NOTIFY, IDC_VARDO_DEVICE_PAGE_LIST, reinterpret_cast<LPARAM>(&pressed));
}
void ChooseInCell(CVARDOAppAssistantDlg& assistant, CVARDOAssistantDevicePage& page, int row, int column,
                  const char* entry) {
    if (QWidget* window = afxwin::testing::WidgetOf(assistant.m_hWnd)) {
        // The window is made active first because the choice below ends with a key press, and the
        // popup needs an active window for its focus.
        window->activateWindow();
        QApplication::setActiveWindow(window);
    }
    auto* view = dynamic_cast<QAbstractItemView*>(afxwin::testing::WidgetOf(page.m_listCtrl.GetSafeHwnd()));
    ASSERT_NE(view, nullptr);
    const QRect cell = view->visualRect(view->model()->index(row, column));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    // The click on the cell opens the one shared in-place combo. It is checked for a live window
    // because the instance can be had without its window being open.
    CVARDOInPlaceCombo* combo = CVARDOInPlaceCombo::GetInstance();
    ASSERT_TRUE(::IsWindow(combo->m_hWnd));
    auto* box = qobject_cast<QComboBox*>(afxwin::testing::WidgetOf(combo->m_hWnd));
    ASSERT_NE(box, nullptr);
    const int index = box->findText(entry);
    ASSERT_GE(index, 0) << entry;
    // The entry is marked in the opened popup and confirmed with Return, as a user would do it, so
    // the combo's own signals carry the choice to the list.
    box->showPopup();
    box->view()->setCurrentIndex(box->model()->index(index, 0));
    QTest::keyClick(box->view(), Qt::Key_Return);
    // The pick reaches the cell through the list's posted end of editing: waited for until it is
    // there (on a loaded machine that can take longer than a glance), never taken for granted.
    ASSERT_TRUE(afxwin::testing::RunUntil([&] { return page.m_listCtrl.GetItemText(row, column) == entry; }, 20000))
        << "the cell " << row << "/" << column << " did not take \"" << entry << "\"";
}

// A null page gives an empty string, so a comparison with a class name fails with a readable
// message instead of a crash.
std::string ClassOf(CPropertyPage* page) {
    return page != nullptr ? page->GetRuntimeClass()->m_lpszClassName : "";
}

// A null window and a missing control both give an empty text.
std::string TextOf(CWnd* window, int id) {
    CString text;
    if (CWnd* item = window != nullptr ? window->GetDlgItem(id) : nullptr)
        item->GetWindowText(text);
    return std::string(text);
}

// Read in binary mode so that line ends stay as they are on disk. A file that cannot be opened
// gives an empty string.
std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Four bytes per value, lowest first, so eight values make a record of 32 bytes.
sim::Bytes Floats(std::initializer_list<float> values) {
    sim::Bytes bytes;
    for (float value : values)
        sim::PutLe<float>(bytes, value);
    return bytes;
}

// A leading 1 and seven texts, each behind its length byte, then zeros up to 510 bytes and two
// closing bytes, 512 in all. Texts that are not used still take their length byte of 0, which
// keeps the later ones in their place. The fields together must stay within 510 bytes, since
// resize would also cut a longer record.
sim::Bytes EmailRecord(const std::string& to1, const std::string& server, const std::string& password) {
    sim::Bytes record{1};
    for (const std::string& text : {to1, std::string(), std::string(), server, std::string("technik"), password,
                                    std::string("anlage@example.org")}) {
        record.push_back(static_cast<std::uint8_t>(text.size()));
        record.insert(record.end(), text.begin(), text.end());
    }
    record.resize(510, 0);
    record.push_back(0xDB);
    record.push_back(5);
    return record;
}

// Fills the state that the device pages read, with distinct values where a mix-up of channels
// should show: the counters hold 100 to 107, and the eighth temperature is -999 while the other
// seven are 21.5.
void FillInstalledUnit(sim::DeviceState& state) {
    state.records[406] = Floats({0, 0, 0, 0, 0, 0, 0, 0});
    for (int channel = 0; channel < 7; ++channel)
        state.inputs.temperatures[channel] = 21.5f;
    state.inputs.temperatures[7] = -999.0f;
    state.records[405] = sim::Bytes(32, 0); // every input 0 to 10 V, no unit
    state.records[407] = Floats({0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1});
    for (int channel = 0; channel < 8; ++channel) {
        state.inputs.analog[channel] = 2.5f;
        state.inputs.counters[channel] = {100.0 + channel, 41};
    }
    // Eight factors of four bytes, eight unit bytes and one closing zero, 41 bytes in total.
    sim::Bytes counters = Floats({1, 1, 1, 1, 1, 1, 1, 1});
    counters.insert(counters.end(), 8, 41); // "l"
    counters.push_back(0);
    state.records[401] = counters;
    state.records[445] = EmailRecord("alt@example.org", "192.0.2.25", kMailPassword);
}

void PassDevicePagesOverTcpIp(CVARDOAppAssistantDlg& assistant, std::uint16_t port, const char* password) {
    SearchAndPick(assistant, kSimName);
    PassChosenDevicePagesOverTcpIp(assistant, port, password);
}

// Needs the search page to be active with a device already picked. It passes the device,
// connection and device info pages and stops on the temperature sensor page.
void PassChosenDevicePagesOverTcpIp(CVARDOAppAssistantDlg& assistant, std::uint16_t port, const char* password) {
    Click(assistant, IDC_VARDO_ASSISTANT_NEXT);
    ASSERT_EQ(ClassOf(assistant.GetSheet().GetActivePage()), "CVARDODevicePropPage");
    // Has to happen before Next, because the kind decides which connection page follows. Entry 1
    // leads to the TCP/IP page checked below.
    ChooseKind(assistant, 1);
    Click(assistant, IDC_VARDO_ASSISTANT_NEXT);
    ASSERT_EQ(ClassOf(assistant.GetSheet().GetActivePage()), "CVARDOConnectionTcpIpPropPage");
    // Port and password must both be in place before the next click, since leaving this page is
    // what opens the connection.
    Type(assistant, IDC_VARDO_CONNECT_TCPIP_PORT, std::to_string(port).c_str());
    Type(assistant, IDC_VARDO_CONNECT_TCPIP_PASSWORD, password);
    Click(assistant, IDC_VARDO_ASSISTANT_NEXT);
    ASSERT_EQ(ClassOf(assistant.GetSheet().GetActivePage()), "CVARDODeviceInfoPropPage");
    Click(assistant, IDC_VARDO_ASSISTANT_NEXT);
    ASSERT_EQ(ClassOf(assistant.GetSheet().GetActivePage()), "CVARDOEditTempSensorPropPage");
}

} // namespace assistanttest
