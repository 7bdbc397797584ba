// The folder tab strip's printing of one program as a table: a header with name, priority and
// date, the grey row of column headings, one framed row per entry and a footer with the page.
#include "app/ui/controls/CVARDOFolderTabCtrl.h"

#include "app/core/Guard.h"
#include "app/core/NumberText.h"
#include "app/core/Vocabulary.h"
#include "app/programs/CVARDOWorkTable.h"
#include "app/ui/framework/CVARDOColumnShares.h"
#include "app/ui/framework/IVARDOApplication.h"
#include "app/ui/Resource.h"
#include "afx/CTime.h"
#include "afxwin/dialogs/CPrintDialog.h"
#include "afxwin/docview/CPrintInfo.h"
#include "afxwin/gdi/CBrush.h"
#include "afxwin/gdi/CClientDC.h"
#include "afxwin/gdi/CDC.h"
#include "afxwin/gdi/DialogUnits.h"

#include <algorithm>
#include <vector>

namespace {

// Font precisions of the printer font, as the logical font names them.
constexpr BYTE kOutCharacterPrecis = 2;
constexpr BYTE kClipCharacterPrecis = 1;
constexpr BYTE kDefaultQuality = 0;

// The position in this table is the column number everywhere: ColumnWidths returns its widths in
// this order, DrawFixedCell stores the cell rectangles under it and DrawCell lists its twelve
// texts to match. Moving a column here therefore means moving its text in DrawCell too.
constexpr CVARDOColumnShares::Column kColumns[12] = {
    {IDS_VARDO_NUMBER, 1},  {IDS_VARDO_COLUMN_ID, 3},   {IDS_VARDO_COLUMN_NAME, 5}, {IDS_VARDO_TYPE, 5},
    {IDS_VARDO_ADDRESS, 2}, {IDS_VARDO_COLUMN_UNIT, 3}, {IDS_VARDO_ACTIVE, 2},      {IDS_VARDO_FLASH, 2},
    {IDS_VARDO_SRAM, 2},    {IDS_VARDO_SAVE, 3},        {IDS_VARDO_MEASURE, 2},     {IDS_VARDO_START_TIME, 0},
};
// Total handed to CVARDOColumnShares::Widths together with the weights. The weights above add up
// to 30, and the start time's own weight is 0, so check this value along with the table when a
// weight changes.
constexpr int kWeightSum = 34;

CString YesNo(bool on) {
    return vardo::LoadText(on ? IDS_VARDO_YES : IDS_VARDO_NO);
}

// Puts the unit behind the value as it stands, without converting it: "5" and "min" give "5
// [min]".
CString Bracketed(const CString& value, const char* unit) {
    CString text;
    text.Format("%s [%s]", value.GetString(), unit);
    return text;
}

} // namespace

std::array<int, 12> CVARDOFolderTabCtrl::ColumnWidths(int width) {
    const std::vector<int> shares = CVARDOColumnShares::Widths(kColumns, kWeightSum, width, true);
    std::array<int, 12> widths{};
    // The copy has no bound of its own, so Widths must not return more than 12 values. If it
    // returned fewer, the remaining columns would keep width 0.
    std::copy(shares.begin(), shares.end(), widths.begin());
    return widths;
}

// Rows overlap their neighbours by one unit, so each adds its height minus one; a row that
// passes the page's height starts the next page.
int CVARDOFolderTabCtrl::CountPages(int rows, int firstRow, int pageHeight) {
    // Starting at one means that a program without entries still gets a page with header, headings
    // and footer.
    int pages = 1;
    int height = 0;
    for (int row = firstRow; row < rows; ++row) {
        height += kRowHeight - 1;
        if (height > pageHeight) {
            ++pages;
            // The row that did not fit is counted as the first of the new page, here with its full
            // height of 8 instead of 7. With a page height of 50, rows 0 to 6 add up to 49 and row
            // 7 would make 56, so it opens page 2; rows 8 to 13 then bring that page to exactly 50
            // and row 14 opens page 3.
            height = kRowHeight;
        }
    }
    return pages;
}

