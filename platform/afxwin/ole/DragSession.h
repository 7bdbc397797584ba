// One drag of data from a window of the program: Qt's drag (QDrag) on a desktop. A test can
// script the next drag instead (ScriptNextDrag): the points of its route are then played as the
// platform's drag plays them, as enter, move, leave and drop events to the windows along the
// route, so the drop targets answer through the same events a real drag sends. The offscreen
// platform of the tests has no drag loop of its own, which is why the route exists.
#pragma once

#include "afx/CPoint.h"
#include "afxwin/ole/ClipFormatData.h"

#include <vector>

namespace afxwin {

class DragSession {
public:
    // One point of a scripted route: a window (null: over no window of the program) and the
    // point in its client area.
    struct Step {
        HWND window;
        CPoint point;
    };

    // Runs the drag of `data` with the effects the source allows; the drop's effect, or
    // DROPEFFECT_NONE.
    static DROPEFFECT Run(const ClipFormatData& data, DROPEFFECT allowed);

    // The next Run plays `route` and drops at its last point (ending over no window cancels).
    static void ScriptNextDrag(std::vector<Step> route);
};

} // namespace afxwin
