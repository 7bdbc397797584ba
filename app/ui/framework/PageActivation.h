// How a device page of the configuration and calibration sheets comes into view and loads again:
// the page's own UpdateActive after the base page's activation, or after forgetting that the page
// was loaded. Both run under the guard of `where` and log a failed update as
// "<where> - <failure>", the way GuardedStep logs it; a page that comes into view whatever its
// update gives logs no failure.
#pragma once

#include "app/ui/framework/CVARDOBasePropPage.h"
#include "app/ui/framework/LoggedSteps.h"

namespace vardo {

template <class Page> BOOL ActivatedPage(Page& page, const char* where, const char* failure) {
    return GuardedStep(where, failure, [&] {
        page.CVARDOBasePropPage::OnSetActive();
        return page.UpdateActive();
    });
}

template <class Page> BOOL ShownPage(Page& page, const char* where) {
    Guarded(where, [&] {
        page.CVARDOBasePropPage::OnSetActive();
        page.UpdateActive();
    });
    return TRUE;
}

template <class Page> BOOL ReloadedPage(Page& page, const char* where, const char* failure) {
    return GuardedStep(where, failure, [&] {
        page.m_bInitialized = FALSE;
        return page.UpdateActive();
    });
}

} // namespace vardo
