// One OBIS code of a code list: its ID (the key in the list) and the code text.
#pragma once

#include "app/sidefiles/NYXIdRecord.h"

#include "afx/CString.h"
#include "zukcommon/CXmlString.h"

#include <array>

class NYXObisCodesConfig : public NYXIdRecord<NYXObisCodesConfig> {
public:
    CString GetCode() const { return CVARDOXml::Text(m_code); }
    void SetCode(CString code) { CVARDOXml::Store(m_code, code); }
    // The names the OBIS code page uses.
    int GetID() const { return GetId(); }
    void SetID(int id) { SetId(id); }

private:
    friend class NYXIdRecord<NYXObisCodesConfig>;
    static const std::array<CVARDOXmlField<NYXObisCodesConfig>, 1> kFields;

    zuk::CXmlString m_code;
};
