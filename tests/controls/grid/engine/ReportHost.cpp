/*
 * Builds a top-level test window around one engine and keeps a log of what the engine tells its
 * parent. Tests add columns first and rows after, then drive the engine and compare the log or the
 * row order with what they expect. Each notification from the engine goes into seen before a reply
 * is chosen, first from vetoSelection and then from answer. Codes and Count only read that log, so
 * a test that wants a fresh count clears it itself.
 */
#include "ReportHost.h"

#include <algorithm>

namespace grid_test {

ReportHost::ReportHost(DWORD engineStyle, CRect rect) {
    CreateEx(0, nullptr, "Liste", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 20, rect.Width() + 20, rect.Height() + 20,
             nullptr, nullptr);
    engine.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | engineStyle, rect, this, kEngineId);
}

void ReportHost::AddColumns(int columns, UINT format) {
    for (int column = 0; column < columns; ++column) {
        const CString text(static_cast<char>('A' + column));
        RCSUBITEM definition;
        definition.nFormat = format;
        definition.iWidth = 80;
        definition.lpszText = text;
        engine.InsertSubItem(column, &definition);
        engine.ShowSubItem(column, column);
    }
}

void ReportHost::AddRows(const std::vector<const char*>& texts) {
    for (const char* text : texts)
        engine.AddItem(text);
}

std::vector<CString> ReportHost::ColumnTexts(int subItem) {
    std::vector<CString> texts;
    for (int item : RowItems(engine))
        texts.push_back(engine.GetItemText(item, subItem));
    return texts;
}

std::vector<UINT> ReportHost::Codes() const {
    std::vector<UINT> codes;
    for (const Seen& entry : seen)
        codes.push_back(entry.code);
    return codes;
}

int ReportHost::Count(UINT code) const {
    return static_cast<int>(std::count_if(seen.begin(), seen.end(), [code](const Seen& s) { return s.code == code; }));
}

BOOL ReportHost::OnNotify(WPARAM, LPARAM lParam, LRESULT* pResult) {
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    *pResult = 0;
    if (header->hwndFrom != engine.m_hWnd)
        return FALSE;
    int item = 0;
    int subItem = 0;
    // The code decides which structure lParam points to. A code whose structure is not an NMRCITEM
    // needs its own case, or the default branch reads the wrong fields.
    switch (header->code) {
    case RCN_BEGINEDIT:
    case RCN_ENDEDIT:
        item = reinterpret_cast<NMRCEDIT*>(lParam)->iItem;
        subItem = reinterpret_cast<NMRCEDIT*>(lParam)->iSubItem;
        break;
    case RCN_HEADERCLICK:
    case RCN_DIVIDERDBLCLICK:
        subItem = reinterpret_cast<NMRCCOLUMN*>(lParam)->iSubItem;
        break;
    // These carry no item into the log: they are recorded as item 0, sub-item 0.
    case RCN_ITEMCALLBACK:
    case RCN_DRAWCELL:
    case RCN_DRAWPREVIEW:
        break;
    default:
        item = reinterpret_cast<NMRCITEM*>(lParam)->iItem;
        subItem = reinterpret_cast<NMRCITEM*>(lParam)->iSubItem;
        break;
    }
    // Logged before the veto and the answer, so refused notifications are counted too.
    seen.push_back(Seen{header->code, item, subItem});
    if (header->code == RCN_SELECTIONCHANGING && vetoSelection.count(item) != 0) {
        *pResult = 1;
        return TRUE;
    }
    if (answer)
        *pResult = answer(header);
    return TRUE;
}

std::vector<int> RowItems(CReportCtrl& engine) {
    return engine.GetRowOrder();
}

} // namespace grid_test
