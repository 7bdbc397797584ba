// The current values of a device's eight digital inputs as last read from the device. Held in
// memory only: the record can write and read an element of its own, but no file holds it.
#pragma once

#include "app/model/CVARDONumberedAccessors.h"
#include "app/records/CVARDOXmlRecord.h"

#include "zukcommon/CXmlInteger.h"

// The accessors of input n.
// clang-format off
#define VARDO_STATE_INPUT_ACCESSORS(n) \
    VARDO_INPUT_NUMBER(n, State, int, m_state)
// clang-format on

class CVARDOState : public CVARDOXmlRecord<CVARDOState> {
public:
    CVARDOState();

    // Every input 0.
    bool Initialize();

    VARDO_EACH_INPUT(VARDO_STATE_INPUT_ACCESSORS)
    // Input 0 to 7 by index; 0 for any other index.
    int GetStateAt(int index) const { return CVARDOXml::At(m_state, index, 0); }

private:
    friend class CVARDOXmlRecord<CVARDOState>;
    static constexpr const char* kClassName = "CVARDOState";
    static const CVARDOXmlField<CVARDOState> kFields[8];

    zuk::CXmlInteger m_state[8];
};

#undef VARDO_STATE_INPUT_ACCESSORS
