/*
 * Reports the entry's ADDRESS as a map key and rewrites it.
 */
#include "app/model/instructions/CVARDOEntryAddress.h"

#include "app/model/instructions/CVARDONumberReader.h"

void CVARDOEntryAddress::ReportAbove(CVARDOInstructionEntry& entry, CMapStringToString& references, long floor) {
    const CString address = entry.GetAddress();
    // The comparison is strict: with a floor of 0, "0" is left out and "1" is reported.
    if (CVARDONumberReader::ToLong(address) > floor)
        references.SetAt(address, address);
}

void CVARDOEntryAddress::ReportNonEmpty(CVARDOInstructionEntry& entry, CMapStringToString& references) {
    const CString address = entry.GetAddress();
    if (!address.IsEmpty())
        references.SetAt(address, address);
}

void CVARDOEntryAddress::Replace(CVARDOInstructionEntry& entry, const CString& oldId, const CString& newId) {
    // Text is compared, so "012" stays when "12" is replaced.
    if (entry.GetAddress() == oldId)
        entry.SetAddress(newId);
}
