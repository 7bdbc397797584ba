#include "ProgramDeviceFixture.h"

#include "afxwin/dialogs/DialogNavigation.h"
#include "app/model/CVARDOWorkSpace.h"
#include "app/ui/Resource.h"
#include "app/model/instructions/CVARDOInstructionLookup.h"
#include "com/CComBSTR.h"
#include "com/CComVariant.h"
#include "devicecom/typelib/VARDOinterface_i.h"
#include "win/Clock.h"

namespace programviewtest {

void ProgramDeviceFixture::SetUp() {
    ProgramViewFixture::SetUp();
    servers = std::make_unique<apptest::ScopedConfigHome>(apptest::ScopedConfigHome::BuildRegistrations);
    win::Clock::SetScale(20.0);
    installed = sim::InstallDeviceHandlers(device);
    sim::SetTextRecord(device, sim::kFirmwareRecord, "TRV-500;V2.5.17;ZukMaker;4711");
    ASSERT_TRUE(device.Start());
    ASSERT_EQ(doc.m_pVardo.CoCreateInstance(CLSID_Vardo, nullptr, CLSCTX_INPROC_SERVER), S_OK);
    ASSERT_TRUE(doc.ReadAllVardoUnits());
    CVARDOInstructionLookup::SetCurrent(&doc.m_lookup);
    doc.m_pWorkSpace = new CVARDOWorkSpace;
    Open(CSize(900, 500));
    doc.m_pMainFrame = frame;
    doc.m_pView = view;
    model = NYXAutoRelease<CVARDOTroviBox>(new CVARDOTroviBox);
    model->SetElementName("DEVICE_ROUTER");
    model->SetName("Ger\xE4t 1");
}

void ProgramDeviceFixture::TearDown() {
    if (view != nullptr) {
        view->StopEchoTimer();
        view->StopCurrentValueTimer();
        view->StopSaveBackupTimer();
        view->SetConnectedTroviBox(NYXAutoRelease<CVARDOTroviBox>());
    }
    CVARDOInstructionLookup::SetCurrent(nullptr);
    doc.m_pConnection.Release();
    doc.m_bConnected = false;
    doc.m_pMainFrame = nullptr;
    ProgramViewFixture::TearDown();
    doc.m_pVardo.Release();
    device.Stop();
    win::Clock::SetScale(1.0);
    servers.reset();
}

void ProgramDeviceFixture::Connect(int firmware) {
    CComPtr<IVardoConnection> connection;
    ASSERT_EQ(doc.m_pVardo->IPConnect(CComBSTR("127.0.0.1"), CComVariant(static_cast<INT>(device.Port())), CComBSTR(""),
                                      &connection),
              S_OK);
    ASSERT_TRUE(connection);
    doc.m_pConnection = connection;
    doc.m_bConnected = true;
    view->SetConnectedTroviBox(model);
    view->m_nFirmwareVersion = firmware;
}

void ProgramDeviceFixture::Answer(INT_PTR answer) {
    responder.ExpectDriven(afxwin::ModalKind::Dialog, [this, answer](HWND dialog) {
        CString text;
        if (CWnd* item = CWnd::FromHandle(::GetDlgItem(dialog, IDC_VARDO_MESSAGE_TEXT)))
            item->GetWindowText(text);
        messages.push_back(std::string(text));
        ::EndDialog(dialog, answer);
    });
}

std::vector<sim::Bytes> ProgramDeviceFixture::Received(std::uint16_t code) const {
    std::vector<sim::Bytes> payloads;
    for (const sim::SimFrame& request : device.Requests())
        if (request.code == code)
            payloads.push_back(request.payload);
    return payloads;
}

} // namespace programviewtest
