#include "devicecom/objects/CEnoceanORG8.h"

bool CEnoceanORG8::GetValues(BYTE& org, CEnoceanValueList& values) const {
    org = m_org;
    const int db3 = m_db[3];
    Fill(values, {8, m_headerBits, 0, db3 & 0xC0, db3 & 0x20, db3 & 0x08, db3 & 0x10});
    return true;
}
