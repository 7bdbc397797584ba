#include "ProgramViewFixture.h"

#include "afxwin/testing/WindowTesting.h"
#include "app/ui/Resource.h"
#include "afx/AfxResource.h"
#include "afxwin/docview/DocViewCodes.h"
#include "app/core/NYXVardoGlobalData.h"

#include <QWidget>

namespace programviewtest {

void ProgramViewFixture::SetUp() {
    NYXVardoGlobalData::CreateInstance();
    doc.m_bAutoDelete = FALSE; // the test owns it
    app.SetDocument(&doc);
}

void ProgramViewFixture::TearDown() {
    doc.RemoveAll();
    if (frame != nullptr)
        frame->DestroyWindow();
    app.m_pMainWnd = nullptr;
    app.SetDocument(nullptr);
    NYXVardoGlobalData::ReleaseInstance();
}

void ProgramViewFixture::Open(CSize client) {
    frame = MakeFrame();
    ASSERT_TRUE(frame->Create(nullptr, "Programme", WS_OVERLAPPEDWINDOW, CRect(0, 0, 1, 1)));
    app.m_pMainWnd = frame;
    ASSERT_TRUE(mainToolBar.CreateEx(frame, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP));
    ASSERT_TRUE(mainToolBar.LoadToolBar(IDR_MAINFRAME));
    ASSERT_TRUE(mainToolBar.CreateComboBox(mainToolBar.GetZoomComboBox(), 19, ID_VARDO_ZOOM, 50, 200));
    view = new SheetView;
    doc.AddView(view);
    ASSERT_TRUE(view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, client.cx, client.cy), frame,
                             AFX_IDW_PANE_FIRST));
    ASSERT_TRUE(CreateProgramToolBar());
    frame->SetActiveView(view);
    // The frame grows until the view's client area has the asked size.
    frame->ShowWindow(SW_SHOW);
    for (int round = 0; round < 3; ++round) {
        frame->RecalcLayout();
        CRect now;
        view->GetClientRect(&now);
        CRect outer;
        frame->GetWindowRect(&outer);
        frame->SetWindowPos(nullptr, 0, 0, outer.Width() + client.cx - now.Width(),
                            outer.Height() + client.cy - now.Height(), SWP_NOMOVE | SWP_NOZORDER);
    }
    frame->RecalcLayout();
    CRect inner;
    frame->GetClientRect(&inner);
    EXPECT_TRUE(programToolBar.ResizeFolderTabCtrl(inner.Width()));
    view->OnInitialUpdate();
    view->UpdateWindow();
}

bool ProgramViewFixture::CreateProgramToolBar() {
    const bool created =
        programToolBar.CreateEx(frame, TBSTYLE_FLAT,
                                WS_CHILD | WS_VISIBLE | CBRS_ALIGN_BOTTOM | CBRS_GRIPPER | CBRS_TOOLTIPS |
                                    CBRS_SIZE_FIXED) &&
        programToolBar.LoadToolBar(IDR_VARDO_PROGRAM_TOOLBAR) &&
        programToolBar.CreateFolderTabCtrl(0, ID_VARDO_FOLDER_TAB_PLACE);
    EXPECT_TRUE(created);
    return created;
}

CVARDOWorkTable* ProgramViewFixture::AddProgram(const char* position, const char* name, const char* priority) {
    auto* added = new CVARDOWorkTable(position, &programs());
    added->SetName(name);
    added->SetPriority(priority);
    EXPECT_TRUE(programs().AddProgram(added));
    return added;
}

void ProgramViewFixture::ShowPrograms(int count) {
    for (int position = 1; position <= count; ++position) {
        CString text;
        text.Format("%i", position);
        EXPECT_TRUE(view->CreateProgram(text, TRUE));
    }
    view->SelectFirstProgramItem();
}

void ProgramTabsHost::SetUp() {
    ProgramViewFixture::SetUp();
    Open(CSize(900, 400));
}

CVARDODrawInputTableItem* ProgramViewFixture::AddBox(int cell, int program, BOOL active, BOOL flash) {
    return AddEntryBox(doc, *view, cell, program, active, flash);
}

QImage ProgramViewFixture::Grab() {
    view->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    QWidget* widget = afxwin::testing::ClientWidgetOf(view->m_hWnd);
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

void ProgramViewFixture::WriteSetting(const char* key, int value) {
    app.WriteProfileInt("Settings", key, value);
}

int ProgramViewFixture::ReadSetting(const char* key, int defaultValue) {
    return static_cast<int>(app.GetProfileInt("Settings", key, defaultValue));
}

} // namespace programviewtest
