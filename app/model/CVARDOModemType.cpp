#include "app/model/CVARDOModemType.h"

bool CVARDOModemType::setValueText(const std::string& text) {
    if (CXmlInteger::setValueText(text))
        return true;
    // Older files wrote type 0 as the empty text: its one character was the string's end.
    if (text.size() > 1)
        return false;
    m_value = text.empty() ? 0 : static_cast<unsigned char>(text[0]);
    return true;
}
