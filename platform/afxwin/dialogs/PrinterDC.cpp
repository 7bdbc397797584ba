#include "afxwin/dialogs/PrinterDC.h"

#include <QPrinter>

namespace afxwin {

// Stands while the drawing layer has no printer context of its own: the caller sees what it
// sees for a printer without a driver, no context. The drawing layer's definition replaces it.
__attribute__((weak)) HDC CreatePrinterDC(std::unique_ptr<QPrinter>) {
    return nullptr;
}

} // namespace afxwin
