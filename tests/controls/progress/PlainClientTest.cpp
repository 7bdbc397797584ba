// A plain COM client without a Qt application of its own, as the device server's tests are:
// the control's first window brings the application the window layer needs.
#include "ProgressWindow.h"
#include "afxwin/testing/PinnedFonts.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace progresstest {
namespace {

// From before main, as in every window test: the system's font configuration would give the
// machine's text metrics, and fontconfig's reading of it leaks.
const afxwin::testing::PinnedFonts gFonts;

TEST(PlainClient, TheFirstWindowBringsTheApplicationItNeeds) {
    ASSERT_EQ(QCoreApplication::instance(), nullptr);
    CComPtr<IZukProgressCtrl> control = CreateProgressCtrl();
    ASSERT_TRUE(control);
    EXPECT_NE(qobject_cast<QApplication*>(QCoreApplication::instance()), nullptr);
    ASSERT_EQ(control->StepIt(), S_OK);
    const WindowView view = ReadProgressWindow();
    ASSERT_NE(view.window, nullptr);
    EXPECT_EQ(view.caption, CString("Fortschrittsanzeige [1%]"));
    control.Release();
    EXPECT_EQ(FindProgressWindow(), nullptr);
}

} // namespace
} // namespace progresstest
