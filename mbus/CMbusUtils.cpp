/*
 * Turns M-Bus byte fields into numbers, texts and OLE dates, and converts some of them back.
 * Binary and date fields are gathered by significance into unsigned integers, which the decoders
 * reinterpret, sign-extend or mask; BCD and text are walked byte by byte. The decoders with an ok
 * pointer clear it first and set it only on success, so every early return reports failure; the
 * 48-bit date takes its flag from the 32-bit one it builds on. Results depend on the arguments
 * alone, and the only storage shared between calls is BCDtoString's text buffer.
 */
#include "mbus/CMbusUtils.h"

#include "zukcommon/Log.h"
#include "zukcommon/CDateTime.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

using zuk::CMonitor;
using zuk::LogFormat;
using zuk::LogLine;

namespace {

// The width of the accumulator in AssembleUnsigned: a ninth byte would need a shift by 64, which
// is undefined.
constexpr int kMaxIntegerBytes = 8;
// Also the size of the table of powers in BCDtoDouble: a larger limit needs further entries there,
// or the upper digits would be multiplied by zero.
constexpr int kMaxBcdBytes = 6;
constexpr int kMaxBcdStringBytes = 32;
constexpr int kMaxAsciiBytes = 31;
constexpr double kSecondsPerDay = 86400.0;

void SetOk(bool* ok, bool value) {
    if (ok != nullptr)
        *ok = value;
}

// Byte i of the field in order of significance: the field itself when LSB first, reversed otherwise.
unsigned char ByteBySignificance(const unsigned char* p, int length, int i, bool lsbFirst) {
    return lsbFirst ? p[i] : p[length - 1 - i];
}

// The bytes 34 12 give 0x1234 when LSB first and 0x3412 otherwise. Each byte is widened to 64 bits
// before the shift, because an int could not hold the upper bytes. Callers must keep length at 8
// or below.
std::uint64_t AssembleUnsigned(const unsigned char* p, int length, bool lsbFirst) {
    std::uint64_t value = 0;
    for (int i = 0; i < length; ++i)
        value |= static_cast<std::uint64_t>(ByteBySignificance(p, length, i, lsbFirst)) << (8 * i);
    return value;
}

// OLE DATE of a calendar date and time; false when the calendar rejects it.
bool ToOleDate(int year, int month, int day, int hour, int minute, int second, double& date) {
    zuk::CDateTime time;
    if (time.SetDateTime(year, month, day, hour, minute, second) != zuk::CDateTime::valid)
        return false;
    date = time.GetDATE();
    return true;
}

// The 'all ones' value of a compound time field stands for "not given" and reads as 0.
int ZeroIfAllOnes(int value, int allOnes) {
    return value == allOnes ? 0 : value;
}

// "... invalid digit at digit pos <position>: '<nibble in hex>'", written by hand: meters with
// such digits send them in every telegram.
void LogInvalidBcdDigit(int position, int nibble) {
    static constexpr char kText[] = "CMbusUtils::BCDtoDouble - invalid digit at digit pos ";
    // The 16 spare characters cover a position of at most two digits, the five characters of the
    // quoted nibble and the terminator.
    char line[sizeof kText + 16];
    std::memcpy(line, kText, sizeof kText - 1);
    char* p = line + sizeof kText - 1;
    p = std::to_chars(p, line + sizeof line, position).ptr;
    *p++ = ':';
    *p++ = ' ';
    *p++ = '\'';
    *p++ = "0123456789ABCDEF"[nibble & 0x0F];
    *p++ = '\'';
    *p = '\0';
    LogLine(CMonitor::Error, line);
}

} // namespace

double CMbusUtils::myPower(int n) const {
    if (n <= 0)
        return n == 0 ? 1.0 : 1.0 / myPower(-n);
    // Every power up to 10^18 is exact in a signed 64-bit integer and in a double.
    static constexpr std::array<double, 19> kExactPowers = [] {
        std::array<double, 19> powers{};
        std::int64_t power = 1;
        for (double& entry : powers) {
            entry = static_cast<double>(power);
            // The last entry is not multiplied again: 10^19 does not fit the signed integer, and
            // such an overflow would stop the compile-time evaluation.
            power = power < 1000000000000000000LL ? power * 10 : power;
        }
        return powers;
    }();
    if (n >= static_cast<int>(kExactPowers.size()))
        return std::pow(10.0, n);
    return kExactPowers[static_cast<std::size_t>(n)];
}

