/*
 * Translates between display texts, keys, numbers, times and dates, and checks what is typed into
 * fields. Command type and cycle texts are handed to the running CVARDOManagerAppCore, whereas
 * resolution and timer mode are looked up in vocabulary rows. The other methods build on a few
 * shared steps: SplitString feeds the time, date, bit mask and key lookups, and ReplaceUmlauts
 * runs before XML names and URLs are made. Nothing is kept between calls; results leave through
 * return values and reference parameters.
 */
#include "app/core/CVARDOConversions.h"

#include "app/core/CVARDOManagerAppCore.h"
#include "app/core/Guard.h"
#include "app/core/NumberText.h"
#include "app/core/Vocabulary.h"
#include "zukcommon/ExtendedDString.h"

#include <cstdlib>
#include <cstring>
#include <iterator>
#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

constexpr const char* kExceptionOfCommandType = "CVARDOConversions::GetCommandTypeFromString";

// The conversions that the application answers: where they log and what they give when the
// text is empty or there is no application.
struct ApplicationConversion {
    const char* operation;
    const char* emptyText;
    const char* exceptionWhere;
    const char* fallback;
    // The pointer to member lets one function serve all three conversions, so another one needs
    // just a further row.
    CString (CVARDOManagerAppCore::*convert)(const CString&);
};

constexpr ApplicationConversion kCommandTypeConversion = {"CVARDOConversions::GetCommandTypeFromStringType",
                                                          "Empty type", kExceptionOfCommandType, "DEF_UNDEFINED",
                                                          &CVARDOManagerAppCore::GetDefinedCommandTypeFromType};
constexpr ApplicationConversion kCycleConversion = {"CVARDOConversions::GetCommandTypeCycleFromStringTypeCycle",
                                                    "Empty cycle type",
                                                    "CVARDOConversions::GetCommandTypeCycleFromStringTypeCycle", "",
                                                    &CVARDOManagerAppCore::GetCycleDefTypeFromStringType};
constexpr ApplicationConversion kMicroCycleConversion = {
    "CVARDOConversions::GetCommandTypeMicroCycleFromStringTypeMicroCycle", "Empty micro cycle type",
    "CVARDOConversions::GetCommandTypeMicroCycleFromStringTypeMicroCycle", "",
    &CVARDOManagerAppCore::GetMicroCycleDefTypeFromStringType};

CString ThroughApplication(const ApplicationConversion& conversion, const CString& text) {
    return vardo::Guarded(conversion.exceptionWhere, CString(conversion.fallback), [&] {
        if (text.IsEmpty()) {
            vardo::LogFailure(CString(conversion.operation) + " - " + conversion.emptyText);
            return CString(conversion.fallback);
        }
        CVARDOManagerAppCore* app = CVARDOManagerAppCore::GetApp();
        if (app == nullptr) {
            vardo::LogFailure(CString(conversion.operation) + " - Failed to get main application");
            return CString(conversion.fallback);
        }
        return (app->*conversion.convert)(text);
    });
}

// Resolution and mode of a multi-function timer: looked up here, not by the application.
CString KeyOfTimerText(std::span<const vardo::VocabularyRow> rows, const CString& text, const char* emptyWhat) {
    // The first row doubles as the answer for empty or unknown text, so the rows must not be empty
    // and their order matters.
    const CString fallback(rows[0].key);
    return vardo::Guarded(kExceptionOfCommandType, fallback, [&] {
        if (text.IsEmpty()) {
            vardo::LogFailure(CString("CVARDOConversions::GetCommandTypeFromStringType - ") + emptyWhat);
            return fallback;
        }
        return vardo::KeyOfText(rows, text, fallback);
    });
}

