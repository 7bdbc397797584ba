// What a line of the week and of the day timer table shares: the ID that identifies it in its
// collection, its 1-based position in its table (INDEX), and the element written with the ID as
// attribute and the line's fields (Line::kFields) one level deeper, logged under
// Line::kClassName.
#pragma once

#include "app/records/CVARDOXmlRecord.h"

#include <string>
#include <utility>

template <class Line> class CVARDOTimerValueConfig : public CVARDOXmlRecord<Line> {
public:
    bool streamElement(std::ostream& stream, std::string tag, int indent) const override {
        return vardo::Guarded(Line::kClassName, "streamElement", false, [&] {
            return CVARDOXml::WriteElement(stream, tag, indent, Line::kFields, static_cast<const Line&>(*this),
                                           {{"ID", m_id.GetString()}});
        });
    }

    CString GetId() const { return m_id; }
    void SetId(CString id) { m_id = std::move(id); }
    CString GetIndex() const { return CVARDOXml::Text(m_index); }
    void SetIndex(CString index) { CVARDOXml::Store(m_index, index); }

protected:
    CString m_id;
    zuk::CXmlString m_index;
};
