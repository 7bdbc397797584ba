// Every heading the data views give their list columns fits its column as the header's font and
// the style's margins draw it: the columns are made in code, so no template check reaches them.
#include "DataViewFixture.h"

#include "afxwin/controls/HeaderHost.h"
#include "app/ui/Resource.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <utility>

namespace dataviewtest {
namespace {

// The last state of each heading of each header while the log lives.
class HeadingLog {
public:
    HeadingLog() {
        afxwin::HeaderHost::WatchColumns([this](const afxwin::HeaderColumnFit& fit) {
            m_headings[{fit.header, fit.index}] = fit;
        });
    }
    ~HeadingLog() { afxwin::HeaderHost::WatchColumns({}); }
    HeadingLog(const HeadingLog&) = delete;
    HeadingLog& operator=(const HeadingLog&) = delete;

    const std::map<std::pair<const void*, int>, afxwin::HeaderColumnFit>& Headings() const { return m_headings; }

private:
    std::map<std::pair<const void*, int>, afxwin::HeaderColumnFit> m_headings;
};

// The read button as a click reports it: the first read builds the list's columns.
void Read(CWnd& view, UINT id) {
    view.SendMessage(WM_COMMAND, id | (BN_CLICKED << 16), reinterpret_cast<LPARAM>(view.GetDlgItem(id)->GetSafeHwnd()));
}

class HeaderFit : public DataViews {
protected:
    HeadingLog log; // made before SetUp builds the views
};

TEST_F(HeaderFit, EveryHeadingOfTheVariableViewsFitsItsColumn) {
    Connect();
    Views().pages.SetActivePane(1, FALSE);
    Read(*Views().network, IDC_VARDO_NETWORK_VARIABLE_READ);
    Views().pages.SetActivePane(2, FALSE);
    Read(*Views().global, IDC_VARDO_GLOBAL_VARIABLE_READ);
    std::string misfits;
    int failed = 0;
    for (const auto& [key, fit] : log.Headings()) {
        if (fit.needed <= fit.width)
            continue;
        ++failed;
        misfits +=
            "\"" + fit.text + "\" needs " + std::to_string(fit.needed) + ", has " + std::to_string(fit.width) + "\n";
    }
    EXPECT_GT(log.Headings().size(), 3u);
    EXPECT_EQ(failed, 0) << failed << " of " << log.Headings().size() << " headings do not fit:\n" << misfits;
}

} // namespace
} // namespace dataviewtest
