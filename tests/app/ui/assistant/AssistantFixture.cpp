/*
 * Prepares the simulated unit the assistant's tests talk to and walks the assistant through its
 * pages. SetUp stores the firmware text and the admin password in the device and starts the peer
 * that answers the search; TearDown stops the peer before the rest goes. Run queues the test's
 * steps and then blocks in the assistant's modal loop, where they are carried out. The walks start
 * from the active page, pass the device pages if the search page is showing, and press "Weiter >"
 * up to the wanted page.
 */
#include "AssistantFixture.h"

#include "ApiCoreHandlers.h"
#include "LittleEndian.h"

#include "app/core/NYXVardoGlobalData.h"
#include "app/model/CVARDOConnection.h"
#include "afxwin/testing/HeadingLog.h"
#include "app/ui/Resource.h"
#include "com/CComBSTR.h"
#include "com/CComVariant.h"

#include <filesystem>

namespace assistanttest {

using afxwin::ModalKind;

sim::Bytes ModemRecord(std::int32_t baud, const std::string& pin) {
    // The record has 36 bytes, 4 for the baud rate and 32 for the PIN: 38400 goes in as 00 96 00
    // 00, a PIN of eight digits follows, and resize fills the other 24 with zeros. A PIN beyond 32
    // characters would be cut.
    sim::Bytes record;
    sim::PutLe<std::int32_t>(record, baud);
    record.insert(record.end(), pin.begin(), pin.end());
    record.resize(4 + 32, 0);
    return record;
}

void AnswerRouterAndModem(sim::DeviceSimulator& device) {
    device.WithState([](sim::DeviceState& state) {
        state.records[129] = kRouterRecord;
        state.records[sim::kModemIdentityRecord] = ModemRecord(38400, kDevicePin);
        state.records[sim::kModemTypeRecord] = sim::Bytes{kModemType};
    });
}

void AssistantTest::SetUp() {
    DocumentDevice::SetUp();
    // The program's start-up creates the instruction types the programming page builds on.
    NYXVardoGlobalData::CreateInstance();
    sim::SetTextRecord(device, sim::kFirmwareRecord, kFirmwareText);
    sim::SetTextRecord(device, sim::kAdminPassword, kAdminPassword);
    AnswerSearches(searchPeer);
}

void AssistantTest::TearDown() {
    searchPeer.Stop();
    NYXVardoGlobalData::ReleaseInstance();
    DocumentDevice::TearDown();
}

CComPtr<IVardoConnection> AssistantTest::Connect() {
    CComPtr<IVardoConnection> connection;
    CComVariant port(static_cast<long>(device.Port()));
    // EXPECT, because ASSERT cannot be used in a function that returns a value; after a failure
    // the caller gets the pointer as IPConnect left it.
    EXPECT_EQ(doc.m_pVardo->IPConnect(CComBSTR("127.0.0.1"), port, CComBSTR(kAdminPassword), &connection), S_OK);
    return connection;
}

NYXAutoRelease<CVARDOTroviBox> AssistantTest::NewDevice(const char* name) {
    NYXAutoRelease<CVARDOTroviBox> created(new CVARDOTroviBox);
    created->SetName(name);
    created->GetConnection()->SetType("TCP_IP");
    created->GetConnection()->SetIP("127.0.0.1");
    created->GetConnection()->SetPassword(kAdminPassword);
    return created;
}

std::string AssistantTest::Folder(const std::string& name) {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::filesystem::path folder =
        std::filesystem::path(ZUK_ARTEFACT_DIR) / (std::string(test->name()) + "-" + name);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder.string();
}

INT_PTR AssistantTest::Run(CVARDOAppAssistantDlg& assistant, const std::function<void(CVARDOAppAssistantDlg&)>& drive) {
    // Has to be queued before DoModal, which returns when the assistant closes. The reference to
    // `drive` holds that long.
    responder.ExpectDriven(
        ModalKind::Dialog, [&](HWND) { drive(assistant); }, std::string(), 20000);
    return assistant.DoModal();
}

void AssistantTest::ExpectMessage(const std::string& part, int answer) {
    assistanttest::ExpectMessage(responder, part, answer);
}

void AssistantTest::PassDevicePages(CVARDOAppAssistantDlg& assistant) {
    PassDevicePagesOverTcpIp(assistant, device.Port(), kAdminPassword);
}

void AssistantTest::WalkToProgramming(CVARDOAppAssistantDlg& assistant) {
    WalkTo(assistant, "CVARDOEditProgrammingPropPage");
}

void AssistantTest::WalkTo(CVARDOAppAssistantDlg& assistant, const std::string& page) {
    if (ClassOf(assistant.GetSheet().GetActivePage()) == "CVARDODeviceFindPropPage")
        PassDevicePages(assistant);
    // A failed ASSERT ends just the helper it stands in, so the failure is asked for here before
    // the walk goes on from a wrong page.
    if (::testing::Test::HasFatalFailure())
        return;
    NextUntil(assistant, page, true);
}

std::vector<std::string> AssistantTest::CheckHeadingsToProgramming(CVARDOAppAssistantDlg& assistant,
                                                                   const std::function<void()>& passDevicePages,
                                                                   const std::set<std::string>& unchecked) {
    std::vector<std::string> measured;
    const auto check = [&] {
        const afxwin::testing::HeadingLog headings;
        const std::string page = ClassOf(assistant.GetSheet().GetActivePage());
        if (unchecked.count(page) == 0)
            EXPECT_EQ(headings.Misfits(), "") << page;
        if (headings.Count() > 0)
            measured.push_back(page);
    };
    // The search page is checked here, before passDevicePages leaves it, and the programming page
    // after the loop, which ends on it. The 30 steps keep a page that does not move on from
    // hanging the test.
    check();
    passDevicePages();
    for (int step = 0; step < 30 && !::testing::Test::HasFatalFailure() &&
                       ClassOf(assistant.GetSheet().GetActivePage()) != "CVARDOEditProgrammingPropPage";
         ++step) {
        check();
        if (!Enabled(assistant, IDC_VARDO_ASSISTANT_NEXT))
            assistant.EnableForwardButton(TRUE); // a page whose read failed leaves it off
        Click(assistant, IDC_VARDO_ASSISTANT_NEXT);
    }
    check();
    return measured;
}

} // namespace assistanttest
