// Where a chosen printer becomes a device context. The print dialog hands over a printer
// configured as the user chose (device, paper, copies, page range); the drawing layer makes the
// context that StartDoc, StartPage and the drawing calls work on.
#pragma once

#include "afxwin/window/WinHandles.h"

#include <memory>

class QPrinter;

namespace afxwin {

// A printer device context over `printer`, which it takes over and frees with the context. The
// context belongs to the caller, as a printer DC from the print dialog does. Null when no
// context can be made for the printer.
HDC CreatePrinterDC(std::unique_ptr<QPrinter> printer);

} // namespace afxwin
