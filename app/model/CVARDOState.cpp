#include "app/model/CVARDOState.h"

const CVARDOXmlField<CVARDOState> CVARDOState::kFields[8] = {
    {"INPUT1_STATE", kXmlElement<&CVARDOState::m_state, 0>}, {"INPUT2_STATE", kXmlElement<&CVARDOState::m_state, 1>},
    {"INPUT3_STATE", kXmlElement<&CVARDOState::m_state, 2>}, {"INPUT4_STATE", kXmlElement<&CVARDOState::m_state, 3>},
    {"INPUT5_STATE", kXmlElement<&CVARDOState::m_state, 4>}, {"INPUT6_STATE", kXmlElement<&CVARDOState::m_state, 5>},
    {"INPUT7_STATE", kXmlElement<&CVARDOState::m_state, 6>}, {"INPUT8_STATE", kXmlElement<&CVARDOState::m_state, 7>},
};

CVARDOState::CVARDOState() {
    Initialize();
}

bool CVARDOState::Initialize() {
    for (zuk::CXmlInteger& state : m_state)
        state = 0;
    return true;
}
