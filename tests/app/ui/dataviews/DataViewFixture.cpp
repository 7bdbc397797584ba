/*
 * Builds a document tree of one project, one building and the device model, then hosts the three
 * form views as pages of a tab window, on top of the base fixture. SetUp stores each page's view
 * in the frame, whose getters hand these pointers out; they are null until the pages exist.
 * TearDown works backwards: pages first, then the application's pointers, then the base class.
 * Between the two, Shot works on a page, while ChooseFile has to be called ahead of the command
 * that opens a file dialog.
 */
#include "DataViewFixture.h"

#include "app/model/CVARDOBuilding.h"
#include "app/model/CVARDOProject.h"
#include "app/model/CVARDOWorkSpace.h"

#include "afxwin/testing/WindowTesting.h"

#include <QFileDialog>

namespace dataviewtest {

void DataViews::SetUp() {
    DeviceReadout::SetUp();
    // A failed ASSERT in the base class leaves just that function, so the failure is tested here
    // before the model and frame are used.
    ASSERT_FALSE(HasFatalFailure());
    model->SetId("DEV1");
    auto* project = new CVARDOProject;
    project->SetName("Schule");
    doc.m_pWorkSpace->AddProject(project);
    auto* building = new CVARDOBuilding;
    building->SetName("Turnhalle");
    project->AddBuilding(building);
    building->AddDevice(model);
    app.SetMainFrame(frame);
    app.SetDataTreeView(&Views().tree);
    context.m_pCurrentDoc = &doc;
    static const UINT kPanes[] = {0};
    ASSERT_TRUE(Views().status.Create(frame));
    ASSERT_TRUE(Views().status.SetIndicators(kPanes, 1));
    frame->RecalcLayout();
    CRect client;
    frame->GetClientRect(&client);
    DataViewFrame& views = Views();
    ASSERT_TRUE(views.pages.Create(CMFCTabCtrl::STYLE_3D_ONENOTE, client, frame, 4711));
    ASSERT_NE(views.pages.CreatePane("Tabelle", RUNTIME_CLASS(CVARDOTableFormView), &context, nullptr), nullptr);
    ASSERT_NE(
        views.pages.CreatePane("Netzwerkvariablen", RUNTIME_CLASS(CVARDONetworkVariableFormView), &context, nullptr),
        nullptr);
    ASSERT_NE(views.pages.CreatePane("Globalvariablen", RUNTIME_CLASS(CVARDOGlobalVariableFormView), &context, nullptr),
              nullptr);
    // The indexes follow the order of the CreatePane calls above, and the casts do not check the
    // type.
    views.table = static_cast<CVARDOTableFormView*>(views.pages.GetTabWnd(0));
    views.network = static_cast<CVARDONetworkVariableFormView*>(views.pages.GetTabWnd(1));
    views.global = static_cast<CVARDOGlobalVariableFormView*>(views.pages.GetTabWnd(2));
    for (int page = 0; page < 3; ++page)
        static_cast<CView*>(views.pages.GetTabWnd(page))->OnInitialUpdate();
    views.pages.SetActivePane(0, FALSE);
    views.pages.ShowWindow(SW_SHOW);
}

void DataViews::TearDown() {
    DataViewFrame& views = Views();
    // TearDown also runs after a SetUp that stopped early, when there may be no tab window yet.
    if (::IsWindow(views.pages.GetSafeHwnd()))
        views.pages.DestroyWindow();
    views.table = nullptr;
    views.network = nullptr;
    views.global = nullptr;
    app.SetDataTreeView(nullptr);
    app.SetMainFrame(nullptr);
    DeviceReadout::TearDown();
}

void DataViews::Shot(CWnd* view, const char* className, const std::string& state) {
    DataViewFrame& views = Views();
    views.pages.SetActivePane(views.pages.GetTabIndex(view), FALSE);
    view->UpdateWindow();
    EXPECT_TRUE(afxwin::testing::RunPosted()) << "the pane's layout and paints ran";
    afxwin::testing::SaveScreenshot(views.pages.GetSafeHwnd(), std::string(className) + "-" + state);
}

void DataViews::ChooseFile(const std::string& path) {
    // The path is captured by value because the handler runs after ChooseFile has returned.
    responder.ExpectDriven(afxwin::ModalKind::FileDialog, [path](HWND h) {
        auto* dialog = afxwin::testing::ClientWidgetOf(h)->window()->findChild<QFileDialog*>();
        ASSERT_NE(dialog, nullptr);
        dialog->selectFile(QString::fromStdString(path));
        QMetaObject::invokeMethod(dialog, "accept");
    });
}

} // namespace dataviewtest