// The bytes 00 00 80 3F, LSB first, assemble to 0x3F800000 and read as 1.0. Every bit pattern of
// the right length counts as converted, so ok can be true for a NaN or an infinity.
double CMbusUtils::FloattoDouble(const unsigned char* p, int length, bool lsbFirst, bool* ok) const {
    SetOk(ok, false);
    if (length != 4) {
        LogLine(CMonitor::Notice, "CMbusUtils::FloattoDouble - can't convert float's greater than 32 bit");
        return 0;
    }
    const auto bits = static_cast<std::uint32_t>(AssembleUnsigned(p, length, lsbFirst));
    float value;
    // Copies the bit pattern; a cast would convert the integer's numeric value instead.
    std::memcpy(&value, &bits, sizeof value);
    SetOk(ok, true);
    return value;
}

double CMbusUtils::DoubletoDouble(const unsigned char* p, int length, bool lsbFirst, bool* ok) const {
    SetOk(ok, false);
    if (length != 8) {
        LogLine(CMonitor::Notice, "CMbusUtils::DoubletoDouble - can't convert doubles other than 64 bit");
        return 0;
    }
    const std::uint64_t bits = AssembleUnsigned(p, length, lsbFirst);
    double value;
    std::memcpy(&value, &bits, sizeof value);
    SetOk(ok, true);
    return value;
}

// Values above 2^53 are rounded to the nearest double. CUDFilter also passes the long binary
// numbers of 16 bytes and more here; they come back with ok false, and the filter still steps over
// their bytes.
double CMbusUtils::UIntegertoDouble(const unsigned char* p, int length, bool lsbFirst, bool* ok) const {
    SetOk(ok, false);
    if (length > kMaxIntegerBytes) {
        LogLine(CMonitor::Notice, "CMbusUtils::IntegertoDouble - can't convert integer greater than 64 bit");
        return 0;
    }
    SetOk(ok, length >= 1);
    return length >= 1 ? static_cast<double>(AssembleUnsigned(p, length, lsbFirst)) : 0.0;
}

double CMbusUtils::IntegertoDouble(const unsigned char* p, int length, bool lsbFirst, bool* ok) const {
    SetOk(ok, false);
    if (length > kMaxIntegerBytes) {
        LogLine(CMonitor::Notice, "CMbusUtils::IntegertoDouble - can't convert integer greater than 64 bit");
        return 0;
    }
    if (length < 1)
        return 0;
    std::uint64_t value = AssembleUnsigned(p, length, lsbFirst);
    const bool negative = (ByteBySignificance(p, length, length - 1, lsbFirst) & 0x80) != 0;
    // Fills the bits above a short negative field with ones: FE FF, LSB first, is 0xFFFE and
    // becomes -2. Eight bytes are left out because they already fill the integer and the shift
    // would be by 64.
    if (negative && length < kMaxIntegerBytes)
        value |= ~std::uint64_t{0} << (8 * length);
    SetOk(ok, true);
    return static_cast<double>(static_cast<std::int64_t>(value));
}

// Each byte is a pair of digits weighted by a power of 100: 56 34 12, LSB first, is 56 + 3400 +
// 120000 = 123456. With F2 as the last byte the F is the sign and the result is -23456. A bad
// nibble gives 0 and an excessive length -1, both with ok false.
double CMbusUtils::BCDtoDouble(const unsigned char* p, int length, bool lsbFirst, bool* ok) const {
    SetOk(ok, false);
    if (length > kMaxBcdBytes) {
        LogLine(CMonitor::Notice, "CMbusUtils::BCDtoDouble - can't convert BCD greater than 12 digits");
        return -1;
    }
    if (length < 1)
        return 0;
    // At most 12 digits: the sum is exact in a 64-bit integer, and so is its conversion.
    static constexpr std::int64_t kPowersOf100[kMaxBcdBytes] = {1, 100, 10000, 1000000, 100000000, 10000000000LL};
    const int last = length - 1;
    // A high nibble F in the last byte in memory is the sign and no digit.
    const bool negative = (p[last] >> 4) == 0x0F;
    std::int64_t result = 0;
    for (int i = 0; i < length; ++i) {
        const int high = i == last && negative ? 0 : p[i] >> 4;
        const int low = p[i] & 0x0F;
        if (high > 9) {
            // Positions count from 1 at the high nibble of the last byte in memory, so in a
            // four-byte field the low nibble of the first byte is position 8.
            LogInvalidBcdDigit((length - i) * 2 - 1, high);
            return 0;
        }
        if (low > 9) {
            LogInvalidBcdDigit((length - i) * 2, low);
            return 0;
        }
        result += (high * 10 + low) * kPowersOf100[lsbFirst ? i : last - i];
    }
    SetOk(ok, true);
    const double value = static_cast<double>(result);
    return negative ? -value : value;
}

