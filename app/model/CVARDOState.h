// The current values of a device's eight digital inputs as last read from the device. Held in
// memory only: the record can write and read an element of its own, but no file holds it.
#pragma once

#include "app/model/CVARDOXmlRecord.h"

#include "zukcommon/CXmlInteger.h"

// The accessors of input n.
#define VARDO_STATE_INPUT_ACCESSORS(n)                                                                                 \
    int GetInput##n##State() const { return m_state[n - 1]; }                                                          \
    void SetInput##n##State(int value) { m_state[n - 1] = value; }

class CVARDOState : public CVARDOXmlRecord<CVARDOState> {
public:
    CVARDOState();

    // Every input 0.
    bool Initialize();

    VARDO_STATE_INPUT_ACCESSORS(1)
    VARDO_STATE_INPUT_ACCESSORS(2)
    VARDO_STATE_INPUT_ACCESSORS(3)
    VARDO_STATE_INPUT_ACCESSORS(4)
    VARDO_STATE_INPUT_ACCESSORS(5)
    VARDO_STATE_INPUT_ACCESSORS(6)
    VARDO_STATE_INPUT_ACCESSORS(7)
    VARDO_STATE_INPUT_ACCESSORS(8)

private:
    friend class CVARDOXmlRecord<CVARDOState>;
    static constexpr const char* kClassName = "CVARDOState";
    static const CVARDOXmlField<CVARDOState> kFields[8];

    zuk::CXmlInteger m_state[8];
};

#undef VARDO_STATE_INPUT_ACCESSORS
