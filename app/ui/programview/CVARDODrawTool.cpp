#include "app/ui/programview/CVARDODrawTool.h"

#include "app/core/Guard.h"
#include "app/document/CVARDOManagerDoc.h"
#include "app/ui/programview/CVARDOManagerView.h"
#include "app/ui/programview/CVARDORectTool.h"
#include "app/ui/programview/CVARDOSelectTool.h"

#include <vector>

int CVARDODrawTool::s_nCurrentShape = 0;
CPoint CVARDODrawTool::s_ptDown;
CPoint CVARDODrawTool::s_ptLast;
CPoint CVARDODrawTool::s_ptLastDoc;
int CVARDODrawTool::s_nSelectMode = CVARDODrawTool::SelectNone;
int CVARDODrawTool::s_nDragHandle = 0;

namespace {

std::vector<CVARDODrawTool*>& ToolList() {
    static std::vector<CVARDODrawTool*> tools;
    return tools;
}

// The tools of the program's lifetime, made when first asked for: the select tool and the four
// rectangle tools of the draw kinds rectangle, text, entry box and header cell.
void MakeTools() {
    static CVARDOSelectTool select;
    static CVARDORectTool rectangle(1);
    static CVARDORectTool text(2);
    static CVARDORectTool entry(3);
    static CVARDORectTool cell(4);
}

} // namespace

CVARDODrawTool::CVARDODrawTool(int shape) : m_nShape(shape) {
    ToolList().push_back(this);
}

CVARDODrawTool* CVARDODrawTool::FindTool(int shape) {
    MakeTools();
    for (CVARDODrawTool* tool : ToolList())
        if (tool->m_nShape == shape)
            return tool;
    return nullptr;
}

void CVARDODrawTool::OnLButtonDown(CVARDOManagerView* pView, UINT, const CPoint& point) {
    if (pView == nullptr) {
        vardo::LogFailure("CVARDODrawTool::OnLButtonDown - Invalid view");
        return;
    }
    if (pView->GetManagerDocument() == nullptr) {
        vardo::LogFailure("CVARDODrawTool::OnLButtonDown - Failed to get document");
        return;
    }
    pView->SetCapture();
    s_ptDown = point;
    s_ptLast = point;
}

void CVARDODrawTool::OnLButtonDblClk(CVARDOManagerView*, UINT, const CPoint&) {}

void CVARDODrawTool::OnLButtonUp(CVARDOManagerView*, UINT, const CPoint& point) {
    ::ReleaseCapture();
    if (point == s_ptDown)
        s_nCurrentShape = 0;
}

void CVARDODrawTool::OnMouseMove(CVARDOManagerView*, UINT, const CPoint& point) {
    s_ptLast = point;
}

void CVARDODrawTool::OnEditProperties(CVARDOManagerView*) {}

void CVARDODrawTool::OnCancel() {
    s_nCurrentShape = 0;
}
