// The global variable view of the right-hand tab pane, so far with what the data tree asks of it.
// What the data tree asks is virtual, so that tests put a recording view in its place.
#pragma once

#include "afxwin/docview/CView.h"

class CVARDOGlobalVariableFormView : public CView {
public:
    CVARDOGlobalVariableFormView() = default;

    // Reads the connected device's global variables into the model and the list; the data
    // views' work.
    virtual void ReadData();
    // Stops the cyclic refresh, empties the list and disables the controls.
    virtual void Remove();
    // The cyclic value timer stopped (the program view's idle check resumes), and then killed if
    // still running with the shown values cleared; false when that fails. The data views' work.
    virtual bool StopValueTimer();
    virtual bool RemoveValueTimer();

protected:
    void OnDraw(CDC*) override {}
};
