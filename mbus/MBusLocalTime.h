// The local time as the read-outs stamp and log it.
#pragma once

#include "afx/CString.h"
#include "zukcommon/CDateTime.h"

namespace mbus::detail {

// Now, local time, as a date value.
inline double LocalNow() {
    zuk::CDateTime now;
    now.SetCurrentTime(true, false);
    return now.GetDATE();
}

// A date value in the German form the read-out logs and files show.
inline CString GermanTime(double time) {
    constexpr LCID kGermanLocale = 1031;
    return zuk::CDateTime(time).Format(kGermanLocale, 0);
}

} // namespace mbus::detail
