// The fonts of a window test pinned to the ones the build installs, so text metrics and
// screenshots repeat and the system's font configuration is never read: a configuration of the
// test's own, in the test case's runtime folder (which the test runner removes even after a
// crash), else in the temporary folder. Made before the first font is looked up; the folder goes
// with the object.
#pragma once

#include <QString>

namespace afxwin::testing {

class PinnedFonts {
public:
    PinnedFonts();
    ~PinnedFonts();
    PinnedFonts(const PinnedFonts&) = delete;
    PinnedFonts& operator=(const PinnedFonts&) = delete;

private:
    QString m_folder;
};

} // namespace afxwin::testing