// With lsbFirst the text arrives last character first and is turned round before parsing. A length
// outside 1 to 31 returns -1, a text without a leading number 0, both with ok false.
double CMbusUtils::ASCIIoDouble(const unsigned char* p, int length, bool lsbFirst, bool* ok) const {
    SetOk(ok, false);
    if (length > kMaxAsciiBytes || length < 1) {
        LogLine(CMonitor::Notice, "CMbusUtils::ASCIIoDouble - can't convert ASCII data longer than 31 bytes");
        return -1;
    }
    // Filled with zeros and one byte longer than the longest field, so the text is always
    // terminated. A zero byte inside the field ends the text early.
    char text[kMaxAsciiBytes + 1] = {};
    for (int i = 0; i < length; ++i)
        text[i] = static_cast<char>(lsbFirst ? p[length - 1 - i] : p[i]);
    const char first = text[0];
    // This test only logs; the parse below decides about the result.
    if (!(first >= '0' && first <= '9') && first != '.' && first != ',' && first != '+' && first != '-')
        LogLine(CMonitor::Warning, (std::string("CMbusUtils::ASCIIoDouble - unknown string: '") + text + "'").c_str());

    // The leading decimal number, independent of the locale; blanks and a '+' before it are allowed.
    const char* begin = text;
    const char* end = text + std::strlen(text);
    while (begin < end && (*begin == ' ' || *begin == '\t'))
        ++begin;
    // std::from_chars takes a leading minus sign but refuses a plus.
    if (begin < end && *begin == '+')
        ++begin;
    double value = 0;
    const auto [stop, error] = std::from_chars(begin, end, value);
    if (error != std::errc{} || stop == begin)
        return 0;
    // Only a text that is a number as a whole is a reading; "09LA076755" is an identifier.
    const char* rest = stop;
    while (rest < end && (*rest == ' ' || *rest == '\t'))
        ++rest;
    // "12,5" stops at the comma: 12 is returned, but ok stays false because ",5" is left over.
    // Trailing blanks do no harm.
    SetOk(ok, rest == end);
    return value;
}

const char* CMbusUtils::BCDtoString(const unsigned char* p, int length) const {
    static char s_buffer[2 * kMaxBcdStringBytes + 1];
    // Clearing the whole buffer on each call terminates the text wherever the loop stops, and
    // removes the digits of the previous call.
    std::memset(s_buffer, 0, sizeof s_buffer);
    if (length > kMaxBcdStringBytes) {
        LogLine(CMonitor::Notice, "CMbusUtils::BCDtoString - can't convert BCD greater than 64 digits");
        return s_buffer;
    }
    int out = 0;
    // The bytes 78 56 34 12 read "12345678". A nibble above 9 returns the digits gathered so far,
    // not an empty text.
    for (int i = length - 1; i >= 0; --i) {
        for (const int digit : {p[i] >> 4, p[i] & 0x0F}) {
            if (digit > 9)
                return s_buffer;
            s_buffer[out++] = static_cast<char>('0' + digit);
        }
    }
    return s_buffer;
}

// With lsbFirst the field holds the last character first, so the bytes 'h', 'W' become "Wh".
bool CMbusUtils::UCtoPlainText(CString& out, const unsigned char* p, unsigned char length, bool lsbFirst) const {
    std::string text(length, '\0');
    for (int i = 0; i < length; ++i)
        text[i] = static_cast<char>(lsbFirst ? p[length - 1 - i] : p[i]);
    out = CString(text.data(), length);
    return true;
}

bool CMbusUtils::LONGtoBCD(long value, unsigned char* out, int length, bool lsbFirst) const {
    constexpr int kMaxBytes = 4;
    constexpr long kMaxValue = 99999999;
    if (length > kMaxBytes || value > kMaxValue || value < 0) {
        // FF holds no decimal digit, so a refused value cannot be read back as a number. The fill
        // covers length bytes even when length is above 4, so the buffer must be that large.
        if (out != nullptr && length > 0)
            std::memset(out, 0xFF, static_cast<std::size_t>(length));
        return false;
    }
    char digits[16];
    // Pads with leading zeros to two digits per byte: 1234 in four bytes is "00001234", stored as
    // 34 12 00 00 when LSB first.
    std::snprintf(digits, sizeof digits, "%0*ld", 2 * length, value);
    for (int k = 0; k < length; ++k) {
        const auto pair = static_cast<unsigned char>(((digits[2 * k] - '0') << 4) | (digits[2 * k + 1] - '0'));
        out[lsbFirst ? length - 1 - k : k] = pair;
    }
    return true;
}

