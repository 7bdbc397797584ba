// The owning work-table entry's own ADDRESS as a table-id reference, which several kinds report
// and rewrite beside their own fields. Each kind has its rule for when the text counts.
#pragma once

#include "app/model/instructions/CVARDOInstructionEntry.h"

#include "afx/CMapStringToString.h"

class CVARDOEntryAddress {
public:
    // The ADDRESS (key and value its text) when its leading number is above `floor`.
    static void ReportAbove(CVARDOInstructionEntry& entry, CMapStringToString& references, long floor);
    // The ADDRESS whenever it is not empty.
    static void ReportNonEmpty(CVARDOInstructionEntry& entry, CMapStringToString& references);
    // The ADDRESS becomes `newId` when it equals `oldId` exactly.
    static void Replace(CVARDOInstructionEntry& entry, const CString& oldId, const CString& newId);
};