// The display texts of the codes 0 to 25 of older configuration files.
constexpr UINT kLegacyCommandTypes[] = {
    33027, // 0 Temperaturfühler
    33028, // 1 AD-Wandler
    33029, // 2 Zähler
    33030, // 3 Status
    33031, // 4 M-Bus
    33388, // 5 M-Bus Application
    33032, // 6 ModBus
    33033, // 7 Feld
    33317, // 8 BACnet
    33034, // 9 Rechner
    33035, // 10 Zeitprogramm
    33036, // 11 Relais
    33142, // 12 Leistungsrechner
    33955, // 13 Wärmemengenzähler
    33145, // 14 Statusintegral
    33185, // 15 Spitzenlastoptimierung
    33274, // 16 Multifunktionstimer
    33037, // 17 Systemüberwachung
    33039, // 18 Daten versenden
    33038, // 19 Nachricht Grenzwert
    32787, // 20 Netzwerkvariablen
    33465, // 21 Relais (a second text)
    33575, // 22 SBus
    33576, // 23 PID-Regler
    33577, // 24 EN 62056-21
    33920, // 25 ModBus TCP
};

constexpr const char* kTruthWords[] = {"Y", "YES", "TRUE", "ON"};

struct UmlautSpelling {
    const char* umlaut; // cp1252
    const char* spelling;
};

// Each umlaut must be a single byte, because RemoveUmlauts looks at its first character only.
constexpr UmlautSpelling kUmlauts[] = {
    {"\xDF", "ss"}, {"\xFC", "ue"}, {"\xDC", "Ue"}, {"\xE4", "ae"}, {"\xC4", "Ae"}, {"\xF6", "oe"}, {"\xD6", "Oe"},
};

constexpr const char kUrlReserved[] = "\"<>%\\^[]`+$,@:;/!#?=&";
constexpr char kHexDigits[] = "0123456789ABCDEF";

constexpr UINT kCharMessage = WM_CHAR;
constexpr UINT kKeyDownMessage = WM_KEYDOWN;
constexpr UINT kRightButtonDownMessage = WM_RBUTTONDOWN;
// Backspace: a number field takes it with the digits.
constexpr WPARAM kBackspace = 8;
// Tab and the four arrow keys move, they change nothing.
constexpr WPARAM kMovingKeys[] = {9, 37, 38, 39, 40};

// Beep takes the frequency in hertz and the duration in milliseconds.
constexpr DWORD kBeepFrequency = 3000;
constexpr DWORD kBeepDuration = 500;
constexpr int kXmlNameLength = 127;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Knows capital letters only, which is why ConvertHexStringToInt raises its text first. The
// terminator is excluded because strchr would find it behind the F and report it as digit 16.
int HexDigit(char c) {
    const char* found = c != '\0' ? std::strchr(kHexDigits, c) : nullptr;
    return found != nullptr ? static_cast<int>(found - kHexDigits) : -1;
}

// Decimal digits with '-' anywhere, and at most `dots` dots.
bool HasDecimalForm(const char* text, int dots) {
    if (text == nullptr)
        return false;
    int counted = 0;
    for (const char* c = text; *c != '\0'; ++c) {
        // The allowance is used up by dots alone. With one dot allowed, the second dot of "1.2.3"
        // falls through to the digit test and is refused. Accepted dots are not counted, so "." by
        // itself fails as well.
        if (*c == '.' && dots-- > 0)
            continue;
        if (!IsDigit(*c) && *c != '-')
            return false;
        ++counted;
    }
    return counted > 0;
}

CString JoinTime(int hours, int minutes, int seconds) {
    return vardo::TwoDigitText(hours) + ":" + vardo::TwoDigitText(minutes) + ":" + vardo::TwoDigitText(seconds);
}

// A part that is no number reads as 0.
int ReadDecimal(const CString& text) {
    return std::atoi(text);
}

} // namespace

CString CVARDOConversions::GetCommandTypeFromStringType(const CString& text) {
    return ThroughApplication(kCommandTypeConversion, text);
}

CString CVARDOConversions::GetCommandTypeCycleFromStringTypeCycle(const CString& text) {
    return ThroughApplication(kCycleConversion, text);
}

CString CVARDOConversions::GetCommandTypeMicroCycleFromStringTypeMicroCycle(const CString& text) {
    return ThroughApplication(kMicroCycleConversion, text);
}

CString CVARDOConversions::GetCommandTypeResolutionFromStringTypeResolution(const CString& text) {
    return KeyOfTimerText(vardo::MicroCycleUnits(), text, "Empty resolution type");
}

