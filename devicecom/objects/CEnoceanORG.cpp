#include "devicecom/objects/CEnoceanORG.h"

bool CEnoceanORG::Decode(const BYTE* telegram, std::size_t count) {
    if (count < kTelegramSize)
        return false;
    m_headerBits = static_cast<BYTE>(telegram[2] & 0xC0);
    m_org = telegram[3];
    // Data bytes travel DB3 first, at bytes 4 to 7.
    for (int i = 0; i < 4; ++i)
        m_db[i] = telegram[7 - i];
    m_status = telegram[12];
    return false;
}

void CEnoceanORG::Fill(CEnoceanValueList& values, std::initializer_list<int> list) {
    values.SetSize(static_cast<INT_PTR>(list.size()));
    INT_PTR i = 0;
    for (int value : list)
        values[i++] = value;
}
