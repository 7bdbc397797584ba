// The chart view of the right-hand tab pane.
// What the workspace document asks of it is virtual, so that tests put a recording view in its place.
#pragma once

#include "afx/CString.h"
#include "afxwin/docview/CView.h"

class CVARDOGraphicFormView : public CView {
    DECLARE_DYNCREATE(CVARDOGraphicFormView)
public:
    CVARDOGraphicFormView();
    ~CVARDOGraphicFormView() override;

    // Draws that channel again.
    virtual void InvalidateChannel(const CString& channelId);
    // Adds a dropped data object as a channel.
    virtual void AddChannel(const CString& objectId);
    // Empties the chart.
    virtual void Remove();
    // Sets *pAccepted to 1 when the chart can show the object, else 0.
    virtual void CheckObjectId(const CString& objectId, int* pAccepted);
    // The chart drawn again from the device's data. The data views' work fills it in.
    virtual void ViewGraphic() {}

protected:
    void OnDraw(CDC* pDC) override;
};
