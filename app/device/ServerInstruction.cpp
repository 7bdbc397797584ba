#include "app/device/ServerInstruction.h"

namespace vardo::readout {

CString ThreeDecimals(double value) {
    CString text;
    text.Format("%.3f", value);
    return text;
}

} // namespace vardo::readout
