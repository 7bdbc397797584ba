// The grid's contents handed on: the export file, the clipboard text and the column layout in
// the module's profile. There is no spreadsheet program to drive: the export writes the text the
// clipboard gets, a tab between cells and CR LF after each row, into a file of its own in the
// user's documents folder, which every spreadsheet opens.
#include "controls/grid/CTroviListXCtrl.h"
#include "win/ReplaceFileContent.h"
#include "win/WinBase.h"

#include "afxwin/gdi/Clipboard.h"
#include "controls/grid/CTroviColumn.h"
#include "controls/grid/CTroviRow.h"
#include "controls/grid/ITroviListView.h"
#include "win/FileApi.h"
#include "win/KnownFolders.h"
#include "zukcommon/Log.h"

#include <string_view>
#include <cstring>

namespace {

constexpr char kRowEnd[] = "\r\n";

// The comment lines: split at line feeds, each trimmed; empty lines stay, except a last one.
std::vector<CString> CommentLines(const CString& comments) {
    std::vector<CString> lines;
    int start = 0;
    while (start <= comments.GetLength()) {
        int end = comments.Find('\n', start);
        const bool last = end < 0;
        if (last)
            end = comments.GetLength();
        CString line = comments.Mid(start, end - start);
        line.Trim(" \t\r\n");
        if (!last || !line.IsEmpty())
            lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

// The title as a file name of the folder: what follows its last path separator, and never a
// name that leads elsewhere.
CString BareName(const CString& title) {
    CString name = title;
    name.Replace('\\', '/');
    name = name.Mid(name.ReverseFind('/') + 1);
    name.Trim();
    if (name.IsEmpty() || name == "." || name == "..")
        name = "Tabelle";
    return name;
}

bool Exists(const CString& path) {
    return GetFileAttributes(path) != INVALID_FILE_ATTRIBUTES;
}

// "<title>.csv", else "<title> (1).csv", "<title> (2).csv" …: the first that does not exist.
CString FreeExportPath(const CString& folder, const CString& title) {
    CString path = folder + "/" + title + ".csv";
    for (int number = 1; Exists(path); ++number)
        path.Format("%s/%s (%d).csv", static_cast<LPCSTR>(folder), static_cast<LPCSTR>(title), number);
    return path;
}

} // namespace

std::vector<int> CTroviListXCtrl::RowsToCopy(BOOL bOnlySelected) const {
    std::vector<int> rows;
    ITroviListView* view = GetListView();
    if (bOnlySelected) {
        for (int item = view->GetFirstSelectedItem(); item >= 0; item = view->GetNextSelectedItem(item))
            rows.push_back(view->GetRowFromItem(item));
    } else {
        for (int row = 0, count = view->GetItemCount(); row < count; ++row)
            rows.push_back(row);
    }
    return rows;
}

std::vector<CTroviColumn*> CTroviListXCtrl::VisibleColumns() const {
    std::vector<CTroviColumn*> columns;
    ITroviListView* view = GetListView();
    for (int position = 0, count = view->GetColumnCount(); position < count; ++position) {
        CTroviColumn* column = view->GetColumn(position);
        // Shown and wider than 0: a column made hidden keeps its width in the engine.
        if (column != nullptr && view->GetSubItemWidth(position) != 0 && view->GetColumnOfSubItem(position) >= 0)
            columns.push_back(column);
    }
    return columns;
}

CString CTroviListXCtrl::ClipboardText(BOOL bOnlySelected) const {
    ITroviListView* view = GetListView();
    const std::vector<CTroviColumn*> columns = VisibleColumns();
    CString text;
    for (std::size_t i = 0; i < columns.size(); ++i)
        text += (i > 0 ? "\t" : "") + columns[i]->GetHeaderText();
    text += kRowEnd;
    for (int index : RowsToCopy(bOnlySelected)) {
        CTroviRow* row = view->GetRow(index);
        for (std::size_t i = 0; i < columns.size(); ++i)
            text += (i > 0 ? "\t" : "") + (row != nullptr ? row->GetCellText(columns[i]->GetPosition()) : CString());
        text += kRowEnd;
    }
    return text;
}

BOOL CTroviListXCtrl::ExportExcel(BOOL, BOOL bOnlySelected, const CString& sheetTitle, const CString& comments) {
    // A new workbook or the active one has no counterpart: every export is a file of its own.
    return zuk::Guarded("CTroviListXCtrl::ExportExcel - unexpected error", FALSE, [&]() -> BOOL {
        if (GetListView() == nullptr)
            return FALSE;
        CString text;
        const std::vector<CString> lines = CommentLines(comments);
        for (const CString& line : lines)
            text += line + kRowEnd;
        if (!lines.empty())
            text += kRowEnd;
        text += ClipboardText(bOnlySelected);
        const CString folder = win::KnownFolderPath(win::KnownFolder::Documents).c_str();
        const CString path = FreeExportPath(folder, BareName(sheetTitle));
        // Whole or not at all: a full disk leaves no half export under the new name.
        if (!win::ReplaceFileContent(win::PosixPath(path),
                                     std::string_view(text.GetString(), static_cast<std::size_t>(text.GetLength())),
                                     win::ReplaceMode::Usual)) {
            zuk::LogFormat(zuk::CMonitor::Error, "CTroviListXCtrl::ExportExcel - cannot write %s", path);
            return FALSE;
        }
        zuk::LogFormat(zuk::CMonitor::Info, "CTroviListXCtrl::ExportExcel - exported to %s", path);
        return TRUE;
    });
}

BOOL CTroviListXCtrl::CopyToClipboard(BOOL bOnlySelected) {
    return zuk::Guarded("CTroviListXCtrl::CopyToClipboard - unexpected error", FALSE, [&]() -> BOOL {
        if (GetListView() == nullptr)
            return FALSE;
        const CString text = ClipboardText(bOnlySelected);
        // A clipboard another window holds takes nothing: the host hears of it.
        if (!OpenClipboard())
            return FALSE;
        EmptyClipboard();
        HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, static_cast<SIZE_T>(text.GetLength()) + 1);
        if (memory != nullptr) {
            std::memcpy(GlobalLock(memory), static_cast<LPCSTR>(text), static_cast<std::size_t>(text.GetLength()) + 1);
            GlobalUnlock(memory);
            if (SetClipboardData(CF_TEXT, memory) == nullptr)
                GlobalFree(memory);
        }
        CloseClipboard();
        return memory != nullptr;
    });
}

void CTroviListXCtrl::StoreProfile(const CString& section) {
    zuk::Guarded("CTroviListXCtrl::StoreProfile - unexpected error", [&] {
        ITroviListView* view = GetListView();
        for (int position = 0, count = GetColumnCount(); view != nullptr && position < count; ++position) {
            if (CTroviColumn* column = view->GetColumn(position); column != nullptr)
                column->StoreProfile(section);
        }
    });
}

void CTroviListXCtrl::RestoreProfile(const CString& section) {
    zuk::Guarded("CTroviListXCtrl::RestoreProfile - unexpected error", [&] {
        ITroviListView* view = GetListView();
        if (view == nullptr)
            return;
        for (int position = 0, count = GetColumnCount(); position < count; ++position) {
            if (CTroviColumn* column = view->GetColumn(position); column != nullptr)
                column->RestoreProfile(section);
        }
        view->SetProfileSection(section);
    });
}
