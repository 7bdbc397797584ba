// How a device page has the program view read one part of the connected device's settings into
// the device's records: `read` is the view's member for that part. FALSE, logged as
// "<where> - <failure>" the way CheckedStep logs it, without a view or when the read fails; the
// whole step runs under the guard of `where`.
#pragma once

#include "app/ui/framework/IVARDOProgramView.h"
#include "app/ui/framework/LoggedSteps.h"

namespace vardo {

inline BOOL ViewRead(IVARDOProgramView* view, BOOL (IVARDOProgramView::*read)(), const char* where,
                     const char* failure) {
    return GuardedStep(where, failure, [&] { return view != nullptr && (view->*read)(); });
}

} // namespace vardo
