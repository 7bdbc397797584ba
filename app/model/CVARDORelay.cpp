#include "app/model/CVARDORelay.h"

const CVARDOXmlField<CVARDORelay> CVARDORelay::kFields[2] = {
    {"RELAY1", kXmlElement<&CVARDORelay::m_relay, 0>},
    {"RELAY2", kXmlElement<&CVARDORelay::m_relay, 1>},
};

CVARDORelay::CVARDORelay() {
    Initialize();
}

bool CVARDORelay::Initialize() {
    return vardo::Guarded("CVARDORelay::Initialize", false, [&] {
        SetRelay1(0);
        SetRelay2(0);
        return true;
    });
}
