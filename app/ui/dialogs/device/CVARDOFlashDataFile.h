// The text file a flash read-out is written to: heading lines with each channel's ID, unit and
// name as chosen, a column line, then one line per entry index in which every channel holding
// data gives its time stamp and its value. Programs follow from the highest position down, the
// channels of a program row by row. Lines end with CR LF.
#pragma once

#include "afx/CMapStringToPtr.h"
#include "afx/CString.h"
#include "afx/CTypedPtrMap.h"
#include "win/WinTypes.h"

class CVARDOProgram;

struct CVARDOFlashDataFileOptions {
    // One of the string table's separator names ("Tab", "Strichpunkt", "Leerzeichen").
    CString m_strSeparator = "Tab";
    BOOL m_bDecimalComma = TRUE;
    BOOL m_bExportId = TRUE;
    BOOL m_bExportName = TRUE;
    BOOL m_bExportUnit = TRUE;
};

class CVARDOFlashDataFile {
public:
    using ProgramMap = CTypedPtrMap<CMapStringToPtr, CString, CVARDOProgram*>;

    // FALSE when the file could not be written whole; an existing file then keeps its content.
    static BOOL Write(const CString& path, const CVARDOFlashDataFileOptions& options, ProgramMap& programs);
    // The program of the map at 1-based `position`; null when none is there.
    static CVARDOProgram* ProgramAtPosition(const ProgramMap& programs, int position);
};