bool CMbusUtils::LONGtoBINARY(unsigned char* out, long value, bool lsbFirst) const {
    if (out == nullptr) {
        LogLine(CMonitor::Error, "CMbusUtils::LONGtoBINARY - invalid destination memory");
        return false;
    }
    // Going through an unsigned 32-bit value makes the shifts well defined for negative numbers:
    // -2 is written as FE FF FF FF, LSB first. Where long is wider, the upper bits are dropped.
    const auto bits = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        out[lsbFirst ? i : 3 - i] = static_cast<unsigned char>(bits >> (8 * i));
    return true;
}

char* CMbusUtils::IEC870toASCII(char* out, const unsigned char* p, int length, bool lsbFirst) const {
    if (length != 2) {
        LogLine(CMonitor::Notice, "CMbusUtils::IEC870toASCII - wrong size of source");
        return nullptr;
    }
    // Each letter is its distance from 0x40, five bits wide, the first letter uppermost. The code
    // 0x0443 splits into 1, 2 and 3, which gives "ABC".
    const auto code = static_cast<unsigned>(AssembleUnsigned(p, length, lsbFirst));
    out[0] = static_cast<char>(((code >> 10) & 0x1F) + 0x40);
    out[1] = static_cast<char>(((code >> 5) & 0x1F) + 0x40);
    out[2] = static_cast<char>((code & 0x1F) + 0x40);
    out[3] = '\0';
    return out;
}

bool CMbusUtils::ASCIItoIEC870(unsigned char* out, const char* text, int length) const {
    // Set before the checks, so that each refusal leaves FF FF in the field rather than half a
    // code.
    out[0] = 0xFF;
    out[1] = 0xFF;
    if (length != 3 || text == nullptr) {
        LogLine(CMonitor::Notice,
                "CMbusUtils::ASCIItoIEC870 - more or less than 3 chars are not allowed - masking out");
        return false;
    }
    unsigned code = 0;
    for (int i = 0; i < 3; ++i) {
        char letter = text[i];
        if (letter >= 'a' && letter <= 'z')
            letter = static_cast<char>(letter - 'a' + 'A');
        if (letter < 'A' || letter > 'Z') {
            LogLine(CMonitor::Notice, "CMbusUtils::ASCIItoIEC870 - non alphanumeric charakter supplied");
            return false;
        }
        code = code * 32 + static_cast<unsigned>(letter - 0x40);
    }
    // The low byte always comes first, so IEC870toASCII reads this result back only with lsbFirst
    // true.
    out[0] = static_cast<unsigned char>(code & 0xFF);
    out[1] = static_cast<unsigned char>(code >> 8);
    return true;
}

double CMbusUtils::CompondCP16toDATE(const unsigned char* p, bool lsbFirst, bool* ok) const {
    SetOk(ok, false);
    const auto v = static_cast<unsigned>(AssembleUnsigned(p, 2, lsbFirst));
    // All zeros and all ones mean that no date is given, so they fail without a log entry.
    if (v == 0 || v == 0xFFFF)
        return 0;
    const int day = static_cast<int>(v & 0x1F);
    const int month = static_cast<int>((v >> 8) & 0x0F);
    // The seven-bit year is split: its low three bits are bits 5 to 7, its high four are bits 12
    // to 15. Shifting the low part up by 4 joins the two. For 0x332F this gives 0x3200 >> 9 = 25,
    // with month 3 and day 15: 15 March 2025.
    const int year = 2000 + static_cast<int>((((v & 0xE0) << 4) | (v & 0xF000)) >> 9);
    double date = 0;
    if (!ToOleDate(year, month, day, 0, 0, 0, date)) {
        LogFormat(CMonitor::Notice, "CMbusUtils::CompondCP16toDATE - invalid date: %d.%d.%d", year, month, day);
        return 0;
    }
    SetOk(ok, true);
    return date;
}

double CMbusUtils::CompondCP24toDATE(const unsigned char* p, bool lsbFirst, bool* ok) const {
    SetOk(ok, false);
    const int seconds = ZeroIfAllOnes(ByteBySignificance(p, 3, 0, lsbFirst) & 0x3F, 63);
    const int minutes = ZeroIfAllOnes(ByteBySignificance(p, 3, 1, lsbFirst) & 0x3F, 63);
    const int hours = ZeroIfAllOnes(ByteBySignificance(p, 3, 2, lsbFirst) & 0x1F, 31);
    double date = 0;
    // The date is only a carrier that lets the calendar check the time; the return below strips
    // it, so 06:00 comes back as 0.25.
    if (!ToOleDate(1900, 1, 1, hours, minutes, seconds, date)) {
        LogFormat(CMonitor::Notice, "CMbusUtils::CompondCP24toDATE - invalid time of day: %d:%d:%d", hours, minutes,
                  seconds);
        return 0;
    }
    SetOk(ok, true);
    return date - std::floor(date);
}