CString CVARDOConversions::GetCommandTypeMultiTimerFromStringTypeMultiTimer(const CString& text) {
    return KeyOfTimerText(vardo::MultiTimerModes(), text, "Empty multi timer type");
}

CString CVARDOConversions::GetCommandTypeFromOldCommandTypeDescription(int code) {
    const CString fallback("DEF_UNDEFINED");
    return vardo::Guarded(kExceptionOfCommandType, fallback, [&] {
        // The limit follows the table's size, and the position in the table is the code, so new
        // rows may only be added at the end.
        if (code < 0 || code >= static_cast<int>(std::size(kLegacyCommandTypes))) {
            vardo::LogFailure("CVARDOConversions::GetCommandTypeFromOldCommandTypeDescription - Invalid command type");
            return fallback;
        }
        CVARDOManagerAppCore* app = CVARDOManagerAppCore::GetApp();
        if (app == nullptr) {
            vardo::LogFailure(
                "CVARDOConversions::GetCommandTypeFromOldCommandTypeDescription - Failed to get main application");
            return fallback;
        }
        // The code is first turned into its display text and then takes the same lookup as a text
        // from a file: code 3 loads text 33030, and that text is converted to the key. The result
        // therefore depends on the loaded texts matching those the application knows.
        return app->GetDefinedCommandTypeFromType(vardo::LoadText(kLegacyCommandTypes[code]));
    });
}

bool CVARDOConversions::IsStringHasIntegerFormat(const char* text) {
    return HasDecimalForm(text, 0);
}

bool CVARDOConversions::IsStringHasDoubleFormat(const char* text) {
    return HasDecimalForm(text, 1);
}

bool CVARDOConversions::IsStringHasHexFormat(const CString& text) {
    return vardo::Guarded("CVARDOConversions::IsStringHasHexFormat", false, [&] {
        if (text.IsEmpty()) {
            vardo::LogFailure("CVARDOConversions::IsStringHasHexFormat - Empty hex string");
            return false;
        }
        return HexDigit(text[text.GetLength() - 1]) >= 0;
    });
}

int CVARDOConversions::ConvertHexStringToInt(const char* text) {
    CString digits(text != nullptr ? text : "");
    digits.MakeUpper();
    // The text is in capitals by now, so this one comparison covers both "0x" and "0X".
    int position = digits.Left(2) == "0X" ? 2 : 0;
    std::uint32_t value = 0;
    // Stops at the first character that is no hex digit, at the latest at the terminator. "0x1F"
    // starts at position 2 and gives 1 * 16 + 15 = 31; "12 34" gives 18, and a text without digits
    // gives 0.
    for (int digit = HexDigit(digits[position]); digit >= 0; digit = HexDigit(digits[++position]))
        value = value * 16u + static_cast<std::uint32_t>(digit);
    return static_cast<int>(value);
}

CString CVARDOConversions::ConvertIntToHexString(int value) {
    CString text;
    // Negative values appear as their 32-bit pattern, so -1 becomes 0xffffffff, which
    // ConvertHexStringToInt turns back into -1.
    text.Format("0x%x", static_cast<unsigned int>(value));
    return text;
}

CString CVARDOConversions::ConvertLongToString(long value) {
    CString text;
    text.Format("%ld", value);
    return text;
}

CString CVARDOConversions::ConvertIntToString(int value) {
    return vardo::DecimalText(value);
}

CString CVARDOConversions::ConvertDoubleToString(double value) {
    CString text;
    // Has six decimals in every case: 1.5 becomes 1.500000.
    text.Format("%f", value);
    return text;
}

bool CVARDOConversions::IsStringTrue(const char* text) {
    // Case does not matter, but the whole text must match, so " yes" with a blank is not true.
    // Null is not true either, since the comparison refuses it.
    for (const char* word : kTruthWords) {
        if (IsStringEqualNoCase(text, word))
            return true;
    }
    return false;
}

