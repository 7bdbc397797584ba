// One line of an M-Bus CSV template: the meter's fields separated by ';', without quoting. The
// writer puts eleven fields (name, addressing mode, address, manufacturer, cycle, page, port,
// baud, version, medium, value) as the generator's list shows them; the reader takes that layout
// when the seventh field is a port's display text and otherwise the older ten fields without
// the port, so that templates kept from before stay readable. No window is involved.
#pragma once

#include "afx/CString.h"
#include "win/WinTypes.h"

#include <span>

class CVARDOMbusInstruction;

class CVARDOMBusTemplateLine {
public:
    // The fields of a written line, in their order.
    enum Field { kName, kMode, kAddress, kManufacturer, kCycle, kPage, kPort, kBaud, kVersion, kMedium, kValue,
                 kFieldCount };

    // The line's fields into `instruction`, a fresh one; FALSE for an empty line.
    static BOOL Parse(const CString& line, CVARDOMbusInstruction& instruction);
    // The eleven fields of `instruction`, each followed by ';', without the line end. FALSE when a
    // field holds ';', CR or LF, which would split the line; `refusedField` then names the first.
    static BOOL Format(CVARDOMbusInstruction& instruction, CString& line, int* refusedField = nullptr);

    // The ports' display texts, in sorted order, and their keys at the same positions.
    static std::span<const char* const> PortTexts();
    static std::span<const char* const> PortKeys();
    // The port's display text ("Default", "Field 1", "Field 2") and back, case ignored; an
    // unknown key gives an empty text, an unknown text an empty key.
    static CString PortText(const CString& key);
    static CString PortKey(const CString& text);
    // The addressing mode as the list shows it: "Primär" or "Sekundär".
    static CString ModeText(const CVARDOMbusInstruction& instruction);
};
