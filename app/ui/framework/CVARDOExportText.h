// The text that the data views' save and copy commands write: lines as the views build them,
// each ended as its destination wants it (CR LF in a file, LF on the clipboard), in the
// program's code page. A file is written beside its target and renamed over it only once it is
// whole, so a failed save leaves an existing file as it was. It knows no window.
#pragma once

#include "afx/CString.h"
#include "win/WinTypes.h"

#include <string>

class CVARDOExportText {
public:
    enum class LineEnd { CrLf, Lf };

    explicit CVARDOExportText(LineEnd end) : m_end(end) {}

    // A variable list's value field: the shown text as a number (0 when it is none) with six
    // decimals, the last `precision` characters cut for 1 to 5, and the decimal mark chosen. An
    // empty text (a value that could not be read) stays empty.
    static CString FormatVariableValue(const CString& shown, int precision, bool comma);
    // Every "." made "," with the comma, every "," made "." with the point.
    static CString WithDecimalMark(const CString& text, bool comma);
    // The part of a channel ID after its last "::" (the work-table entry's ID); empty without one.
    static CString ChannelNumberOf(const CString& id);
    // The separator the export options' choice stands for: a tab, ";" or a blank for the texts
    // of "Tab", "Strichpunkt" and "Leerzeichen" in the active language (case ignored), nothing for
    // any other choice.
    static CString SeparatorFromChoice(const CString& choice);

    void AddLine(const CString& line);
    const std::string& Bytes() const { return m_bytes; }

    // FALSE when the file could not be written whole; an existing file then keeps its content.
    BOOL WriteFile(const CString& path) const;
    // The text with its ending zero byte as CF_TEXT in a movable, shareable block; FALSE (with
    // `memoryFailure` logged) when the block cannot be had, and FALSE when the clipboard cannot
    // be opened.
    BOOL PutOnClipboard(HWND owner, const char* memoryFailure) const;

private:
    LineEnd m_end;
    std::string m_bytes;
};
