// How a device page of the configuration and calibration sheets starts a load, comes into view and
// loads again. A load starts only with a view and not once the page is loaded; it holds the
// view's connected device, none when nothing is connected, in the page's m_device. The page comes
// into view and loads again through its own UpdateActive, after the base page's activation or
// after forgetting that it was loaded; both run under the guard of `where` and log a failed
// update as "<where> - <failure>", the way GuardedStep logs it. A page that comes into view
// whatever its update gives logs no failure.
#pragma once

#include "app/ui/framework/CVARDOBasePropPage.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "app/ui/framework/LoggedSteps.h"

namespace vardo {

template <class Page> bool DeviceToLoad(Page& page) {
    if (page.m_pView == nullptr || page.m_bInitialized)
        return false;
    page.m_device = page.m_pView->GetConnectedTroviBox();
    return true;
}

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

} // namespace vardo