// Repeats the steps of CountPages and stops as soon as the wanted page begins, so a change to the
// height arithmetic has to be made in both. With 20 rows, a page height of 50 and firstRow 0, page
// 1 gives row 0, page 2 row 7 and page 3 row 14.
int CVARDOFolderTabCtrl::FirstRowOfPage(int rows, int firstRow, int pageHeight, int page) {
    int counter = 1;
    int height = 0;
    for (int row = firstRow; row < rows; ++row) {
        if (counter >= page)
            return row;
        height += kRowHeight - 1;
        if (height > pageHeight) {
            if (++counter >= page)
                return row;
            height = kRowHeight;
        }
    }
    // Reached when the rows run out before the page begins, or when there are none. Returning
    // `rows` for a page past the end makes the row loop in OnPrint draw nothing.
    return counter >= page ? firstRow : rows;
}

// Runs the whole print job synchronously: dialog, printer DC, one OnPrint call per page, then the
// end or the abort of the document. The program is kept in m_pPrintProgram because the drawing
// methods read it from there; after a finished job it stays held until the next call replaces it.
void CVARDOFolderTabCtrl::PrintProgram(CVARDOWorkTable* program) {
    vardo::Guarded("CVARDOFolderTabCtrl::PrintProgram", [&] {
        m_pPrintProgram.reset(program);
        // Selection and page range are disabled because the loop below prints every page from
        // first to last. Copies and collating are left to the printer driver, since each page is
        // sent only once.
        CPrintDialog dialog(FALSE, PD_NOSELECTION | PD_NOPAGENUMS | PD_USEDEVMODECOPIESANDCOLLATE | PD_HIDEPRINTTOFILE,
                            nullptr);
        if (dialog.DoModal() != IDOK) {
            // On cancel the entries are removed first and then the program itself is deleted, so
            // the caller must not touch its pointer after this call, whatever the user chose.
            if (m_pPrintProgram != nullptr)
                m_pPrintProgram->RemoveAllEntries();
            m_pPrintProgram.reset();
            return;
        }
        const HDC printer = dialog.GetPrinterDC();
        if (printer == nullptr) {
            vardo::LogFailure("CVARDOFolderTabCtrl::PrintProgram - Failed to get printer DC");
            return;
        }
        CDC dc;
        dc.Attach(printer);
        dc.m_bPrinting = TRUE;
        const CString name = m_pPrintProgram != nullptr ? m_pPrintProgram->GetName() : CString();
        // StartDoc reports failure with zero or a negative value. `good` then keeps the page loop
        // from running and leads to AbortDoc at the end.
        bool good = dc.StartDoc(name) > 0;
        CPrintInfo info;
        info.m_rectDraw.SetRect(0, 0, dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES));
        // Must come before the loop, because it creates the printer font, measures the page and
        // sets the last page number that the loop condition reads.
        OnBeginPrinting(&dc, &info);
        for (UINT page = info.GetMinPage(); good && page <= info.GetMaxPage(); ++page) {
            dc.StartPage();
            info.m_nCurPage = page;
            OnPrint(&dc, &info);
            // A page that the spooler refuses ends the loop, and the document is aborted instead
            // of being closed as complete.
            good = dc.EndPage() > 0;
        }
        OnEndPrinting(&dc, &info);
        if (good)
            dc.EndDoc();
        else
            dc.AbortDoc();
        dc.DeleteDC();
    });
}

// Makes a variant of m_fontPrinter that differs in weight and, unless `height` is 0, in height,
// and selects it. The caller owns `font` and must select another font before it goes out of scope,
// because a GDI font must not be destroyed while it is selected in a DC. `font` has to be empty on
// entry.
void CVARDOFolderTabCtrl::SelectPrinterFont(CDC* pDC, CFont& font, int weight, int height) {
    LOGFONT logical{};
    m_fontPrinter.GetLogFont(&logical);
    logical.lfWeight = weight;
    if (height != 0)
        logical.lfHeight = height;
    font.CreateFontIndirect(&logical);
    pDC->SelectObject(&font);
}

