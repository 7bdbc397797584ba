/*
 * Ends a running device search by flag and resets its position.
 */
#include "app/ui/dialogs/device/CVARDOSearchTroviBoxDlg.h"

void CVARDOSearchTroviBoxDlg::StopSearch() {
    m_bStopSearch = TRUE;
    m_nSearchPosition = kSearchStart;
}
