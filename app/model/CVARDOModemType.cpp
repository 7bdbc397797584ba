#include "app/model/CVARDOModemType.h"

bool CVARDOModemType::setValueText(const std::string& text) {
    if (CXmlInteger::setValueText(text))
        return true;
    if (text.size() != 1)
        return false;
    m_value = static_cast<unsigned char>(text[0]);
    return true;
}
