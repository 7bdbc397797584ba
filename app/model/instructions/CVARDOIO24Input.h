// What the records of a VE24 module's inputs share (counter and state inputs): the record's id,
// its position on the module (INDEX, "0" to "23"), its name, unit and flash flag, written as
// an element with INDEX and ID attributes in that order. The record's own table lists its
// elements in write order, the settings NAME, FLASH and UNIT first.
#pragma once

#include "app/records/CVARDOXml.h"
#include "app/records/CVARDOXmlField.h"

#include "afx/CString.h"
#include "app/core/Guard.h"
#include "zukcommon/CXmlBool.h"
#include "zukcommon/CXmlString.h"

#include <cstring>
#include <span>
#include <string>

class CVARDOIO24Input : public zuk::CXmlHandler {
public:
    CString GetId() const { return m_id.string(); }
    void SetId(CString id) { m_id = id.GetString(); }
    CString GetIndex() const { return m_index.string(); }
    // Whether GetIndex() is `index` without regard to case, told without a copy of the INDEX:
    // a collection asks it of each record for every record a file adds.
    bool HasIndexNoCase(const CString& index) const {
        const char* const own = m_index.string();
        return std::strlen(own) == static_cast<std::size_t>(index.GetLength()) && index.CompareNoCase(own) == 0;
    }
    void SetIndex(CString index) { m_index = index.GetString(); }
    CString GetName() const { return m_name.string(); }
    void SetName(CString name) { m_name = name.GetString(); }
    bool IsFlash() const { return m_flash; }
    // Only 1 sets the flag.
    void SetFlash(int on) { m_flash = on == 1; }
    CString GetUnit() const { return m_unit.string(); }
    void SetUnit(CString unit) { m_unit = unit.GetString(); }

protected:
    // The settings that an instruction keeps in files lead every record's table.
    static constexpr std::size_t kSettings = 3;

    // A new id, no position or name, `unit`.
    void InitializeInput(const std::string& id, const char* unit) {
        m_id = id.c_str();
        m_index = "";
        m_name = "";
        m_unit = unit;
    }
    // A child element by the record's table, or by its first kSettings entries only.
    template <class Record, std::size_t Count>
    static zuk::CXmlHandler* ReadChild(const CVARDOXmlField<Record> (&fields)[Count], const StartElementEvent& event,
                                       Record& record, bool settingsOnly, const char* where) {
        return vardo::Guarded(where, zuk::gSwallowTagSet, [&] {
            return CVARDOXml::Child(std::span(fields, settingsOnly ? kSettings : Count), event, record);
        });
    }
    template <class Record, std::size_t Count>
    bool WriteRecord(const CVARDOXmlField<Record> (&fields)[Count], std::ostream& stream, const std::string& tag,
                     int depth, const char* where) const {
        return vardo::Guarded(where, false, [&] {
            return CVARDOXml::WriteElement(stream, tag, depth, fields, static_cast<const Record&>(*this),
                                           {{"INDEX", m_index.string()}, {"ID", m_id.string()}});
        });
    }

    zuk::CXmlString m_id;
    zuk::CXmlString m_index;
    zuk::CXmlString m_name;
    zuk::CXmlString m_unit;
    zuk::CXmlBool m_flash;
};
