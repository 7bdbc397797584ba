// The setup assistant over the document of the device tests: the device server is real, the
// simulator answers as a unit with its firmware text and admin password. A test runs the
// assistant modally and drives it from inside its modal loop; the pages that later work will
// hand the assistant (the device, the connection) are handed over through the assistant's own
// accessors.
#pragma once

#include "DocumentDeviceFixture.h"
#include "SearchPeer.h"

#include "app/ui/assistant/CVARDOAppAssistantDlg.h"

class CVARDOAssistantDevicePage;

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace assistanttest {

inline constexpr const char* kFirmwareText = "TB3;V2.3.01;Hersteller;4711;RF;SP";
inline constexpr const char* kAdminPassword = "Nord-Geheim-7";
// The two devices that answer the search: host name, MAC address, current address.
inline constexpr const char* kSimName = "vardo-sim";
inline constexpr const char* kSimMac = "00 50 C2 00 00 07";
inline constexpr const char* kZweiName = "vardo-zwei";
inline constexpr const char* kZweiMac = "00 50 C2 00 00 08";

// The network record a device answers the search with ("ansVARD" and the read form).
sim::Bytes SearchAnswer(const std::array<std::uint8_t, 6>& mac, const std::string& name,
                        const std::array<std::uint8_t, 4>& activeIp);

// The device's router record: a network slave on port 502, no bus slave, 9600 (4 steps of
// 2400), parity E (code 1), then the two read/write bytes 7 and 9.
inline const sim::Bytes kRouterRecord{0x01, 0xF6, 0x01, 0x00, 0x04, 0x01, 0x07, 0x09};
// The type code of the simulated device's modem and its PIN.
inline constexpr std::uint8_t kModemType = 6;
inline constexpr const char* kDevicePin = "27182818";
// The device's modem identity: the baud rate lowest byte first, then the PIN/MSN in 32 bytes.
sim::Bytes ModemRecord(std::int32_t baud, const std::string& pin);
// Router and modem of the simulated device: kRouterRecord, and the modem at 38400 baud with
// kDevicePin.
void AnswerRouterAndModem(sim::DeviceSimulator& device);
// The requests of the device's log, one a line: the code, a tab, the payload in hexadecimal or,
// for the codes that carry secrets, its length only ("len=N").
void WriteRequestLog(const std::vector<sim::SimFrame>& requests, const std::string& path);
std::string Hex(const sim::Bytes& bytes);

class AssistantTest : public devicedoc::DocumentDevice {
protected:
    AssistantTest() = default;
    explicit AssistantTest(apptest::ScopedConfigHome::TimeZones zones) : DocumentDevice(zones) {}
    void SetUp() override;
    void TearDown() override;

    // A connection of the device server to the simulated device.
    CComPtr<IVardoConnection> Connect();
    // A device of the model whose connection record holds the admin password.
    NYXAutoRelease<CVARDOTroviBox> NewDevice(const char* name = "Zentrale");
    // A folder of this test's own under the artefact folder, empty.
    std::string Folder(const std::string& name);
    // Runs the assistant modally with `drive` inside its modal loop; its result.
    INT_PTR Run(CVARDOAppAssistantDlg& assistant, const std::function<void(CVARDOAppAssistantDlg&)>& drive);
    // The next message dialog: its text must contain `part`; answered with `answer`.
    void ExpectMessage(const std::string& part, int answer);
    // On the device search page: the search, then the row of the device named `name`.
    void SearchAndPick(CVARDOAppAssistantDlg& assistant, const char* name);
    // From the device search page over the device, TCP/IP and information pages, with the
    // simulated device found, reached over TCP/IP and read.
    void PassDevicePages(CVARDOAppAssistantDlg& assistant);
    // "Weiter >" through the pages to the programming page: the device pages as PassDevicePages,
    // then "Weiter >" on each later page, switched on where a page whose device read failed
    // leaves it off.
    void WalkToProgramming(CVARDOAppAssistantDlg& assistant);
    // The same up to the page of class `page`.
    void WalkTo(CVARDOAppAssistantDlg& assistant, const std::string& page);

    // Answers the search on a loopback address of this process's own, to which the device
    // server's search settings point.
    sim::SearchPeer searchPeer;
};

void Click(CWnd& dialog, int id);
bool Enabled(CWnd& dialog, int id);
// "Ausführlich" on the start page, a new workspace `name` in `folder` on the workspace page.
void StartNewWorkspace(CVARDOAppAssistantDlg& assistant, const CString& name, const CString& folder);
// "Schnell" on the start page, a new workspace `name` in `folder` on step 2, and "Weiter >",
// which appends the device search page and shows it.
void StartQuickWorkspace(CVARDOAppAssistantDlg& assistant, const CString& name, const CString& folder);
// Types the text into an edit or a multi-value control of the active page.
void Type(CVARDOAppAssistantDlg& assistant, int id, const CString& text);
// Tells the active page that the list of control `id` changed its selection, as the list does.
void SelectionChanged(CVARDOAppAssistantDlg& assistant, int id);
// Chooses the list entry of a multi-value control on the active page, as a user's pick does.
void Pick(CVARDOAppAssistantDlg& assistant, int id, const CString& entry);
// A click on the row of the device search page's list, on the row's name cell.
void ClickListRow(CWnd& list, int row);
// Sets a value of the device server's settings key in the test's registry store.
void SetServerSetting(const char* name, const std::string& value);
// The end of an in-place edit as the table reports it: the cell shows the text, then the page
// hears of it.
void EndEdit(CVARDOAssistantDevicePage& page, int row, int column, const char* text);
// A press on a button cell, as the table reports it.
void PressCell(CVARDOAssistantDevicePage& page, int row, int column);
// A real click on a combo cell and the choice of `entry` in the combo it opens.
void ChooseInCell(CVARDOAppAssistantDlg& assistant, CVARDOAssistantDevicePage& page, int row, int column,
                  const char* entry);
std::string ClassOf(CPropertyPage* page);
std::string TextOf(CWnd* window, int id);
std::string ReadFile(const std::string& path);

} // namespace assistanttest
