/*
 * Drives the hosted program view for a test. SetUp joins application and document, but the windows
 * come only with Open, so the helpers that go through the view need Open first, while settings can
 * be written before it. Other helpers add programs, tabs and boxes or read back pixels and points.
 * TearDown empties the document, closes the windows and releases the global data last.
 */
#include "ProgramViewFixture.h"

#include "afxwin/gdi/CClientDC.h"
#include "afxwin/testing/WindowTesting.h"
#include "app/core/NYXVardoGlobalData.h"
#include "app/ui/Resource.h"

#include <QWidget>

namespace programviewtest {

void ProgramViewFixture::SetUp() {
    NYXVardoGlobalData::CreateInstance();
    doc.m_bAutoDelete = FALSE; // the test owns it
    app.SetDocument(&doc);
}

void ProgramViewFixture::TearDown() {
    // Boxes hold a pointer to the view, so they go while the view still exists.
    doc.RemoveAll();
    Close(app);
    app.SetDocument(nullptr);
    NYXVardoGlobalData::ReleaseInstance();
}

void ProgramViewFixture::Open(CSize client) {
    ASSERT_TRUE(ViewHost::Open(app, doc, client, true, MakeFrame()));
}

CVARDOWorkTable* ProgramViewFixture::AddProgram(const char* position, const char* name, const char* priority) {
    auto* added = new CVARDOWorkTable(position, &programs());
    added->SetName(name);
    added->SetPriority(priority);
    EXPECT_TRUE(programs().AddProgram(added));
    return added;
}

void ProgramViewFixture::AnswerMessage(int button, const std::string& textPart) {
    // The lambda runs when the dialog appears, after this method has returned, so it captures by
    // copy. Without the text control the text stays empty, and the dialog is still ended.
    responder.ExpectDriven(afxwin::ModalKind::Dialog, [=](HWND shown) {
        CString text;
        if (CWnd* item = CWnd::FromHandle(::GetDlgItem(shown, IDC_VARDO_MESSAGE_TEXT)))
            item->GetWindowText(text);
        EXPECT_NE(std::string(text).find(textPart), std::string::npos) << text.GetString();
        ::SendMessage(shown, WM_COMMAND, static_cast<WPARAM>(button), 0);
    });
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
    // RDW_UPDATENOW paints before the call returns, so the picture shows the current state.
    view->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    QWidget* widget = afxwin::testing::ClientWidgetOf(view->m_hWnd);
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QPoint ProgramViewFixture::CellPoint(int column, int row) {
    view->CalculateTableItem();
    // Cells count row by row, eight to a row: column 1 in row 2 is cell 17. The centre is in
    // logical units until LPtoDP converts it.
    CPoint point = view->GetCellRect(column + 8 * row).CenterPoint();
    CClientDC dc(view);
    view->OnPrepareDC(&dc, nullptr);
    dc.LPtoDP(&point);
    return QPoint(point.x, point.y);
}

QWidget* ProgramViewFixture::Sheet() {
    return afxwin::testing::ClientWidgetOf(view->m_hWnd);
}

void ProgramViewFixture::WriteSetting(const char* key, int value) {
    app.WriteProfileInt("Settings", key, value);
}

int ProgramViewFixture::ReadSetting(const char* key, int defaultValue) {
    return static_cast<int>(app.GetProfileInt("Settings", key, defaultValue));
}

} // namespace programviewtest
