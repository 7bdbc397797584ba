// A property sheet that lives inside another window (a form view's page area, the setup
// assistant) acts through its host's buttons: its own OK, Cancel, Apply and Help go out of sight.
#pragma once

class CPropertySheet;

namespace vardo {

void HideSheetButtons(CPropertySheet& sheet);

} // namespace vardo
