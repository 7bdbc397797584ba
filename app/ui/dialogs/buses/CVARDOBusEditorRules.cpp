#include "app/ui/dialogs/buses/CVARDOBusEditorRules.h"

#include "app/ui/Resource.h"

#include <cctype>

namespace {

// The flags of the read-out modes, in the order of their radio buttons.
constexpr BYTE kCLBusModeFlags[] = {0x12, 0x16, 0x01, 0x80, 0x84};
constexpr int kNeuronIdGroups = 6;
constexpr unsigned long kHighestRatio = 65535;

bool IsHexPair(const CString& text, int at) {
    return at + 1 < text.GetLength() && std::isxdigit(static_cast<unsigned char>(text[at])) != 0 &&
           std::isxdigit(static_cast<unsigned char>(text[at + 1])) != 0;
}

} // namespace

int CVARDOBusEditorRules::CLBusModeFromFlags(BYTE flags) {
    const bool filtered = (flags & 0x04) != 0;
    if ((flags & 0x02) != 0)
        return filtered ? 1 : 0;
    if ((flags & 0x01) != 0)
        return 2;
    if ((flags & 0x80) != 0)
        return filtered ? 4 : 3;
    return -1;
}

BYTE CVARDOBusEditorRules::CLBusFlagsFromMode(int mode) {
    constexpr int modes = static_cast<int>(sizeof(kCLBusModeFlags));
    return mode >= 0 && mode < modes ? kCLBusModeFlags[mode] : 0;
}

CString CVARDOBusEditorRules::FormatObisMask(DWORD mask) {
    CString digits;
    for (int bit = 31; bit >= 0; --bit) {
        digits += (mask >> bit) & 1u ? '1' : '0';
        if (bit % 4 == 0 && bit > 0)
            digits += ' ';
    }
    return digits;
}

BOOL CVARDOBusEditorRules::IsValidNeuronId(const CString& text) {
    CString trimmed(text);
    trimmed.Trim();
    // Two digits a group and one blank between groups: the length settles the layout.
    if (trimmed.GetLength() != kNeuronIdGroups * 3 - 1)
        return FALSE;
    for (int group = 0; group < kNeuronIdGroups; ++group) {
        const int at = group * 3;
        if (!IsHexPair(trimmed, at) || (group + 1 < kNeuronIdGroups && trimmed[at + 2] != ' '))
            return FALSE;
    }
    return TRUE;
}

BOOL CVARDOBusEditorRules::IsValidRatio(const CString& text) {
    CString trimmed(text);
    trimmed.Trim();
    if (trimmed.IsEmpty())
        return FALSE;
    unsigned long value = 0;
    for (int at = 0; at < trimmed.GetLength(); ++at) {
        if (std::isdigit(static_cast<unsigned char>(trimmed[at])) == 0)
            return FALSE;
        value = value * 10 + static_cast<unsigned long>(trimmed[at] - '0');
        if (value > kHighestRatio)
            return FALSE;
    }
    return value >= 1 ? TRUE : FALSE;
}

UINT CVARDOBusEditorRules::RelayPictureId(BOOL upperBorder, BOOL inverted) {
    if (inverted)
        return upperBorder ? IDB_VARDO_SWITCH_LOWER_UPPER_INVERTED : IDB_VARDO_SWITCH_LOWER_INVERTED;
    return upperBorder ? IDB_VARDO_SWITCH_LOWER_UPPER : IDB_VARDO_SWITCH_LOWER;
}