void CVARDOFolderTabCtrl::OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) {
    vardo::Guarded("CVARDOFolderTabCtrl::OnBeginPrinting", [&] {
        if (pDC == nullptr) {
            vardo::LogFailure("CVARDOFolderTabCtrl::OnBeginPrinting - Invalid DC");
            return;
        }
        if (pInfo == nullptr) {
            vardo::LogFailure("CVARDOFolderTabCtrl::OnBeginPrinting - Invalid print info");
            return;
        }
        // Frees a font left from an earlier job, since the member must be empty before CreateFont
        // attaches a new one.
        m_fontPrinter.DeleteObject();
        m_fontPrinter.CreateFont(-8, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, kOutCharacterPrecis,
                                 kClipCharacterPrecis, kDefaultQuality, DEFAULT_PITCH, "Verdana");
        CFont* old = pDC->SelectObject(&m_fontPrinter);
        const CSize alphabet = pDC->GetTextExtent("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
        // The average letter width is the extent of the 52 letters divided by 52. This size is the
        // unit for margins, header and footer on the page.
        m_sizeChar = CSize(alphabet.cx / 52, alphabet.cy);
        m_sizePaper = CSize(pDC->GetDeviceCaps(HORZRES), pDC->GetDeviceCaps(VERTRES));
        // The table's width plus a margin of four letters on each side. The height follows from
        // the paper's proportions, so both axes are scaled alike. With letters of 5 by 10 and a
        // paper of 4800 by 6400 pixels, the logical page is 640 by 853.
        m_sizeLogicalPage.cx = kTableWidth + 8 * m_sizeChar.cx;
        m_sizeLogicalPage.cy = afxwin::MulDiv(m_sizeLogicalPage.cx, m_sizePaper.cy, m_sizePaper.cx);
        // Room for the rows: the column headings and six letter heights are taken off, covering
        // the header (2), the gap below it (1), the footer (2) and one to spare. In the example
        // above this leaves 853 - 12 - 60 = 781.
        m_nPageHeight = m_sizeLogicalPage.cy - kHeadingHeight - 6 * m_sizeChar.cy;
        const int rows = m_pPrintProgram != nullptr ? m_pPrintProgram->GetEntryCount() : 0;
        pInfo->SetMaxPage(static_cast<UINT>(CountPages(rows, m_nFirstRow, m_nPageHeight)));
        pInfo->m_nCurPage = 1;
        if (old != nullptr)
            pDC->SelectObject(old);
    });
}

void CVARDOFolderTabCtrl::OnEndPrinting(CDC*, CPrintInfo*) {
    m_fontPrinter.DeleteObject();
}

// Draws one page from top to bottom. Each part draws from y = 0, and the window origin is moved
// between the parts, so their order and the offsets belong together. It relies on the sizes and
// the font from OnBeginPrinting.
void CVARDOFolderTabCtrl::OnPrint(CDC* pDC, CPrintInfo* pInfo) {
    vardo::Guarded("CVARDOFolderTabCtrl::OnPrint", [&] {
        if (pDC == nullptr) {
            vardo::LogFailure("CVARDOFolderTabCtrl::OnPrint - Invalid DC");
            return;
        }
        if (pInfo == nullptr) {
            vardo::LogFailure("CVARDOFolderTabCtrl::OnPrint - Invalid print info");
            return;
        }
        CFont* old = pDC->SelectObject(&m_fontPrinter);
        if (old == nullptr) {
            vardo::LogFailure("CVARDOFolderTabCtrl::OnPrint - Failed to get current font");
            return;
        }
        // The mapping mode has to be set first, because the window and viewport extents have no
        // effect in the fixed modes. From here on, coordinates are logical units of the measured
        // page and no longer printer pixels.
        pDC->SetMapMode(MM_ANISOTROPIC);
        pDC->SetWindowExt(m_sizeLogicalPage);
        pDC->SetViewportExt(m_sizePaper);
        // A negative origin moves the content right, so x = 0 lies four letter widths inside the
        // left edge.
        pDC->SetWindowOrg(-4 * m_sizeChar.cx, 0);

        pInfo->m_rectDraw.SetRect(0, 0, m_sizeLogicalPage.cx - 8 * m_sizeChar.cx, 2 * m_sizeChar.cy);
        PrintHeader(pDC, pInfo);
        // Lowering the origin's y moves the following output down the page. With a letter height
        // of 10, the header takes 0 to 20, the headings start at 30 and the rows at 42.
        pDC->OffsetWindowOrg(0, -2 * m_sizeChar.cy);
        pDC->OffsetWindowOrg(0, -m_sizeChar.cy);

        pInfo->m_rectDraw.bottom = kHeadingHeight;
        CRect heading;
        // Has to precede the rows: it fills m_arrColumnRects, which DrawCell uses for its columns,
        // and returns the left and right edges for the row rectangles.
        PrintColumnHeadings(pDC, pInfo, &heading);
        pDC->OffsetWindowOrg(0, -kHeadingHeight);

        const int rows = m_pPrintProgram != nullptr ? m_pPrintProgram->GetEntryCount() : 0;
        int row = FirstRowOfPage(rows, m_nFirstRow, m_nPageHeight, static_cast<int>(pInfo->m_nCurPage));
        // The bottom of -1 prepares the overlap in the loop: the first row spans -2 to 6, the next
        // 5 to 13, so each row starts one unit above the bottom of the one before it.
        CRect rect(heading.left, 0, heading.right, -1);
        while (row < rows) {
            rect.top = rect.bottom - 1;
            rect.bottom = rect.top + kRowHeight;
            if (rect.bottom > m_nPageHeight)
                break;
            // DrawCell advances `row` itself, which is why the loop has no increment.
            DrawCell(pDC, &row, &rect);
        }

        pInfo->m_rectDraw.SetRect(0, 0, m_sizeLogicalPage.cx - 8 * m_sizeChar.cx, 2 * m_sizeChar.cy);
        // Sets the origin absolutely instead of offsetting it, so the footer sits at the foot of
        // the page however many rows were drawn. On a page 853 high with letters of 10, y = 0
        // lands at 833 and the two-line footer area ends at the edge.
        pDC->SetWindowOrg(-4 * m_sizeChar.cx, 2 * m_sizeChar.cy - m_sizeLogicalPage.cy);
        PrintFooter(pDC, pInfo);
        pDC->SetWindowOrg(0, 0);
        pDC->SelectObject(old);
    });
}

void CVARDOFolderTabCtrl::PrintHeader(CDC* pDC, CPrintInfo* pInfo) {
    vardo::Guarded("CVARDOFolderTabCtrl::PrintHeader", [&] {
        CRect rect = pInfo->m_rectDraw;
        CString title;
        title.Format("%s: \"%s\" %s:\"%s\"", vardo::LoadText(IDS_VARDO_PROGRAM).GetString(),
                     m_pPrintProgram != nullptr ? m_pPrintProgram->GetName().GetString() : "",
                     vardo::LoadText(IDS_VARDO_PRIORITY).GetString(),
                     m_pPrintProgram != nullptr ? m_pPrintProgram->GetPriority().GetString() : "");
        CFont bold;
        CFont* old = pDC->SelectObject(&m_fontPrinter);
        SelectPrinterFont(pDC, bold, FW_BOLD, -12);
        pDC->SetBkMode(TRANSPARENT);
        // Title and date share one rectangle, centred and right aligned. DT_NOPREFIX keeps an
        // ampersand in the program's name from being taken as an underline mark.
        pDC->DrawText(title, &rect, DT_CENTER | DT_SINGLELINE | DT_NOPREFIX);
        CFont normal;
        SelectPrinterFont(pDC, normal, FW_NORMAL, -12);
        pDC->DrawText(CTime::GetCurrentTime().Format("%d.%m.%Y"), &rect, DT_RIGHT | DT_SINGLELINE);
        pDC->SelectStockObject(BLACK_PEN);
        pDC->MoveTo(rect.left, rect.bottom);
        pDC->LineTo(rect.right, rect.bottom);
        // Takes `bold` and `normal` out of the DC before they are destroyed at the end of the
        // block.
        pDC->SelectObject(old);
    });
}

void CVARDOFolderTabCtrl::PrintColumnHeadings(CDC* pDC, CPrintInfo* pInfo, CRect* pRect) {
    vardo::Guarded("CVARDOFolderTabCtrl::PrintColumnHeadings", [&] {
        const CRect& area = pInfo->m_rectDraw;
        // The table begins 20 units right of the header's left edge, so on an area 600 wide the
        // columns share 580. The footer's text uses the same indent.
        const CRect heading(area.left + 20, area.top, area.right, area.top + kHeadingHeight);
        CFont* old = pDC->SelectObject(&m_fontPrinter);
        DrawFixedCell(pDC, heading);
        pDC->SelectObject(old);
        if (pRect != nullptr)
            *pRect = heading;
    });
}

void CVARDOFolderTabCtrl::DrawFixedCell(CDC* pDC, CRect rect) {
    vardo::Guarded("CVARDOFolderTabCtrl::DrawFixedCell", [&] {
        CBrush grey(RGB(216, 216, 216));
        pDC->FillRect(&rect, &grey);
        pDC->SelectStockObject(BLACK_PEN);
        pDC->MoveTo(rect.left, rect.top);
        pDC->LineTo(rect.right - 1, rect.top);
        pDC->LineTo(rect.right - 1, rect.bottom);
        pDC->LineTo(rect.left, rect.bottom);
        pDC->LineTo(rect.left, rect.top);
        CFont bold;
        SelectPrinterFont(pDC, bold, FW_BOLD, -7);
        pDC->SetBkMode(TRANSPARENT);
        const std::array<int, 12> widths = ColumnWidths(rect.Width());
        int left = rect.left;
        for (size_t column = 0; column < 12; ++column) {
            CRect cell(left, rect.top, left + widths[column], rect.bottom);
            // The last column gets no separator, as the frame already closes the table on the
            // right.
            if (column < 11) {
                pDC->MoveTo(cell.right, cell.top);
                pDC->LineTo(cell.right, cell.bottom);
            }
            CString text = vardo::LoadText(kColumns[column].heading);
            // The second column shows the position behind the ID, so its heading names the
            // coordinates in the form that DrawCell prints.
            if (column == 1)
                text.Format("%s (X, Y)", vardo::LoadText(kColumns[column].heading).GetString());
            pDC->DrawText(text, &cell, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
            // Kept for the rows of this page. DrawCell takes only left and right from it and sets
            // top and bottom per row.
            m_arrColumnRects[column] = cell;
            left = cell.right;
        }
        pDC->SelectObject(&m_fontPrinter);
    });
}

void CVARDOFolderTabCtrl::DrawCell(CDC* pDC, int* pRow, CRect* pRect) {
    vardo::Guarded("CVARDOFolderTabCtrl::DrawCell", [&] {
        const int row = *pRow;
        // Advanced before anything can return early; otherwise a missing entry would keep the loop
        // in OnPrint on the same row. Such an entry leaves its row's space blank.
        ++*pRow;
        CFont normal;
        SelectPrinterFont(pDC, normal, FW_NORMAL, -6);
        pDC->SetBkMode(TRANSPARENT);
        CVARDOWorkTableEntry* entry = m_pPrintProgram != nullptr ? m_pPrintProgram->getEntryAt(row) : nullptr;
        if (entry == nullptr) {
            pDC->SelectObject(&m_fontPrinter);
            return;
        }
        pDC->SelectStockObject(BLACK_PEN);
        pDC->MoveTo(pRect->left, pRect->top);
        pDC->LineTo(pRect->right - 1, pRect->top);
        pDC->LineTo(pRect->right - 1, pRect->bottom);
        pDC->LineTo(pRect->left, pRect->bottom);
        pDC->LineTo(pRect->left, pRect->top);

        // The unit depends on the cycle type: a cycle of 10 prints as "10 [min]" or "10 [s]", and
        // for DEF_CHANGE_VALUE as plain "10". With another type the column stays empty, whereas
        // the measure column below falls back to the type's own name.
        CString store;
        const CString cycleType = entry->GetTypeCycle();
        if (cycleType.CompareNoCase("DEF_MINUTES") == 0)
            store = Bracketed(entry->GetCycle(), "min");
        else if (cycleType.CompareNoCase("DEF_SECONDS") == 0)
            store = Bracketed(entry->GetCycle(), "s");
        else if (cycleType.CompareNoCase("DEF_CHANGE_VALUE") == 0)
            store = entry->GetCycle();
        CString measure;
        const CString microType = entry->GetTypeMicroCycle();
        if (microType.CompareNoCase("DEF_SECONDS") == 0)
            measure = Bracketed(entry->GetMicroCycle(), "s");
        else if (microType.CompareNoCase("DEF_MILLISECONDS") == 0)
            measure = Bracketed(entry->GetMicroCycle(), "ms");
        else
            measure = microType;

        const int y = static_cast<int>(entry->GetYPosition());
        CString number, place;
        number = vardo::DecimalText(row + 1);
        // X is counted from 0 and printed from 1, while Y selects a text from m_arrRowLetters. A Y
        // outside that array leaves the place after the comma empty rather than reading past its
        // end.
        place.Format("%s (%i, %s)", entry->GetId().GetString(), static_cast<int>(entry->GetXPosition()) + 1,
                     y >= 0 && y < m_arrRowLetters.GetSize() ? m_arrRowLetters[y].GetString() : "");
        IVARDOApplication* app = m_pApp != nullptr ? m_pApp : IVARDOApplication::Running();
        const CString type =
            app != nullptr ? app->GetTypeFromDefinedCommandType(entry->GetTypeName()) : entry->GetTypeName();
        // Must stay in the order of kColumns, since the loop below pairs text and cell by index
        // alone.
        const CString texts[12] = {number,
                                   place,
                                   entry->GetName(),
                                   type,
                                   entry->GetAddress(),
                                   entry->GetUnit(),
                                   YesNo(entry->IsActive()),
                                   YesNo(entry->IsFlash()),
                                   YesNo(entry->IsSram()),
                                   store,
                                   measure,
                                   entry->GetStartTime().Format(1031, 0)};
        for (size_t column = 0; column < 12; ++column) {
            CRect cell = m_arrColumnRects[column];
            cell.top = pRect->top;
            cell.bottom = pRect->bottom;
            if (column < 11) {
                pDC->MoveTo(cell.right, cell.top);
                pDC->LineTo(cell.right, cell.bottom);
            }
            pDC->DrawText(texts[column], &cell, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        }
        pDC->SelectObject(&m_fontPrinter);
    });
}

void CVARDOFolderTabCtrl::PrintFooter(CDC* pDC, CPrintInfo* pInfo) {
    vardo::Guarded("CVARDOFolderTabCtrl::PrintFooter", [&] {
        CRect rect = pInfo->m_rectDraw;
        pDC->SelectStockObject(BLACK_PEN);
        pDC->MoveTo(rect.left, rect.top);
        pDC->LineTo(rect.right, rect.top);
        CFont normal;
        // Height 0 keeps the printer font's own height, unlike the fixed sizes in header, headings
        // and rows.
        SelectPrinterFont(pDC, normal, FW_NORMAL, 0);
        pDC->SetBkMode(TRANSPARENT);
        rect.OffsetRect(0, -m_sizeChar.cy / 2);
        CString page;
        // The current page is set by the loop in PrintProgram and the total by OnBeginPrinting, so
        // the footer does no counting of its own.
        page.Format("%s %d von %d", vardo::LoadText(IDS_VARDO_HKV_PAGE).GetString(), pInfo->m_nCurPage,
                    pInfo->GetMaxPage());
        CRect text(rect.left + 20, rect.top, rect.right, rect.bottom);
        pDC->DrawText(page, &text, DT_LEFT | DT_SINGLELINE);
        // The empty step of the footer prints the year and the program's version.
        IVARDOApplication* app = m_pApp != nullptr ? m_pApp : IVARDOApplication::Running();
        CString version;
        version.Format("%s %s", CTime::GetCurrentTime().Format("%Y").GetString(),
                       app != nullptr ? app->GetApplicationVersion().GetString() : "");
        pDC->DrawText(version, &text, DT_RIGHT | DT_SINGLELINE);
        pDC->SelectObject(&m_fontPrinter);
    });
}
