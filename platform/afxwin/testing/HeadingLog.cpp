#include "afxwin/testing/HeadingLog.h"

#include <algorithm>

namespace afxwin::testing {

HeadingLog::HeadingLog() {
    HeaderHost::WatchColumns([this](const HeaderColumnFit& fit) { m_headings[{fit.header, fit.index}] = fit; });
}

HeadingLog::~HeadingLog() {
    HeaderHost::WatchColumns({});
}

std::string HeadingLog::Misfits() const {
    HeaderHost::ReportAllColumns(); // the shown windows as they are now, after their last layout
    std::string misfits;
    for (const auto& [key, fit] : m_headings) {
        if (fit.width == 0)
            continue; // a hidden column
        // A column wholly out of sight is scrolled to; one cut at the edge shows cut, unless its
        // list scrolls sideways and so shows it whole.
        const int shown = fit.visible > 0 && !fit.scrolledIntoView ? std::min(fit.width, fit.visible) : fit.width;
        if (fit.needed > shown)
            misfits +=
                "\"" + fit.text + "\" needs " + std::to_string(fit.needed) + ", shows " + std::to_string(shown) + "\n";
    }
    return misfits;
}

} // namespace afxwin::testing
