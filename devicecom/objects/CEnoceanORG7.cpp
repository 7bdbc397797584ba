#include "devicecom/objects/CEnoceanORG7.h"

namespace {
constexpr double kDb1Scale = 0.16015625;
}

bool CEnoceanORG7::Decode(const BYTE* telegram, std::size_t count) {
    CEnoceanORG::Decode(telegram, count);
    m_measuredValue = m_db[1] * kDb1Scale;
    return false;
}

bool CEnoceanORG7::GetValues(BYTE& org, CEnoceanValueList& values) const {
    org = m_org;
    Fill(values, {m_db[0], m_db[1], m_db[2], m_db[3]});
    return true;
}
