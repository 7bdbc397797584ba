// Conversions between device values and the texts of the program view and its editors.
#include "app/ui/programview/CVARDOManagerView.h"

#include "app/ui/readout/CVARDOInstructionReadout.h"
#include "app/ui/readout/CVARDOMBusReaders.h"
#include "app/ui/readout/CVARDOReadoutStep.h"

#include <cstring>

CString CVARDOManagerView::GetOperatorText(char op) {
    return CVARDOInstructionReadout::GetOperatorText(op);
}

CString CVARDOManagerView::FormatHex(unsigned value) {
    return CVARDOReadoutStep::FormatIntAsHex(value);
}

CString CVARDOManagerView::FormatByteAsHex(int value) {
    return CVARDOReadoutStep::FormatByteAsHex(value);
}

BYTE CVARDOManagerView::HexTextToByte(CString text) {
    return static_cast<BYTE>(m_conversions.ConvertHexStringToInt(text) & 0xFF);
}

CString CVARDOManagerView::GetBracketHexText(char c) {
    return CVARDOMBusReaders::GetBracketHexText(c);
}

char* CVARDOManagerView::StripToCharSet(char* text, const char* set) {
    if (text == nullptr || set == nullptr)
        return text;
    char* kept = text;
    for (const char* next = text; *next != '\0'; ++next) {
        if (std::strchr(set, *next) != nullptr)
            *kept++ = *next;
    }
    *kept = '\0';
    return text;
}
