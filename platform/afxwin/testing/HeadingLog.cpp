#include "afxwin/testing/HeadingLog.h"

namespace afxwin::testing {

HeadingLog::HeadingLog() {
    HeaderHost::WatchColumns([this](const HeaderColumnFit& fit) { m_headings[{fit.header, fit.index}] = fit; });
}

HeadingLog::~HeadingLog() {
    HeaderHost::WatchColumns({});
}

std::string HeadingLog::Misfits() const {
    std::string misfits;
    for (const auto& [key, fit] : m_headings)
        if (fit.needed > fit.width)
            misfits += "\"" + fit.text + "\" needs " + std::to_string(fit.needed) + ", has " +
                       std::to_string(fit.width) + "\n";
    return misfits;
}

} // namespace afxwin::testing
