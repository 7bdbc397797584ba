// One value that an M-Bus entry delivers: its position (INDEX, "1" to n), name and unit.
#pragma once

#include "app/records/CVARDOXmlField.h"

#include "afx/CString.h"
#include "zukcommon/CXmlString.h"

class CVARDOMBusValueConfig : public zuk::CXmlHandler {
public:
    CVARDOMBusValueConfig();
    // Member-wise: every persisted value, the id included.
    CVARDOMBusValueConfig(const CVARDOMBusValueConfig&) = default;
    CVARDOMBusValueConfig& operator=(const CVARDOMBusValueConfig&) = default;

    zuk::CXmlHandler* startElement(const StartElementEvent& event) override;
    // VALUECONFIG with its ID attribute, then INDEX, NAME, UNIT.
    bool streamElement(std::ostream& stream, std::string tag, int depth) const override;

    // A new id, no position, no name.
    bool Initialize();

    CString GetId() const { return m_id; }
    void SetId(CString id) { m_id = id; }
    CString GetIndex() const;
    void SetIndex(CString index);
    CString GetName() const;
    void SetName(CString name);
    CString GetUnit() const;
    void SetUnit(CString unit);

private:
    static const CVARDOXmlField<CVARDOMBusValueConfig> kFields[3];

    CString m_id;
    zuk::CXmlString m_index;
    zuk::CXmlString m_name;
    zuk::CXmlString m_unit;
};
