// The record of one counter input of a VE24 module: its position on the module (INDEX, "0" to
// "23"), its name, flash flag and unit, its reading and its counter factor. Written as an
// element with INDEX and ID attributes, in that order.
#pragma once

#include "app/model/CVARDOXmlField.h"

#include "afx/CString.h"
#include "zukcommon/CXmlBool.h"
#include "zukcommon/CXmlDouble.h"
#include "zukcommon/CXmlString.h"

class CVARDOIO24Counter : public zuk::CXmlHandler {
public:
    CVARDOIO24Counter();

    // NAME, FLASH, UNIT, VALUE and FACTOR; the attributes are read by the record's owner.
    zuk::CXmlHandler* startElement(const StartElementEvent& event) override;
    bool streamElement(std::ostream& stream, std::string tag, int depth) const override;
    // Only the settings that an instruction keeps in files: NAME, FLASH and UNIT.
    zuk::CXmlHandler* ReadSetting(const StartElementEvent& event);

    // A new id, no position or name, unit "kWh", reading 0, factor 1.
    bool Initialize();

    CString GetId() const { return m_id.string(); }
    void SetId(CString id) { m_id = id.GetString(); }
    CString GetIndex() const { return m_index.string(); }
    void SetIndex(CString index) { m_index = index.GetString(); }
    CString GetName() const { return m_name.string(); }
    void SetName(CString name) { m_name = name.GetString(); }
    bool IsFlash() const { return m_flash; }
    void SetFlash(int on) { m_flash = on == 1; }
    CString GetUnit() const { return m_unit.string(); }
    void SetUnit(CString unit) { m_unit = unit.GetString(); }
    double GetValue() const { return m_value; }
    void SetValue(double value) { m_value = value; }
    double GetFactor() const { return m_factor; }
    void SetFactor(double factor) { m_factor = factor; }

private:
    static const CVARDOXmlField<CVARDOIO24Counter> kFields[5];

    zuk::CXmlString m_id;
    zuk::CXmlString m_index;
    zuk::CXmlString m_name;
    zuk::CXmlString m_unit;
    zuk::CXmlDouble m_value;
    zuk::CXmlDouble m_factor;
    zuk::CXmlBool m_flash;
};
