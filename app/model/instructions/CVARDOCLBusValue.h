// One value of a CL-Bus instruction's list: only its position in the list ("1" to n), which is
// also its id. Which OBIS codes are read is chosen by the instruction's OBIS selection.
#pragma once

#include "afx/CString.h"
#include "zukcommon/CXmlHandler.h"

class CVARDOCLBusValue : public zuk::CXmlHandler {
public:
    // Any content of a VALUECONFIG element is skipped.
    zuk::CXmlHandler* startElement(const StartElementEvent& event) override;
    // The element without content, carrying the ID attribute.
    bool streamElement(std::ostream& stream, std::string tag, int depth) const override;

    CString GetId() const { return m_id; }
    void SetId(CString id) { m_id = id; }
    // The position is the id; the instruction's value list finds values by it.
    CString GetIndex() const { return m_id; }

private:
    CString m_id;
};
