#include "app/ui/frame/CVARDOTabDisplay.h"

IMPLEMENT_DYNCREATE(CVARDOTabDisplay, CWnd)

CVARDOTabDisplay::CVARDOTabDisplay() = default;

CVARDOTabDisplay::~CVARDOTabDisplay() = default;

void CVARDOTabDisplay::UpdateDisplay() {}
