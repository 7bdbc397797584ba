// The common base of the setup assistant's pages and of the device element edit pages: the base
// property page with the two pieces of state those pages share.
#pragma once

#include "app/ui/framework/CVARDOBasePropPage.h"

class CVARDOAssistantBasePropPage : public CVARDOBasePropPage {
public:
    explicit CVARDOAssistantBasePropPage(UINT nIDTemplate);

    // The edited device's firmware version reduced to its digits and read as a number; pages
    // compare it with thresholds to offer what newer firmware has.
    int m_firmwareNumber = 0;
    // The sheet or dialog that hosts the page; each page stores it in its own initialisation and
    // reaches the shared setup data through it.
    CWnd* m_pOwner = nullptr;
};
