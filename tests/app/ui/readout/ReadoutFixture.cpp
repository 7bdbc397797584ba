/*
 * Joins a document, view and main frame to a server object and a simulated device reached over the
 * loopback address. SetUp starts the device and creates the server object, both of which Connect
 * needs, so a test calls Connect afterwards with the firmware it wants. TearDown takes things
 * apart in the opposite direction.
 */
#include "ReadoutFixture.h"

#include "app/core/NYXVardoGlobalData.h"
#include "afxwin/dialogs/DialogNavigation.h"
#include "app/ui/Resource.h"
#include "app/model/CVARDOWorkSpace.h"
#include "app/model/instructions/CVARDOInstructionLookup.h"
#include "com/CComBSTR.h"
#include "com/CComVariant.h"
#include "devicecom/typelib/VARDOinterface_i.h"
#include "win/Clock.h"

namespace readouttest {

sim::Bytes Text(const std::string& text) {
    return sim::Bytes(text.begin(), text.end());
}

void Readout::SetUp() {
    // The scale applies to the whole process, so TearDown sets it back to 1.
    win::Clock::SetScale(20.0);
    // The instruction type names, with which instructions write their XML.
    NYXVardoGlobalData::CreateInstance();
    installed = sim::InstallDeviceHandlers(device);
    sim::SetTextRecord(device, sim::kFirmwareRecord, "TRV-500;V2.5.17;ZukMaker;4711");
    ASSERT_TRUE(device.Start());
    // The document is a member of the fixture, so the framework must not delete it when its last
    // view goes.
    doc.m_bAutoDelete = FALSE;
    ASSERT_EQ(doc.m_pVardo.CoCreateInstance(CLSID_Vardo, nullptr, CLSCTX_INPROC_SERVER), S_OK);
    // The unit table, through which instructions name their units' codes.
    ASSERT_TRUE(doc.ReadAllVardoUnits());
    CVARDOInstructionLookup::SetCurrent(&doc.m_lookup);
    doc.m_pWorkSpace = new CVARDOWorkSpace;
    doc.m_pView = &view;
    doc.m_pMainFrame = &frame;
    view.m_pDoc = &doc;
    frame.m_pView = &view;
    frame.m_pDoc = &doc;
    model = NYXAutoRelease<CVARDOTroviBox>(new CVARDOTroviBox);
}

void Readout::TearDown() {
    CVARDOInstructionLookup::SetCurrent(nullptr);
    // The connection goes before the server object, and both before the device stops, so neither
    // is left talking to a stopped device.
    doc.m_pConnection.Release();
    doc.m_bConnected = false;
    doc.m_pVardo.Release();
    device.Stop();
    win::Clock::SetScale(1.0);
    NYXVardoGlobalData::ReleaseInstance();
}

void Readout::Connect(int firmware) {
    CComPtr<IVardoConnection> connection;
    ASSERT_EQ(doc.m_pVardo->IPConnect(CComBSTR("127.0.0.1"), CComVariant(static_cast<INT>(device.Port())), CComBSTR(""),
                                      &connection),
              S_OK);
    ASSERT_TRUE(connection);
    doc.m_pConnection = connection;
    doc.m_bConnected = true;
    view.SetConnectedTroviBox(model);
    // Sets the version on the unit alone; the firmware record written in SetUp stays as it is.
    view.ConnectedUnit().m_nFirmwareVersion = firmware;
}

void Readout::AnswerMessage(INT_PTR answer) {
    // Runs only when the dialog opens, so this must be called before the message is raised.
    responder.ExpectDriven(afxwin::ModalKind::Dialog, [this, answer](HWND dialog) {
        CString text;
        if (CWnd* item = CWnd::FromHandle(::GetDlgItem(dialog, IDC_VARDO_MESSAGE_TEXT)))
            item->GetWindowText(text);
        shown.push_back(std::string(text));
        ::EndDialog(dialog, answer);
    });
}

std::vector<sim::Bytes> Readout::Received(std::uint16_t code) const {
    std::vector<sim::Bytes> payloads;
    for (const sim::SimFrame& frame : device.Requests())
        if (frame.code == code)
            payloads.push_back(frame.payload);
    return payloads;
}

} // namespace readouttest
