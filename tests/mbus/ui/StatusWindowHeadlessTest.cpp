// A process without a window application (a server used by a program without windows): the
// status window never appears, and the operations run as with show false.
#include "mbus/ui/CStatusRCVDlg.h"

#include <gtest/gtest.h>

TEST(StatusWindowWithoutWindows, ShowMakesNoWindowAndUpdatesGoOn) {
    CStatusRCVDlg status;
    status.InitStatusDlg(true, 0, 250);
    EXPECT_FALSE(status.m_bShow);
    EXPECT_EQ(status.m_hWnd, nullptr);
    EXPECT_TRUE(status.UpdateProgress(10, CString("Adresse 10/250")));
    status.DeleteStatusDlg();
    EXPECT_EQ(status.m_hWnd, nullptr);
}
