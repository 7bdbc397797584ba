// The field table of the A/D converter record, which its configuration page, the assistant's
// page, the read-out and the document's transfer share: the kinds of signal an input takes, in
// the order the pages offer them, each with the unit's settings code, the record's type word,
// its range text and the measuring range that the calculator of offset and slope works over.
#pragma once

#include "afx/CString.h"

#include <span>

class CVARDOADConverterFields {
public:
    struct Kind {
        int code;
        bool current;
        const char* range;
        const char* measureFrom;
        const char* measureTo;
    };

    // The record's type words.
    static constexpr const char* kVoltage = "VOLTAGE";
    static constexpr const char* kCurrent = "CURRENT";
    // What the unit is sent for a type and range of no kind.
    static constexpr int kDefaultCode = 0;

    static std::span<const Kind> Kinds();
    // The kinds of one signal, in their order.
    static std::span<const Kind> KindsOf(bool current);
    static const char* TypeOf(const Kind& kind) { return kind.current ? kCurrent : kVoltage; }
    // Null for a code of no kind.
    static const Kind* KindOfCode(int code);
    // The kind of a signal and range text (any case); null for none.
    static const Kind* KindOf(bool current, const CString& range);
    // The settings code of the record's type word and range (any case); kDefaultCode for none.
    static int SettingsCode(const CString& type, const CString& range);
};
