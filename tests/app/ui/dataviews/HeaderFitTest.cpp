// Every heading the variable views give their list columns fits its column as the header's font
// and the style's margins draw it: the columns are made in code, so no template check reaches them.
#include "DataViewFixture.h"

#include "afxwin/testing/HeadingLog.h"
#include "app/ui/Resource.h"

#include <gtest/gtest.h>

namespace dataviewtest {
namespace {

// The read button as a click reports it: the first read builds the list's columns.
void Read(CWnd& view, UINT id) {
    view.SendMessage(WM_COMMAND, id | (BN_CLICKED << 16), reinterpret_cast<LPARAM>(view.GetDlgItem(id)->GetSafeHwnd()));
}

class HeaderFit : public DataViews {
protected:
    afxwin::testing::HeadingLog log; // made before SetUp builds the views
};

TEST_F(HeaderFit, EveryHeadingOfTheVariableViewsFitsItsColumn) {
    Connect();
    Views().pages.SetActivePane(1, FALSE);
    Read(*Views().network, IDC_VARDO_NETWORK_VARIABLE_READ);
    Views().pages.SetActivePane(2, FALSE);
    Read(*Views().global, IDC_VARDO_GLOBAL_VARIABLE_READ);
    EXPECT_GT(log.Count(), 3u);
    EXPECT_EQ(log.Misfits(), "") << "of " << log.Count() << " headings";
}

} // namespace
} // namespace dataviewtest
