/*
 * Hands the page's template identifier on to the base property page.
 */
#include "app/ui/controls/CVARDOAssistantBasePropPage.h"

CVARDOAssistantBasePropPage::CVARDOAssistantBasePropPage(UINT nIDTemplate) : CVARDOBasePropPage(nIDTemplate) {}

