// The workspace document's unit table: the device's unit codes and, in the same order, their
// texts, as the server lists them when the document starts. Texts are compared exactly, in
// table order.
#pragma once

#include "afx/CByteArray.h"
#include "afx/CString.h"
#include "afx/CStringArray.h"
#include "devicecom/typelib/VARDOinterface_i.h"

class CVARDOUnitTable {
public:
    // The server's list of all device units (IVardoConnection::GetAllVardoUnits); false, with
    // the table left as it was, when the server gives none.
    bool Load(IVardoConnection& connection);
    void Set(const CStringArray& texts, const CByteArray& codes);

    // The code of the first row whose text equals `unit`; "0" (48) for a text that no row
    // holds, and, logged, for an empty table.
    BYTE GetUnitCodeFromString(const CString& unit) const;
    // The text of the first row whose code is `code`; empty when no row has it, and for a table
    // that holds fewer texts than codes.
    CString GetUnitStringFromCode(BYTE code) const;
    void GetUnitStrings(CStringArray& texts) const { texts.Copy(m_texts); }

private:
    CStringArray m_texts;
    CByteArray m_codes;
};
