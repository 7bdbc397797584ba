#include "app/ui/programview/CVARDOManagerView.h"

#include "win/Resource.h"

IMPLEMENT_DYNCREATE(CVARDOManagerView, CView)

CVARDOManagerView::CVARDOManagerView() = default;

CVARDOManagerView::~CVARDOManagerView() = default;

void CVARDOManagerView::LoadStringFromDLL(CString& text, HINSTANCE* module, UINT* id) {
    text.Empty();
    if (module == nullptr || *module == nullptr || id == nullptr)
        return;
    char buffer[1024] = {};
    if (::LoadString(*module, *id, buffer, sizeof buffer) > 0)
        text = buffer;
}

void CVARDOManagerView::OnDraw(CDC*) {}
