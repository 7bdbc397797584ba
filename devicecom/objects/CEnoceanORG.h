// Base of the EnOcean telegram decoders (one per ORG type): the fields of a 14-byte ESP2
// telegram that the decoders list, and the measured value that the 4BS decoder sets.
#pragma once

#include "afx/CArray.h"
#include "win/WinTypes.h"

using CEnoceanValueList = CArray<int, int>;

class CEnoceanORG {
public:
    static constexpr std::size_t kTelegramSize = 14;

    virtual ~CEnoceanORG() = default;
    // Takes the fields of a telegram the receiver has checked (14 bytes). Its result carries
    // nothing: the receiver ignores it.
    virtual bool Decode(const BYTE* telegram, std::size_t count);
    // The ORG byte and the type's list of values.
    virtual bool GetValues(BYTE& org, CEnoceanValueList& values) const = 0;

    double MeasuredValue() const { return m_measuredValue; }

protected:
    // Replaces values with the given integers in order.
    static void Fill(CEnoceanValueList& values, std::initializer_list<int> list);

    BYTE m_headerBits = 0; // byte 2 AND 0xC0
    BYTE m_org = 0;
    BYTE m_status = 0;
    BYTE m_db[4] = {}; // DB0 to DB3
    double m_measuredValue = 0.0;
};