bool CVARDOConversions::IsStringEqualNoCase(const char* first, const char* second) {
    // Null equals nothing, not even another null.
    return first != nullptr && second != nullptr && CString(first).CompareNoCase(second) == 0;
}

char CVARDOConversions::ConvertBoolToChar(bool value) {
    return value ? 'Y' : 'N';
}

// Accepts text made only of digits whose value lies within the limits; both limits are only read,
// although they are passed by reference. For "12a" the corrected text is "12" and the result is
// false, so the caller can put the corrected text back into the field. Empty text counts as 0 and
// passes only if the minimum allows 0.
bool CVARDOConversions::IsPositiveIntegerFromMinToMax(const char* typed, int& minimum, int& maximum,
                                                      CString& corrected) {
    return vardo::Guarded("CVARDOConversions::IsPositiveIntegerFromMinToMax", false, [&] {
        const CString text(typed != nullptr ? typed : "");
        corrected.Empty();
        for (int i = 0; i < text.GetLength(); ++i) {
            if (IsDigit(text[i]))
                corrected += text[i];
        }
        if (corrected.GetLength() != text.GetLength())
            Beep(kBeepFrequency, kBeepDuration);

        const int leadingDigits = text.SpanIncluding("0123456789").GetLength();
        bool accepted = leadingDigits == text.GetLength();
        // Text that holds digits but starts with another character, such as "a12", beeps here a
        // second time.
        if (leadingDigits == 0 && !corrected.IsEmpty()) {
            accepted = false;
            Beep(kBeepFrequency, kBeepDuration);
        }

        // Digits only: saturate instead of overflowing.
        const long long value =
            std::min(std::strtoll(corrected, nullptr, 10), static_cast<long long>(std::numeric_limits<int>::max()) + 1);
        // The value is capped at one above the largest int, so an overlong number still exceeds
        // any maximum that is set. The last digit is then taken back: with a maximum of 255,
        // typing 256 leaves "25".
        if (value < minimum || (maximum > 0 && value > maximum)) {
            corrected = corrected.Left(corrected.GetLength() - 1);
            accepted = false;
            Beep(kBeepFrequency, kBeepDuration);
        }
        return accepted;
    });
}

// Works in place and returns the same pointer. The write position never passes the read position,
// so no character is overwritten before it is read. With "0123456789" allowed, "1a2" becomes "12";
// a null list allows nothing and leaves the text empty.
char* CVARDOConversions::FilterString(char* text, const char* allowed) {
    if (text == nullptr)
        return nullptr;
    char* kept = text;
    for (const char* c = text; *c != '\0'; ++c) {
        if (allowed != nullptr && std::strchr(allowed, *c) != nullptr)
            *kept++ = *c;
    }
    *kept = '\0';
    return text;
}

bool CVARDOConversions::IsNumericKeyMessage(const MSG* message) {
    if (message == nullptr || message->message != kCharMessage)
        return true;
    // In a character message wParam holds the character and not a virtual key, so digits from the
    // main row and from the numeric keypad both match.
    return message->wParam == kBackspace || (message->wParam >= '0' && message->wParam <= '9');
}

bool CVARDOConversions::IsInputMessage(const MSG* message) {
    if (message == nullptr)
        return false;
    if (message->message == kCharMessage || message->message == kRightButtonDownMessage)
        return true;
    if (message->message != kKeyDownMessage)
        return false;
    // These codes are virtual keys and apply to key-down messages only. In a character message 37
    // would be the percent sign, which is why those messages are answered above.
    for (WPARAM key : kMovingKeys) {
        if (message->wParam == key)
            return false;
    }
    return true;
}

bool CVARDOConversions::GetOleTimeFromString(CString& text, COleDateTime& time) {
    return vardo::Guarded("CVARDOConversions::GetOleTimeFromString", false, [&] {
        // Reset before the checks, so every refusal below leaves midnight and not the caller's
        // former time.
        time.SetTime(0, 0, 0);
        text.Trim();
        if (text.GetLength() != 8)
            return false;
        CStringArray parts;
        // The total length alone is not enough: "1:02:003" also has eight characters and three
        // parts, and is refused by the length of its parts. The count also guarantees that the
        // three indexes used below exist.
        if (SplitString(text, ":", parts) != 3)
            return false;
        for (INT_PTR i = 0; i < parts.GetSize(); ++i) {
            if (parts[i].GetLength() != 2)
                return false;
        }
        const int hours = ReadDecimal(parts[0]);
        const int minutes = ReadDecimal(parts[1]);
        const int seconds = ReadDecimal(parts[2]);
        if (hours > 23 || minutes > 59 || seconds > 59)
            return false;
        time.SetTime(hours, minutes, seconds);
        return true;
    });
}

