// The base of a control whose window holds a whole document, frame and view: it makes the
// hosted frame when its window is made, keeps the frame over its client area, stands in for the
// application's idle updates of the frame's bars, and settles the document when its window
// goes.
#pragma once

#include "afxwin/ole/COleControl.h"

#include <memory>

class CActiveXDocTemplate;
class CFrameWnd;
class CView;

class CActiveXDocControl : public COleControl {
    DECLARE_DYNAMIC(CActiveXDocControl)
public:
    explicit CActiveXDocControl(REFIID eventInterface);
    ~CActiveXDocControl() override;

    // Takes the template; the derived control calls it from its constructor.
    void SetHostedTemplate(CActiveXDocTemplate* pTemplate);
    // The first view of the template's document, or null.
    CView* GetHostedView() const;
    CFrameWnd* GetHostedFrame() const { return m_pFrameWnd; }

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnSize(UINT nType, int cx, int cy);
    void OnTimer(UINT_PTR nIDEvent);
    void OnDestroy();

    DECLARE_MESSAGE_MAP()

private:
    std::unique_ptr<CActiveXDocTemplate> m_pDocTemplate;
    CFrameWnd* m_pFrameWnd = nullptr;
};
