/*
 * Ties the OBIS code page to its dialog template and registers it for creation at run time.
 */
#include "app/ui/pages/CVARDOObisCodesPropPage.h"

#include "app/ui/Resource.h"

IMPLEMENT_DYNCREATE(CVARDOObisCodesPropPage, CVARDOResizablePage)

CVARDOObisCodesPropPage::CVARDOObisCodesPropPage() : CVARDOConfigBasePropPage(IDD_VARDO_OBIS_CODES_PAGE) {}

CVARDOObisCodesPropPage::~CVARDOObisCodesPropPage() = default;
