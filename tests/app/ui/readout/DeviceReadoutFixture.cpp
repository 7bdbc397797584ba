/*
 * Sets up the chain a read-out test runs through: the simulated device, the server object, the
 * document, the view in its frame and a model device. SetUp leaves the link closed; Connect opens
 * it and makes the model the connected unit, and so needs the server and the simulator's port from
 * SetUp. The write helpers then fill the device, while Codes and Received look back at the
 * requests it got. TearDown lets go of the unit and the connection before the server object and
 * the simulator go.
 */
#include "DeviceReadoutFixture.h"

#include "app/device/CVARDOConnectionProxy.h"

#include "GlobalTimerTestSupport.h"
#include "RouterState.h"

#include "app/core/NYXVardoGlobalData.h"
#include "app/model/CVARDOErrorState.h"
#include "app/model/CVARDOWorkSpace.h"
#include "app/programs/CVARDOGlobalTimer.h"
#include "app/model/instructions/CVARDOInstructionLookup.h"
#include "app/ui/Resource.h"
#include "com/CComBSTR.h"
#include "com/CComVariant.h"
#include "com/SafeArray.h"
#include "devicecom/typelib/VARDOinterface_i.h"
#include "win/Clock.h"
#include "zukcommon/CVariantUtilities.h"

namespace devicereadout {

void DeviceReadout::SetUp() {
    ProgramViewFixture::SetUp();
    // The registrations have to be in place before CoCreateInstance below looks up the server's
    // class.
    servers = std::make_unique<apptest::ScopedConfigHome>(apptest::ScopedConfigHome::BuildRegistrations);
    win::Clock::SetScale(20.0);
    installed = sim::InstallDeviceHandlers(device);
    sim::SetTextRecord(device, sim::kFirmwareRecord, kFirmwareText);
    ASSERT_TRUE(device.Start());
    ASSERT_EQ(doc.m_pVardo.CoCreateInstance(CLSID_Vardo, nullptr, CLSCTX_INPROC_SERVER), S_OK);
    // As the document's own root would: its link waits watch a cancel.
    doc.m_pSession->SetStopWatch(doc.m_pVardo);
    ASSERT_TRUE(doc.ReadAllVardoUnits());
    CVARDOInstructionLookup::SetCurrent(&doc.m_lookup);
    doc.m_pWorkSpace = new CVARDOWorkSpace;
    Open(CSize(900, 500));
    doc.m_pMainFrame = frame;
    doc.m_pView = view;
    // As the program's frame knows it: the connected unit reaches the sheets through the frame.
    frame->m_pView = view;
    model = NYXAutoRelease<CVARDOTroviBox>(new CVARDOTroviBox);
    model->SetElementName("DEVICE_ROUTER");
    // The escape ends before the "t", which is no hex digit, and stands for "ä" in the Windows
    // code page.
    model->SetName("Ger\xE4t 1");
}

void DeviceReadout::TearDown() {
    // Done while the frame still knows the view, because the connected unit reaches the sheets
    // through the frame.
    view->SetConnectedTroviBox(NYXAutoRelease<CVARDOTroviBox>());
    CVARDOInstructionLookup::SetCurrent(nullptr);
    doc.m_pConnection.Release();
    doc.m_bConnected = false;
    doc.m_pMainFrame = nullptr;
    frame->m_pView = nullptr;
    ProgramViewFixture::TearDown();
    // The session was given the server object to watch, so it has to drop it before the release.
    doc.m_pSession->SetStopWatch(nullptr);
    doc.m_pVardo.Release();
    device.Stop();
    // The scale is set for the whole process and would otherwise carry over into the next test.
    win::Clock::SetScale(1.0);
    servers.reset();
}

void DeviceReadout::Connect(int firmware) {
    CComPtr<IVardoConnection> connection;
    ASSERT_EQ(doc.m_pVardo->IPConnect(CComBSTR("127.0.0.1"), CComVariant(static_cast<INT>(device.Port())), CComBSTR(""),
                                      &connection),
              S_OK);
    ASSERT_TRUE(connection);
    // As the document's own connects keep it: every exchange through the device session.
    doc.m_pConnection = CVARDOConnectionProxy::Create(doc.m_pSession, connection);
    doc.m_bConnected = true;
    doc.m_strLinkAddress = "127.0.0.1";
    doc.m_nLinkPort = device.Port();
    view->SetConnectedTroviBox(model);
    // This sets the view's number only; the simulator keeps its firmware text, so a test can pass
    // another version.
    view->ConnectedUnit().m_nFirmwareVersion = firmware;
    // Every read of the device's firmware text sets the connection's firmware number.
    CComBSTR board, firmwareText, company, serial;
    CComVariant result;
    ASSERT_EQ(doc.m_pConnection->get_FirmwareVersion(&board, &firmwareText, &company, &serial, &result), S_OK);
}

void DeviceReadout::WriteKnownConfiguration() {
    // The qualified name is needed: inside the class the plain name finds this member, which takes
    // no arguments. An empty result means no setting was refused.
    EXPECT_EQ(devicereadout::WriteKnownConfiguration(device, doc), "") << "refused";
}

void DeviceReadout::WriteKnownErrorBehaviour() {
    EXPECT_EQ(devicereadout::WriteKnownErrorBehaviour(doc), "") << "refused";
}

// Gives an empty text if the dialog has no such control.
std::string MessageText(HWND dialog) {
    CString text;
    if (CWnd* item = CWnd::FromHandle(::GetDlgItem(dialog, IDC_VARDO_MESSAGE_TEXT)))
        item->GetWindowText(text);
    return std::string(text);
}

std::vector<std::uint16_t> DeviceReadout::Codes() const {
    std::vector<std::uint16_t> codes;
    for (const sim::SimFrame& request : device.Requests())
        codes.push_back(request.code);
    return codes;
}

// Payloads come in the order received; a code never requested gives an empty list, so Count
// returns 0.
std::vector<sim::Bytes> DeviceReadout::Received(std::uint16_t code) const {
    std::vector<sim::Bytes> payloads;
    for (const sim::SimFrame& request : device.Requests())
        if (request.code == code)
            payloads.push_back(request.payload);
    return payloads;
}

} // namespace devicereadout
