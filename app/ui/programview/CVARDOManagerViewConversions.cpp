// Conversions between device values and the texts of the program view and its editors.
#include "app/ui/programview/CVARDOManagerView.h"

#include "app/ui/readout/CVARDOInstructionReadout.h"

#include <cstring>

CString CVARDOManagerView::GetOperatorText(char op) {
    return CVARDOInstructionReadout::GetOperatorText(op);
}

CString CVARDOManagerView::FormatHex(unsigned value) {
    return m_conversions.IntToHexString(value);
}

CString CVARDOManagerView::FormatByteAsHex(int value) {
    return FormatHex(static_cast<unsigned>(value) & 0xFFu);
}

BYTE CVARDOManagerView::HexTextToByte(CString text) {
    return static_cast<BYTE>(m_conversions.ConvertHexStringToInt(text) & 0xFF);
}

CString CVARDOManagerView::GetBracketHexText(char c) {
    if (c == '{')
        return "7B";
    if (c == '[')
        return "5B";
    return CString();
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
