#include "devicecom/objects/CEnoceanORG5.h"

bool CEnoceanORG5::GetValues(BYTE& org, CEnoceanValueList& values) const {
    org = m_org;
    const int db3 = m_db[3];
    const int status = m_status;
    // Bit 4 of STATUS tells the two forms of a switch telegram apart.
    if ((status & 0x10) != 0)
        Fill(values, {5, m_headerBits, status & 0x0F, status & 0x20, status & 0x10, db3 & 0xC0, db3 & 0x20, db3 & 0x10,
                      db3 & 0x0C, db3 & 0x02, db3 & 0x01});
    else
        Fill(values, {5, m_headerBits, status & 0x0F, status & 0x20, status & 0x10, db3 & 0xE0, db3 & 0x10});
    return true;
}