double CMbusUtils::CompondCP32toDATE(const unsigned char* p, bool lsbFirst, bool* ok) const {
    SetOk(ok, false);
    const auto v = static_cast<std::uint32_t>(AssembleUnsigned(p, 4, lsbFirst));
    // Bit 7 is the standard's "time invalid" flag: such a field carries no time.
    constexpr std::uint32_t kInvalidFlag = 0x80;
    if (v == 0 || v == 0xFFFFFFFFu || (v & kInvalidFlag) != 0) {
        LogLine(CMonitor::Info, "CMbusUtils::CompondCP32toDATE - no time");
        return 0;
    }
    const int minute = ZeroIfAllOnes(static_cast<int>(v & 0x3F), 63);
    const int hour = ZeroIfAllOnes(static_cast<int>((v >> 8) & 0x1F), 31);
    const int day = static_cast<int>((v >> 16) & 0x1F);
    const int month = static_cast<int>((v >> 24) & 0x0F);
    // The year is split as in the 16-bit date, here over bits 21 to 23 and 28 to 31. 0x332F0E1E
    // reads as 15 March 2025, 14:30.
    const int year = 2000 + static_cast<int>((((v >> 28) & 0x0F) << 3) | ((v >> 21) & 7));
    double date = 0;
    if (!ToOleDate(year, month, day, hour, minute, 0, date)) {
        LogFormat(CMonitor::Notice, "CMbusUtils::CompondCP32toDATE - invalid time: %d.%d.%d %d:%d:%d", year - 2000,
                  month, day, hour, minute, 0);
        return 0;
    }
    constexpr std::uint32_t kSummerTimeFlag = 0x8000;
    // The hour is added to the finished date rather than to the hour field, so 23:30 rolls over
    // into the next day.
    if ((v & kSummerTimeFlag) != 0)
        date += 1.0 / 24.0;
    SetOk(ok, true);
    return date;
}

double CMbusUtils::CompondCP48toDATE(const unsigned char* p, bool lsbFirst, bool* ok) const {
    bool dateOk = false;
    // Bytes 1 to 4 have the layout of the 32-bit type, and lsbFirst applies to them alone; the
    // seconds are taken from byte 0 and the hour shift from byte 5 in either order. Without a
    // valid date there is nothing to add them to.
    double date = CompondCP32toDATE(p + 1, lsbFirst, &dateOk);
    SetOk(ok, dateOk);
    if (!dateOk)
        return 0;
    date += ZeroIfAllOnes(p[0] & 0x3F, 63) / kSecondsPerDay;
    // Bit 6 of the seconds byte enables a shift of up to three hours, held in the top two bits of
    // byte 5. Bit 6 of byte 1 set moves the time forward, clear moves it back: 0x80 in byte 5 with
    // that bit clear takes off two hours.
    if ((p[0] & 0x40) != 0) {
        const int hours = (p[5] >> 6) & 3;
        const int sign = (p[1] & 0x40) != 0 ? 1 : -1;
        if (hours > 0)
            date += hours / 24.0 * sign;
    }
    return date;
}

// The reverse of CompondCP32toDATE: 15 March 2025, 14:30 becomes 1E 0E 2F 33, LSB first. The day
// byte keeps only the low three bits of the year, the cast cutting off the rest, which goes into
// the month byte. An invalid date leaves out and seconds untouched.
bool CMbusUtils::DATEtoCompondCP32(double date, unsigned char* out, int& seconds, bool lsbFirst) const {
    const zuk::CDateTime time(date);
    if (time.GetStatus() != zuk::CDateTime::valid)
        return false;
    int y = time.GetYear();
    if (y >= 2000)
        y -= 2000;
    else if (y >= 100)
        y -= 100;
    // The minute byte's bit 7 is the "time invalid" flag and stays clear: this is a real time.
    const unsigned char bytes[4] = {
        static_cast<unsigned char>(time.GetMinute()),
        static_cast<unsigned char>(time.GetHour()),
        static_cast<unsigned char>(time.GetDay() | (y << 5)),
        static_cast<unsigned char>(time.GetMonth() | ((y >> 3) << 4)),
    };
    for (int i = 0; i < 4; ++i)
        out[lsbFirst ? i : 3 - i] = bytes[i];
    // The 32-bit type ends at the minute, so the seconds are handed back separately.
    seconds = time.GetSecond();
    return true;
}
