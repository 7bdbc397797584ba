// One switching interval of a timer instruction: its id (its position "1" to n in the
// instruction), start and end as date and time texts; an interval without end holds the text
// "unbegrenzt" of the user-interface language as its end.
#pragma once

#include "app/records/CVARDOXmlField.h"

#include "afx/CString.h"
#include "zukcommon/CXmlString.h"

class CVARDOTimer : public zuk::CXmlHandler {
public:
    zuk::CXmlHandler* startElement(const StartElementEvent& event) override;
    // TIMER with its ID attribute, then DATETIMEFROM and DATETIMETO.
    bool streamElement(std::ostream& stream, std::string tag, int depth) const override;

    CString GetId() const { return m_id; }
    void SetId(CString id) { m_id = id; }
    // The id is the interval's position; the instruction's list finds intervals by it.
    CString GetIndex() const { return m_id; }
    CString GetDateTimeFrom() const;
    void SetDateTimeFrom(CString text);
    CString GetDateTimeTo() const;
    void SetDateTimeTo(CString text);

private:
    static const CVARDOXmlField<CVARDOTimer> kFields[2];

    CString m_id;
    zuk::CXmlString m_from;
    zuk::CXmlString m_to;
};
