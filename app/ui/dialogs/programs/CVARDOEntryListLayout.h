// The entry lists of the find and references dialogs: the list takes the place of its frame with
// grid lines, client edge, the dialog's font and a button column, and its columns share the
// list's width by fixed parts.
#pragma once

#include "app/ui/framework/CVARDOColumnShares.h"
#include "win/WinTypes.h"

class CStatic;
class CVARDOAssistantCtrl;
class CWnd;

class CVARDOEntryListLayout {
public:
    // `heading` is the heading's string in the string table of the current language.
    using Column = CVARDOColumnShares::Column;

    // Moves the list onto the frame, hides the frame and makes `dialog` the list's notify target.
    static void Place(CWnd& dialog, CStatic& frame, CVARDOAssistantCtrl& list, int buttonColumn);
    // Inserts the columns centred, each its share of the list's width less `margin`; the last
    // takes the rest less 2. Stops at the first empty heading.
    static void InsertColumns(CVARDOAssistantCtrl& list, const Column* columns, int count, int shares, int margin);
    // Every column its share again after a resize.
    static void ResizeColumns(CVARDOAssistantCtrl& list, const Column* columns, int count, int shares, int margin);

private:
    static std::span<const Column> Table(const Column* columns, int count);
    static int ListWidth(CVARDOAssistantCtrl& list, int margin);
};
