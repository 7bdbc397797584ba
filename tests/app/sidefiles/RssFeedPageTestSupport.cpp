/*
 * Helpers that reach a page's controls by id and run the feed page inside a modal property sheet.
 * RunPage queues its answers before DoModal blocks, so the test's callback acts on the page while
 * the sheet is open.
 */
#include "RssFeedPageTestSupport.h"

#include "UiTestProgram.h"

#include "app/ui/sidefiles/CNYX_RSSFeedConfigPropPage.h"

#include "afxwin/dialogs/CPropertySheet.h"
#include "afxwin/testing/ModalResponder.h"

#include <gtest/gtest.h>

namespace feedtest {

CString Text(HWND page, int id) {
    return uitest::TextOf(::GetDlgItem(page, id));
}

void Type(HWND page, int id, const char* text) {
    CWnd::FromHandle(::GetDlgItem(page, id))->SetWindowText(text);
}

void Click(HWND page, int id) {
    ::SendMessage(page, WM_COMMAND, MAKELONG(id, BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(page, id)));
}

void RunPage(CNYX_RSSFeedConfigPropPage& page, const PageDrive& drive, const MoreAnswers& more) {
    CPropertySheet sheet("Konfiguration");
    sheet.AddPage(&page);
    afxwin::testing::ModalResponder responder;
    responder.ExpectDriven(afxwin::ModalKind::Dialog, [&](HWND sheetWindow) {
        ASSERT_NE(page.m_hWnd, nullptr);
        drive(page, page.m_hWnd);
        ::SendMessage(sheetWindow, WM_COMMAND, IDCANCEL, 0);
    });
    // Queued after the sheet's own answer, because the sheet opens first and the page's dialogs
    // follow.
    if (more)
        more(responder);
    sheet.DoModal();
}

} // namespace feedtest
