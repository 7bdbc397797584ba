// Qt's own texts (the standard buttons, the print, font and colour dialogs) in German, as the
// layer's own texts are: the application installs Qt's German translation when it starts.
#pragma once

namespace afxwin {

// Installs Qt's German translation into the running application once; false when there is no
// application yet or the translation is not installed on this machine (Qt keeps its English).
bool LoadQtTranslation();

} // namespace afxwin
