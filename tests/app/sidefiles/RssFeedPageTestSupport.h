// What the RSS feed page tests share: the page's fields read, typed and clicked by control id,
// and the page run in a property sheet while a test drives it.
#pragma once

#include "afx/CString.h"
#include "win/WinTypes.h"

#include <functional>

class CNYX_RSSFeedConfigPropPage;

namespace afxwin::testing {
class ModalResponder;
}

namespace feedtest {

CString Text(HWND page, int id);
void Type(HWND page, int id, const char* text);
// The button's click as its parent hears of it.
void Click(HWND page, int id);

using PageDrive = std::function<void(CNYX_RSSFeedConfigPropPage& page, HWND window)>;
using MoreAnswers = std::function<void(afxwin::testing::ModalResponder& responder)>;

// `page` in a sheet, handed to `drive` while the sheet runs, which ends it afterwards; `more`
// queues the answers to what the page opens meanwhile.
void RunPage(CNYX_RSSFeedConfigPropPage& page, const PageDrive& drive, const MoreAnswers& more = nullptr);

} // namespace feedtest
