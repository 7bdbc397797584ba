/*
 * Gives the configuration protocol its simplest answers: showing and emptying succeed without
 * touching a control, and UpdateEditField reports the inherited m_bModified flag, which EmptyPage
 * clears.
 */
#include "app/ui/pages/CVARDOGlobalTimerPropPage.h"

#include "app/ui/Resource.h"

IMPLEMENT_DYNCREATE(CVARDOGlobalTimerPropPage, CVARDOResizablePage)

CVARDOGlobalTimerPropPage::CVARDOGlobalTimerPropPage() : CVARDOConfigBasePropPage(IDD_VARDO_GLOBAL_TIMER_PAGE) {}

CVARDOGlobalTimerPropPage::~CVARDOGlobalTimerPropPage() = default;

BOOL CVARDOGlobalTimerPropPage::ResetActive(BOOL) {
    return TRUE;
}

BOOL CVARDOGlobalTimerPropPage::EmptyPage() {
    m_bModified = FALSE;
    return TRUE;
}

BOOL CVARDOGlobalTimerPropPage::UpdateEditField() {
    return m_bModified;
}
