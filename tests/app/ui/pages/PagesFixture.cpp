/*
 * Gives each test a main frame on a document that holds one workspace with one project, one
 * building and two devices. SetUp wires document, view, application and frame together by hand
 * through plain pointers, and TearDown clears them in an order in which none is used after its
 * target has gone. The link to the simulated device is not part of SetUp: a test calls Connect for
 * it, usually before it shows a page. The other helpers drive the pages' child windows and read
 * back what the simulator received or what a dialog said.
 */
#include "PagesFixture.h"

#include "app/model/CVARDOBuilding.h"
#include "app/model/CVARDOProject.h"
#include "app/model/CVARDOWorkSpace.h"
#include "app/ui/Resource.h"

#include "afxwin/dialogs/DialogNavigation.h"
#include "afxwin/testing/WindowTesting.h"
#include "com/CComBSTR.h"
#include "com/CComVariant.h"
#include "devicecom/typelib/VARDOinterface_i.h"
#include "win/Clock.h"

#include "afxwin/controls/ControlCodes.h"

#include <QTest>
#include <QWidget>

namespace pagestest {

namespace {

NYXAutoRelease<CVARDOTroviBox> AddPagesDevice(CVARDOBuilding& building, const char* name) {
    NYXAutoRelease<CVARDOTroviBox> device(new CVARDOTroviBox);
    device->SetElementName("DEVICE_ROUTER");
    device->SetName(name);
    device->SetParentId(building.GetId());
    device->SetParentType("BUILDING");
    building.AddDevice(device);
    return device;
}

} // namespace

void ConfigPages::SetUp() {
    // The scale is set through a static call and outlives the fixture, so TearDown puts 1.0 back
    // for the tests that follow.
    win::Clock::SetScale(20.0);
    app = std::make_unique<CVARDOManagerApp>(Edition());
    // The handlers go in before the simulator starts, so no request can reach it without them.
    installed = sim::InstallDeviceHandlers(device);
    ASSERT_TRUE(device.Start());
    // The document is a member of the fixture; with auto-delete on, closing its last view would
    // delete an object that is not on the heap.
    doc.m_bAutoDelete = FALSE;
    app->SetDocument(&doc);
    ASSERT_EQ(doc.m_pVardo.CoCreateInstance(CLSID_Vardo, nullptr, CLSCTX_INPROC_SERVER), S_OK);
    // Built from the top down, because each child takes the id of a parent that must already
    // exist.
    auto* workspace = new CVARDOWorkSpace;
    workspace->SetName("Anlagen");
    auto* project = new CVARDOProject;
    project->SetName("Schule");
    project->SetParentId(workspace->GetId());
    project->SetParentType("WORKSPACE");
    workspace->AddProject(project);
    auto* building = new CVARDOBuilding;
    building->SetName("Turnhalle");
    building->SetParentId(project->GetId());
    building->SetParentType("PROJECT");
    project->AddBuilding(building);
    model = AddPagesDevice(*building, "Zentrale");
    twin = AddPagesDevice(*building, "Zwilling");
    doc.m_pWorkSpace = workspace;
    doc.m_pView = &view;
    view.m_pDoc = &doc;
    // LoadFrame creates the views from this context, so the document has to be in it beforehand.
    context.m_pCurrentDoc = &doc;
    frame = new CMainFrame;
    ASSERT_TRUE(frame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, &context));
    frameWindow = frame->m_hWnd;
    doc.m_pMainFrame = frame;
    // The frame empties its pages when the document announces the end of a link.
    doc.AddListener(frame);
    frame->SetWindowPos(nullptr, 0, 0, 1100, 760, SWP_NOZORDER);
    // Shown as the user first sees it, with the panes at their first sizes.
    frame->ActivateFrame();
    ASSERT_NE(frame->GetConfigFormView(), nullptr);
    // The layout may arrive with later messages; page tests need a form view that already has a
    // height.
    ASSERT_TRUE(afxwin::testing::RunUntil(
        [&] {
            CRect client;
            frame->GetConfigFormView()->GetClientRect(&client);
            return client.Height() > 0;
        },
        5000));
}

void ConfigPages::TearDown() {
    doc.m_pConnection.Release();
    doc.m_bConnected = false;
    view.SetConnectedTroviBox(NYXAutoRelease<CVARDOTroviBox>());
    // The document must forget the frame before DestroyWindow, which also ends the frame object.
    doc.RemoveListener(frame);
    // GoogleTest calls TearDown even after a fatal failure in SetUp. The handle is then still null
    // if the frame got no window, and the frame pointer is not followed.
    if (::IsWindow(frameWindow))
        frame->DestroyWindow();
    app->SetMainFrame(nullptr);
    doc.m_pView = nullptr;
    doc.m_pVardo.Release();
    device.Stop();
    win::Clock::SetScale(1.0);
}

