#include "app/ui/dialogs/CVARDOSearchTroviBoxDlg.h"

void CVARDOSearchTroviBoxDlg::StopSearch() {
    m_bStopSearch = TRUE;
    m_nSearchPosition = kSearchStart;
}