bool CVARDOConversions::GetOleDateFromString(CString& text, COleDateTime& date) {
    return vardo::Guarded("CVARDOConversions::GetOleDateFromString", false, [&] {
        date.SetTime(0, 0, 0);
        text.Trim();
        if (text.GetLength() != 10)
            return false;
        CStringArray parts;
        SplitString(text, ".", parts);
        constexpr struct {
            int length;
            const char* failure;
        } kParts[] = {{2, "Invalid day"}, {2, "Invalid month"}, {4, "Invalid year"}};
        // The parts are checked in the order day, month, year, so the log names the first one that
        // is missing or has the wrong length.
        for (INT_PTR i = 0; i < static_cast<INT_PTR>(std::size(kParts)); ++i) {
            if (i >= parts.GetSize() || parts[i].GetLength() != kParts[i].length) {
                vardo::LogFailure(CString("CVARDOConversions::GetOleDateFromString - ") + kParts[i].failure);
                return false;
            }
        }
        COleDateTime parsed;
        // Used only to find out whether the text is a date at all; the parsed value is dropped.
        if (!parsed.ParseDateTime(text, 0, LANG_USER_DEFAULT)) {
            vardo::LogFailure("CVARDOConversions::GetOleDateFromString - Invalid date: " + text);
            return false;
        }
        // Set from the parts and not from the parsed value, so the user's regional order of day
        // and month cannot swap them.
        date.SetDate(ReadDecimal(parts[2]), ReadDecimal(parts[1]), ReadDecimal(parts[0]));
        return true;
    });
}

CString CVARDOConversions::ConvertSecondsToTimeString(int seconds) {
    // Hours are not wrapped at a day: 3661 seconds give 1, 1 and 1, while 90000 seconds give 25
    // hours.
    return JoinTime(seconds / 3600, (seconds % 3600) / 60, seconds % 60);
}

CString CVARDOConversions::GetTimeStringFromDateTime(const zuk::CDateTime& time) {
    return JoinTime(time.GetHour(), time.GetMinute(), time.GetSecond());
}

CString CVARDOConversions::GetDateStringFromDateTime(const zuk::CDateTime& date) {
    return vardo::TwoDigitText(date.GetDay()) + "." + vardo::TwoDigitText(date.GetMonth()) + "." +
           vardo::DecimalText(date.GetYear());
}

int CVARDOConversions::SplitString(const CString& text, const CString& separator, CStringArray& parts) {
    // A separator of any other length returns 0 and leaves the array as it was, so callers must
    // check the count or the size before they index.
    if (separator.GetLength() != 1)
        return 0;
    zuk::ExtendedDString(text).Split(parts, separator[0]);
    return static_cast<int>(parts.GetSize());
}

int CVARDOConversions::GetBitMaskFromString(const CString& text, const CString& separator, CStringArray& parts) {
    if (SplitString(text, separator, parts) == 0)
        return 0;
    int mask = 0;
    for (INT_PTR i = 0; i < parts.GetSize(); ++i) {
        const int number = ReadDecimal(parts[i]);
        // Other numbers are ignored and repeated ones change nothing. "1,3" split at commas sets
        // bits 0 and 2, which gives 1 + 4 = 5.
        if (number >= 1 && number <= 3)
            mask |= 1 << (number - 1);
    }
    return mask;
}