void ConfigPages::Connect(int firmware, const char* options, const char* password) {
    CString firmwareText;
    // For 2309 the divisions give 2, 3 and 9, so the text reads "TRV-500;V2.3.09;ZukMaker;4711".
    // The separator before the options is left out when there are none.
    firmwareText.Format("TRV-500;V%d.%d.%02d;ZukMaker;4711%s%s", firmware / 1000, firmware / 100 % 10, firmware % 100,
                        *options != 0 ? ";" : "", options);
    sim::SetTextRecord(device, sim::kFirmwareRecord, firmwareText.GetString());
    CComPtr<IVardoConnection> connection;
    ASSERT_EQ(doc.m_pVardo->IPConnect(CComBSTR("127.0.0.1"), CComVariant(static_cast<INT>(device.Port())),
                                      CComBSTR(password), &connection),
              S_OK);
    ASSERT_TRUE(connection);
    doc.m_pConnection = connection;
    doc.m_bConnected = true;
    view.SetConnectedTroviBox(model);
    view.ConnectedUnit().m_nFirmwareVersion = firmware;
    // The firmware text read once, as the connect does: the connection knows its numbers then.
    CComBSTR board, text, company, serial;
    CComVariant result;
    ASSERT_EQ(connection->get_FirmwareVersion(&board, &text, &company, &serial, &result), S_OK);
}

CVARDOConfigFormView& ConfigPages::Form() {
    return *frame->GetConfigFormView();
}

std::vector<sim::Bytes> ConfigPages::Received(std::uint16_t code) const {
    std::vector<sim::Bytes> payloads;
    for (const sim::SimFrame& request : device.Requests())
        if (request.code == code)
            payloads.push_back(request.payload);
    return payloads;
}

// The bytes are copied inside the callback, so later writes by the device do not change the
// result.
sim::Bytes ConfigPages::Record(std::uint16_t code) {
    sim::Bytes record;
    device.WithState([&](sim::DeviceState& state) { record = state.records[code]; });
    return record;
}

// Has to be called before the action that opens the dialog, since that action does not return
// until the dialog is answered.
void ConfigPages::AnswerMessage(INT_PTR answer) {
    responder.ExpectDriven(afxwin::ModalKind::Dialog, [this, answer](HWND dialog) {
        CString text;
        if (CWnd* item = CWnd::FromHandle(::GetDlgItem(dialog, IDC_VARDO_MESSAGE_TEXT)))
            item->GetWindowText(text);
        shown.push_back(std::string(text));
        ::EndDialog(dialog, answer);
    });
}

// A failed assertion leaves only this helper; the calling test goes on.
void ConfigPages::Click(CWnd& page, int id) {
    QWidget* button = afxwin::testing::WidgetOf(::GetDlgItem(page.m_hWnd, id));
    ASSERT_NE(button, nullptr) << id;
    QTest::mouseClick(button, Qt::LeftButton);
}

void ConfigPages::Type(CWnd& page, int id, const char* text) {
    QWidget* field = afxwin::testing::WidgetOf(::GetDlgItem(page.m_hWnd, id));
    ASSERT_NE(field, nullptr) << id;
    field->setFocus();
    // Emptied as a user selects all and deletes it; a typed-value field refuses a deleted
    // selection key by key, so its text goes at once.
    page.SetDlgItemText(id, "");
    QTest::keyClicks(field, text);
    // Catches a field that filters or reformats the typed characters.
    EXPECT_EQ(Text(page, id), text) << id;
}

void ConfigPages::Choose(CWnd& page, int id, int index) {
    CWnd* list = page.GetDlgItem(id);
    ASSERT_NE(list, nullptr) << id;
    // CB_SETCURSEL does not notify the parent, so the selection change is sent to the page by
    // hand.
    list->SendMessage(CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    page.SendMessage(WM_COMMAND, static_cast<WPARAM>((CBN_SELCHANGE << 16) | static_cast<UINT>(id)),
                     reinterpret_cast<LPARAM>(list->m_hWnd));
}

CString ConfigPages::Text(CWnd& page, int id) {
    CString text;
    page.GetDlgItemText(id, text);
    return text;
}

bool ConfigPages::Enabled(CWnd& page, int id) {
    // A control that does not exist counts as disabled.
    CWnd* control = page.GetDlgItem(id);
    return control != nullptr && control->IsWindowEnabled();
}

void ConfigPages::Shot(CWnd& window, const std::string& name) {
    EXPECT_FALSE(afxwin::testing::SaveScreenshot(window.m_hWnd, name).empty()) << name;
}

} // namespace pagestest
