// Conversions and checks of texts that windows and model classes share: keys for the display
// texts of older files, numbers in text form, the check of numeric fields while the user types,
// time and date texts, and text utilities. No state: any instance behaves like any other.
#pragma once

#include "afx/COleDateTime.h"
#include "afx/CString.h"
#include "afx/CStringArray.h"
#include "win/WinUser.h"
#include "zukcommon/CDateTime.h"

class CVARDOConversions {
public:
    CVARDOConversions() = default;
    virtual ~CVARDOConversions() = default;

    // Keys of display texts that older files hold.
    CString GetCommandTypeFromStringType(const CString& text);
    CString GetCommandTypeCycleFromStringTypeCycle(const CString& text);
    CString GetCommandTypeMicroCycleFromStringTypeMicroCycle(const CString& text);
    CString GetCommandTypeResolutionFromStringTypeResolution(const CString& text);
    CString GetCommandTypeMultiTimerFromStringTypeMultiTimer(const CString& text);
    // Older configuration files give a command type as a code from 0 to 25.
    CString GetCommandTypeFromOldCommandTypeDescription(int code);

    CString GetResolutionTypeFromString(const CString& text) {
        return GetCommandTypeResolutionFromStringTypeResolution(text);
    }
    CString GetMultiTimerTypeFromString(const CString& text) {
        return GetCommandTypeMultiTimerFromStringTypeMultiTimer(text);
    }

    // Numbers in text form.
    bool IsStringHasIntegerFormat(const char* text);
    bool IsStringHasDoubleFormat(const char* text);
    // Judges only the last character: callers pass space-separated groups ("A1 34 BC").
    bool IsStringHasHexFormat(const CString& text);
    // Unsigned 32-bit arithmetic: digits beyond eight shift the first ones out.
    int ConvertHexStringToInt(const char* text);
    CString ConvertIntToHexString(int value);
    CString ConvertLongToString(long value);
    CString ConvertIntToString(int value);
    CString ConvertDoubleToString(double value);
    bool IsStringTrue(const char* text);
    bool IsStringEqualNoCase(const char* first, const char* second);
    char ConvertBoolToChar(bool value);

    int HexTextToNumber(const CString& text) { return ConvertHexStringToInt(text); }
    int HexStringToInt(const char* text) { return ConvertHexStringToInt(text); }
    CString IntToHexString(unsigned int value) { return ConvertIntToHexString(static_cast<int>(value)); }

    // Numeric fields: `corrected` gets the typed text reduced to what the field takes; each
    // refusal beeps. A maximum of 0 or less sets no upper limit.
    bool IsPositiveIntegerFromMinToMax(const char* typed, int& minimum, int& maximum, CString& corrected);
    char* FilterString(char* text, const char* allowed);
    // False only for a character message whose character is neither backspace nor a digit.
    bool IsNumericKeyMessage(const MSG* message);
    bool IsInputMessage(const MSG* message);

    // Times "HH:MM:SS" and dates "DD.MM.YYYY"; the text is trimmed in place.
    bool GetOleTimeFromString(CString& text, COleDateTime& time);
    bool GetOleDateFromString(CString& text, COleDateTime& date);
    CString ConvertSecondsToTimeString(int seconds);
    CString GetTimeStringFromDateTime(const zuk::CDateTime& time);
    CString GetDateStringFromDateTime(const zuk::CDateTime& date);

    CString GetTimeText(const zuk::CDateTime& time) { return GetTimeStringFromDateTime(time); }
    CString GetDateText(const zuk::CDateTime& date) { return GetDateStringFromDateTime(date); }

    // Text utilities.
    int SplitString(const CString& text, const CString& separator, CStringArray& parts);
    // Bits 0 to 2 for the numbers 1 to 3 in the text.
    int GetBitMaskFromString(const CString& text, const CString& separator, CStringArray& parts);
    CString GetValueFromKeyValueLines(const CString& key, const CString& separator, const CStringArray& lines);
    bool HasEmptyOrDuplicateEntries(const CStringArray& entries);
    CString ConvertStringToXmlName(CString text);
    CString ReplaceUmlauts(CString text);
    void RemoveUmlauts(CString& text);
    CString ConvertStringToUrl(CString text);
    CString ConvertCharToUrlEscape(char character);
    bool IsUrlReservedChar(char character);
    // A copy for the caller to release with delete[]; null after a failure.
    char* ConvertStringToChar(CString& text);

    int GetBitMaskFromList(const CString& text, const CString& separator) {
        CStringArray parts;
        return GetBitMaskFromString(text, separator, parts);
    }
    int GetAddressBits(const CString& text, const CString& separator, CStringArray& parts) {
        return GetBitMaskFromString(text, separator, parts);
    }
    CString GetValueForKey(const CString& key, const CString& separator, const CStringArray& lines) {
        return GetValueFromKeyValueLines(key, separator, lines);
    }
    CString MakeOpcElementName(const CString& text) { return ConvertStringToXmlName(text); }
};
