#include "devicecom/objects/CEnoceanORG6.h"

bool CEnoceanORG6::GetValues(BYTE& org, CEnoceanValueList& values) const {
    org = m_org;
    Fill(values, {6, m_headerBits, 0, m_db[3]});
    return true;
}
