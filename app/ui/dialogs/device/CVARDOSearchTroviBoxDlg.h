// The device-search dialog, so far with what the search animation asks of it: Escape on the
// animation stops the running search.
#pragma once

#include "app/ui/framework/CVARDOBaseDlg.h"

class CVARDOSearchTroviBoxDlg : public CVARDOBaseDlg {
public:
    CVARDOSearchTroviBoxDlg() = default;

    // Sets the stop flag that the running search checks, and puts the search position back to
    // its start; a new search clears the flag.
    virtual void StopSearch();

    BOOL IsSearchStopped() const { return m_bStopSearch; }

protected:
    static constexpr int kSearchStart = 0;
    BOOL m_bStopSearch = FALSE;
    int m_nSearchPosition = kSearchStart;
};
