// Conversions between device values and the texts of the program view and its editors, and the
// vocabularies that turn the server's codes into the names the model and the dialogs use. The
// vocabularies' tables belong to the instruction classes that read the names back.
#include "app/ui/programview/CVARDOManagerView.h"

#include "app/model/instructions/CVARDOBaseInstruction.h"
#include "app/model/instructions/CVARDOMessageOnCondInstruction.h"
#include "app/model/instructions/CVARDOModBusInstruction.h"
#include "app/model/instructions/CVARDOMultiTimerInstruction.h"
#include "app/ui/readout/CVARDOInstructionReadout.h"
#include "app/ui/readout/CVARDOMBusReaders.h"
#include "app/ui/readout/CVARDOReadoutStep.h"

#include <cstring>

// Turns device values into text, and hex text back into bytes, for the program view. Most methods
// hold no table of their own: they pass the value on to the instruction or readout class that owns
// the wording, so a changed name has to be changed there. Only the two hex parsers and the
// character filter work on the value here, the parsers through the shared m_conversions member.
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
    // Only the low byte survives: a converted value of 0x1A3 becomes 0xA3, without an error.
    return static_cast<BYTE>(m_conversions.ConvertHexStringToInt(text) & 0xFF);
}

CString CVARDOManagerView::GetBracketHexText(char c) {
    return CVARDOMBusReaders::GetBracketHexText(c);
}

char* CVARDOManagerView::StripToCharSet(char* text, const char* set) {
    // With either pointer null the text goes back untouched, so a missing set keeps all
    // characters, while an empty set removes them all.
    if (text == nullptr || set == nullptr)
        return text;
    // The filter works in place. The write position never runs ahead of the read position, so no
    // character is overwritten before it has been read: "a1b2" with the set "12" becomes "12". The
    // buffer must be writable, and the result is never longer than the input.
    char* kept = text;
    for (const char* next = text; *next != '\0'; ++next) {
        if (std::strchr(set, *next) != nullptr)
            *kept++ = *next;
    }
    *kept = '\0';
    return text;
}

CString CVARDOManagerView::GetLineTypeDefName(int lineType) {
    return CVARDOBaseInstruction::GetProtocolOfLineType(lineType);
}

CString CVARDOManagerView::GetSeverityText(int severity) {
    return CVARDOMessageOnCondInstruction::GetSeverityText(severity);
}

CString CVARDOManagerView::GetTimerModeName(int mode) {
    return CVARDOMultiTimerInstruction::GetTypeName(mode);
}

CString CVARDOManagerView::GetModBusFunctionText(int function) {
    return CVARDOModBusInstruction::GetFunctionText(function);
}

CString CVARDOManagerView::GetModBusTransportLayerName(BYTE layer) {
    // Where char is signed, a byte above 127 arrives as a negative number, for example 0x80 as
    // -128.
    return CVARDOModBusInstruction::GetTransportLayerText(static_cast<char>(layer));
}

CString CVARDOManagerView::GetParityText(BYTE parity) {
    return CVARDOModBusInstruction::GetParityText(static_cast<char>(parity));
}

BYTE CVARDOManagerView::HexStringToByte(const CString& text) {
    return static_cast<BYTE>(m_conversions.ConvertHexStringToInt(text) & 0xFF);
}

CString CVARDOManagerView::GetModBusValueTypeName(int valueType) {
    return CVARDOInstruction::GetValueTypeName(valueType);
}
