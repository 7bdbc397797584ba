/*
 * Converts port numbers to names and back by searching one table: "2" becomes "DEF_FIELD2", which
 * goes to the device as 2.
 */
#include "app/model/instructions/CVARDOMBusPort.h"

#include <iterator>

namespace {

struct Port {
    const char* name;
    const char* code;
};

// The port code is the row's position.
constexpr Port kPorts[] = {{"DEF_DAFAULT", "0"}, {"DEF_FIELD1", "1"}, {"DEF_FIELD2", "2"}};

} // namespace

CString CVARDOMBusPort::NameOf(const CString& text) {
    for (const Port& port : kPorts) {
        if (text.CompareNoCase(port.code) == 0)
            return port.name;
    }
    return text;
}

BYTE CVARDOMBusPort::CodeOf(const CString& name) {
    for (std::size_t code = 0; code < std::size(kPorts); ++code) {
        if (name.CompareNoCase(kPorts[code].name) == 0)
            return static_cast<BYTE>(code);
    }
    // An unknown name thus selects the same port as "DEF_DAFAULT".
    return 0;
}
