// A second printer with the settings of a configured one, so that each printer device context
// owns its printer while the dialog keeps the user's choice for the next time.
#pragma once

#include <memory>

class QPrinter;

namespace afxwin {

std::unique_ptr<QPrinter> CopyOfPrinter(const QPrinter& printer);

} // namespace afxwin
