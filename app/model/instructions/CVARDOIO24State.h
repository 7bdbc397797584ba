// The record of one state input of a VE24 module: its position on the module (INDEX, "0" to
// "23"), its name, flash flag and unit, and its last reading. Written as an element with INDEX
// and ID attributes, in that order.
#pragma once

#include "app/model/CVARDOXmlField.h"

#include "afx/CString.h"
#include "zukcommon/CXmlBool.h"
#include "zukcommon/CXmlInteger.h"
#include "zukcommon/CXmlString.h"

class CVARDOIO24State : public zuk::CXmlHandler {
public:
    CVARDOIO24State();

    // NAME, FLASH, UNIT and VALUE.
    zuk::CXmlHandler* startElement(const StartElementEvent& event) override;
    bool streamElement(std::ostream& stream, std::string tag, int depth) const override;
    // Only the settings that an instruction keeps in files: NAME, FLASH and UNIT.
    zuk::CXmlHandler* ReadSetting(const StartElementEvent& event);

    // A new id, no position or name, unit "I/O", reading 0.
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
    int GetValue() const { return m_value; }
    void SetValue(int value) { m_value = value; }

private:
    static const CVARDOXmlField<CVARDOIO24State> kFields[4];

    zuk::CXmlString m_id;
    zuk::CXmlString m_index;
    zuk::CXmlString m_name;
    zuk::CXmlString m_unit;
    zuk::CXmlInteger m_value;
    zuk::CXmlBool m_flash;
};
