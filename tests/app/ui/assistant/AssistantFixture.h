// The setup assistant over the document of the device tests: the device server is real, the
// simulator answers as a unit with its firmware text and admin password. A test runs the
// assistant modally and drives it from inside its modal loop; the pages that later work will
// hand the assistant (the device, the connection) are handed over through the assistant's own
// accessors.
#pragma once

#include "AssistantDrivers.h"
#include "DocumentDeviceFixture.h"

#include "app/ui/assistant/CVARDOAppAssistantDlg.h"

class CVARDOAssistantDevicePage;

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace assistanttest {

inline constexpr const char* kFirmwareText = "TB3;V2.3.01;Hersteller;4711;RF;SP";
inline constexpr const char* kAdminPassword = "Nord-Geheim-7";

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
    // From the device search page over the device, TCP/IP and information pages, with the
    // simulated device found, reached over TCP/IP and read.
    void PassDevicePages(CVARDOAppAssistantDlg& assistant);
    // "Weiter >" through the pages to the programming page: the device pages as PassDevicePages,
    // then "Weiter >" on each later page, switched on where a page whose device read failed
    // leaves it off.
    void WalkToProgramming(CVARDOAppAssistantDlg& assistant);
    // The same up to the page of class `page`.
    void WalkTo(CVARDOAppAssistantDlg& assistant, const std::string& page);
    // From the device search page to the programming page, the headings of each page's shown
    // lists checked against what they show, but for the `unchecked` pages; `passDevicePages` takes
    // the search and device pages.
    // The pages that showed headings.
    std::vector<std::string> CheckHeadingsToProgramming(CVARDOAppAssistantDlg& assistant,
                                                        const std::function<void()>& passDevicePages,
                                                        const std::set<std::string>& unchecked = {});

    // Answers the search on a loopback address of this process's own, to which the device
    // server's search settings point.
    sim::SearchPeer searchPeer;
};

} // namespace assistanttest