CString CVARDOConversions::GetValueFromKeyValueLines(const CString& key, const CString& separator,
                                                     const CStringArray& lines) {
    for (INT_PTR line = 0; line < lines.GetSize(); ++line) {
        CStringArray parts;
        // A line without the separator ends the whole search with an empty result; the lines after
        // it are not read.
        if (SplitString(lines[line], separator, parts) < 2)
            return CString();
        // Every part except the last is compared with the key, so one line may hold several pairs.
        for (INT_PTR i = 0; i + 1 < parts.GetSize(); ++i) {
            if (parts[i].CompareNoCase(key) == 0)
                return parts[i + 1].Left(parts[i + 1].GetLength() - 1);
        }
    }
    return CString();
}

bool CVARDOConversions::HasEmptyOrDuplicateEntries(const CStringArray& entries) {
    for (INT_PTR i = 0; i < entries.GetSize(); ++i) {
        if (entries[i].IsEmpty())
            return true;
        // The inner loop also meets the entry itself, so a unique entry counts 1 and a duplicate
        // at least 2. Case is ignored, so "ab" and "AB" are duplicates. An empty list has neither
        // fault and gives false.
        int equal = 0;
        for (INT_PTR j = 0; j < entries.GetSize(); ++j)
            equal += entries[j].CompareNoCase(entries[i]) == 0 ? 1 : 0;
        if (equal >= 2)
            return true;
    }
    return false;
}

CString CVARDOConversions::ConvertStringToXmlName(CString text) {
    // Umlauts are spelled out first, since the loop below ends the name at the first character
    // outside the codes 32 to 127. "Zähler/1" thus becomes "Zaehler_1" and is not cut after the Z.
    // The length is limited afterwards because the spelling makes the text longer.
    CString name = ReplaceUmlauts(text);
    name.Replace('/', '_');
    name = name.Left(kXmlNameLength);
    for (int i = 0; i < name.GetLength(); ++i) {
        const auto code = static_cast<unsigned char>(name[i]);
        if (code < 32 || code >= 128)
            return name.Left(i);
    }
    return name;
}

CString CVARDOConversions::ReplaceUmlauts(CString text) {
    for (const UmlautSpelling& umlaut : kUmlauts)
        text.Replace(umlaut.umlaut, umlaut.spelling);
    return text;
}

void CVARDOConversions::RemoveUmlauts(CString& text) {
    // Drops the characters without a substitute, so "Zähler" becomes "Zhler".
    for (const UmlautSpelling& umlaut : kUmlauts)
        text.Remove(umlaut.umlaut[0]);
}

CString CVARDOConversions::ConvertStringToUrl(CString text) {
    const CString spelled = ReplaceUmlauts(text);
    CString url;
    // Escapes go into a separate text, so their percent signs are not escaped again: "Zähler 1"
    // becomes "Zaehler%201".
    for (int i = 0; i < spelled.GetLength(); ++i)
        url += IsUrlReservedChar(spelled[i]) ? ConvertCharToUrlEscape(spelled[i]) : CString(spelled[i]);
    return url;
}

CString CVARDOConversions::ConvertCharToUrlEscape(char character) {
    // Unsigned, because a negative char would give an index outside the digits. A slash, 0x2F,
    // splits into 2 and 15 and gives "%2F".
    const auto code = static_cast<unsigned char>(character);
    return CString('%') + kHexDigits[code >> 4] + kHexDigits[code & 0x0F];
}

bool CVARDOConversions::IsUrlReservedChar(char character) {
    const auto code = static_cast<unsigned char>(character);
    // The two ranges cover control characters, the blank, the braces and all bytes above ASCII, so
    // the list holds only what lies between. Testing them first also keeps the terminator away
    // from strchr, which would find it.
    return code <= 32 || code >= 123 || std::strchr(kUrlReserved, character) != nullptr;
}

char* CVARDOConversions::ConvertStringToChar(CString& text) {
    return vardo::Guarded("CVARDOConversions::ConvertStringToChar", static_cast<char*>(nullptr), [&] {
        // One more byte than the length, so that the copy below includes the terminator.
        char* copy = new char[static_cast<std::size_t>(text.GetLength()) + 1];
        std::memcpy(copy, text.GetString(), static_cast<std::size_t>(text.GetLength()) + 1);
        return copy;
    });
}
