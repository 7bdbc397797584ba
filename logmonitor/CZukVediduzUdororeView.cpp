/*
 * Shows the document's lines in a rich edit and carries out the menu's copy, save, font and column
 * commands. OnUpdate is the way in for text: it pulls the pending lines from the document, puts
 * them at the top and cuts old text off the end. Commands that change a column or the level write
 * to the document's atomics, which the receiver's threads read while formatting. The font lives in
 * m_font, is loaded in OnInitialUpdate, reaches the control through ApplyFont and goes back to the
 * registry in OnDestroy.
 */
#include "CZukVediduzUdororeView.h"

#include "CMainFrame.h"
#include "CZukVediduzUdororeApp.h"
#include "CZukVediduzUdororeDoc.h"
#include "Resource.h"
#include "afxwin/dialogs/CFontDialog.h"
#include "afxwin/gdi/CClientDC.h"
#include "afxwin/gdi/Clipboard.h"
#include "afxwin/gdi/DialogUnits.h"
#include "afxwin/gdi/GlobalMemory.h"
#include "afxwin/window/CCmdUI.h"

#include <cstring>

IMPLEMENT_DYNCREATE(CZukVediduzUdororeView, CRichEditView)

BEGIN_MESSAGE_MAP(CZukVediduzUdororeView, CRichEditView)
ON_WM_DESTROY()
ON_COMMAND(ID_COPY_ALL, OnCopyAll)
ON_COMMAND(ID_EDIT_COPY, OnEditCopy)
ON_COMMAND(ID_FILE_SAVE, OnFileSave)
ON_COMMAND(ID_FILE_SAVE_AS, OnFileSaveAs)
ON_COMMAND(ID_CHOOSE_FONT, OnChooseFont)
ON_COMMAND(ID_NORMAL_FONT, OnNormalFont)
ON_CBN_SELCHANGE(ID_LEVEL_COMBO, OnLevelChanged)
// Date, filter and time lie side by side; the thread switch stands apart from them.
ON_COMMAND_RANGE(ID_SHOW_DATE, ID_SHOW_TIME, OnShowSwitch)
ON_COMMAND_RANGE(ID_SHOW_THREAD, ID_SHOW_THREAD, OnShowSwitch)
ON_UPDATE_COMMAND_UI_RANGE(ID_SHOW_DATE, ID_SHOW_TIME, OnUpdateShowSwitch)
ON_UPDATE_COMMAND_UI_RANGE(ID_SHOW_THREAD, ID_SHOW_THREAD, OnUpdateShowSwitch)
ON_COMMAND(ID_FILE_PRINT, OnFilePrint)
ON_COMMAND(ID_FILE_PRINT_DIRECT, OnFilePrint)
ON_COMMAND(ID_FILE_PRINT_PREVIEW, OnFilePrintPreview)
END_MESSAGE_MAP()

namespace {

constexpr const char* kFontSection = CZukVediduzUdororeApp::kPropertiesSection;
constexpr int kPointsPerInch = 72;
constexpr int kTwipsPerPixel = 15;
constexpr int kBoldWeight = 700;

} // namespace

// Replaces just the colour, with a dark grey; face, size and styles come from the FontSettings
// defaults, whose own colour is a dark blue.
CZukVediduzUdororeView::FontSettings CZukVediduzUdororeView::NormalFont() {
    FontSettings font;
    font.color = RGB(50, 50, 50);
    return font;
}

// The size rule of the program this view stands in for: pixels first, then 15 twips a pixel
// (at 96 pixels per inch, 10 points give 195 twips).
LONG CZukVediduzUdororeView::TwipsOf(int points, int pixelsPerInch) {
    // The integer division must come before the multiplication: 96 * 10 / 72 gives 13 and 13 * 15
    // gives 195, whereas multiplying first would give 200.
    return static_cast<LONG>(pixelsPerInch * points / kPointsPerInch * kTwipsPerPixel);
}

CZukVediduzUdororeView::FontSettings CZukVediduzUdororeView::FromChosenFont(const LOGFONT& font, COLORREF color,
                                                                            int pixelsPerInch) {
    FontSettings chosen;
    const int height = font.lfHeight < 0 ? -font.lfHeight : font.lfHeight;
    // The half pixel makes up for the rounding in OnChooseFont. At 96 pixels per inch 10 points
    // become 13 pixels, and 13.5 * 72 / 96 = 10.125 gives 10 again; without it 9.75 would be cut
    // to 9.
    chosen.size = static_cast<int>((height + 0.5) * kPointsPerInch / pixelsPerInch);
    chosen.face = font.lfFaceName;
    chosen.color = color;
    // Bold is kept as a yes or no, and just the weight 700 counts: 600 or 900 gives 0.
    chosen.bold = font.lfWeight == kBoldWeight ? 1 : 0;
    chosen.italic = font.lfItalic != 0 ? 1 : 0;
    return chosen;
}

// Null when no document is attached or it is of another class, so callers test the result.
CZukVediduzUdororeDoc* CZukVediduzUdororeView::GetDocument() const {
    return dynamic_cast<CZukVediduzUdororeDoc*>(CRichEditView::GetDocument());
}

BOOL CZukVediduzUdororeView::PreCreateWindow(CREATESTRUCT& cs) {
    if (!CRichEditView::PreCreateWindow(cs))
        return FALSE;
    // No word wrap: long lines stay one line and the horizontal scroll bar serves them.
    cs.style |= ES_MULTILINE | ES_READONLY | ES_NOHIDESEL | ES_AUTOHSCROLL | ES_AUTOVSCROLL | WS_HSCROLL | WS_VSCROLL;
    return TRUE;
}

void CZukVediduzUdororeView::OnInitialUpdate() {
    CRichEditView::OnInitialUpdate();
    CWinApp* app = AfxGetApp();
    const FontSettings defaults;
    m_font.face = app->GetProfileString(kFontSection, "FontType", defaults.face);
    m_font.size = static_cast<int>(app->GetProfileInt(kFontSection, "FontSize", defaults.size));
    // The profile stores integers, so the colour passes through int both ways; RGB(0, 0, 128) is
    // 0x00800000 and fits without loss.
    m_font.color =
        static_cast<COLORREF>(app->GetProfileInt(kFontSection, "FontColor", static_cast<int>(defaults.color)));
    m_font.italic = static_cast<int>(app->GetProfileInt(kFontSection, "FontItalic", defaults.italic));
    m_font.bold = static_cast<int>(app->GetProfileInt(kFontSection, "FontBold", defaults.bold));
    ApplyFont();
}

// Font changes made during the session are written to the registry here, before the base class
// handles the destruction.
void CZukVediduzUdororeView::OnDestroy() {
    CWinApp* app = AfxGetApp();
    app->WriteProfileString(kFontSection, "FontType", m_font.face);
    app->WriteProfileInt(kFontSection, "FontSize", m_font.size);
    app->WriteProfileInt(kFontSection, "FontColor", static_cast<int>(m_font.color));
    app->WriteProfileInt(kFontSection, "FontItalic", m_font.italic);
    app->WriteProfileInt(kFontSection, "FontBold", m_font.bold);
    CRichEditView::OnDestroy();
}

int CZukVediduzUdororeView::PixelsPerInch() {
    CClientDC dc(this);
    return dc.GetDeviceCaps(LOGPIXELSY);
}

// One character format for the whole text: the default one and that of the selection.
void CZukVediduzUdororeView::ApplyFont() {
    CHARFORMAT format{};
    format.cbSize = sizeof format;
    // Bold and italic are in the mask even when they are off: a masked effect whose bit is clear
    // is switched off, while an unmasked one would keep its old state.
    format.dwMask = CFM_FACE | CFM_SIZE | CFM_COLOR | CFM_BOLD | CFM_ITALIC;
    format.dwEffects = (m_font.bold ? CFE_BOLD : 0u) | (m_font.italic ? CFE_ITALIC : 0u);
    format.yHeight = TwipsOf(m_font.size, PixelsPerInch());
    format.crTextColor = m_font.color;
    // Copies at most LF_FACESIZE - 1 characters into a zeroed structure, so a long name is cut and
    // still ends with a null.
    std::strncpy(format.szFaceName, m_font.face, LF_FACESIZE - 1);
    CRichEditCtrl& edit = GetRichEditCtrl();
    edit.SetDefaultCharFormat(format);
    edit.SetSelectionCharFormat(format);
}

void CZukVediduzUdororeView::OnUpdate(CView*, LPARAM lHint, CObject*) {
    CRichEditCtrl& edit = GetRichEditCtrl();
    // Emptying comes before the selection test. It removes any selection along with the text, so a
    // clear is not held up by one.
    if (lHint > 0)
        SetWindowText("");
    long start = 0;
    long end = 0;
    edit.GetSel(start, end);
    if (start != end)
        return; // the user holds a selection: the lines wait in the document
    CZukVediduzUdororeDoc* document = GetDocument();
    if (document == nullptr)
        return;
    // Taking the lines empties the document's store, so this must come after the tests above: a
    // return past this point would lose them.
    const std::string lines = document->TakePending();
    if (lines.empty())
        return;
    const long keep = document->MessageBufferSize();
    // Drawing stays off while text is inserted and cut, to avoid flicker. No return may stand
    // between here and SetRedraw(TRUE), or the window would stop painting.
    SetRedraw(FALSE);
    edit.SetSel(0, 0);
    edit.ReplaceSel(lines.c_str(), FALSE);
    // The slack of a fifth spares a cut at each update. With a size of 30000 nothing is removed up
    // to 36000 characters; beyond that the text is cut back to 30000. The newest lines are at the
    // top, so the oldest go, and the cut may fall within a line.
    if (edit.GetTextLength() > static_cast<long>(1.2 * keep)) {
        edit.SetSel(keep, -1);
        edit.ReplaceSel("", FALSE);
    }
    // Leaves an empty selection at the top, where the newest line is; a selection left standing
    // would block the next update.
    edit.SetSel(0, 0);
    SetRedraw(TRUE);
    Invalidate(TRUE);
    UpdateWindow();
}

CString CZukVediduzUdororeView::WholeText() {
    CString text;
    GetWindowText(text);
    return text;
}

void CZukVediduzUdororeView::CopyToClipboard(const CString& text) {
    if (!OpenClipboard())
        return;
    EmptyClipboard();
    // The clipboard needs movable memory, and CF_TEXT needs the closing null, hence the extra
    // byte.
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, static_cast<SIZE_T>(text.GetLength()) + 1);
    if (memory != nullptr) {
        if (void* bytes = GlobalLock(memory)) {
            std::memcpy(bytes, static_cast<LPCSTR>(text), static_cast<std::size_t>(text.GetLength()) + 1);
            GlobalUnlock(memory);
            // On success the system owns the memory, so it is not freed here. It must be unlocked
            // before it is handed over.
            SetClipboardData(CF_TEXT, memory);
        }
    }
    CloseClipboard();
}

void CZukVediduzUdororeView::OnCopyAll() {
    CRichEditCtrl& edit = GetRichEditCtrl();
    edit.SetSel(0, -1);
    CopyToClipboard(edit.GetSelText());
    // Drops the selection again, since OnUpdate takes no lines while one stands. A selection the
    // user had before is lost.
    edit.SetSel(0, 0);
}

void CZukVediduzUdororeView::OnEditCopy() {
    const CString selection = GetRichEditCtrl().GetSelText();
    // CopyToClipboard empties the clipboard first, so without this test copying nothing would wipe
    // what it holds.
    if (!selection.IsEmpty())
        CopyToClipboard(selection);
}

// Saves the text in the window; lines still pending in the document are not part of it.
void CZukVediduzUdororeView::OnFileSave() {
    if (CZukVediduzUdororeDoc* document = GetDocument())
        document->SaveText(WholeText(), FALSE);
}

void CZukVediduzUdororeView::OnFileSaveAs() {
    if (CZukVediduzUdororeDoc* document = GetDocument())
        document->SaveText(WholeText(), TRUE);
}

void CZukVediduzUdororeView::OnChooseFont() {
    const int pixelsPerInch = PixelsPerInch();
    LOGFONT preset{};
    std::strncpy(preset.lfFaceName, m_font.face, LF_FACESIZE - 1);
    preset.lfCharSet = DEFAULT_CHARSET;
    // A negative height asks for the character height rather than the cell height. MulDiv rounds:
    // 10 points at 96 pixels per inch give -13.
    preset.lfHeight = -afxwin::MulDiv(m_font.size, pixelsPerInch, kPointsPerInch);
    preset.lfItalic = static_cast<BYTE>(m_font.italic);
    preset.lfWeight = m_font.bold ? FW_BOLD : FW_NORMAL;
    CFontDialog dialog(&preset, CF_SCREENFONTS | CF_EFFECTS);
    dialog.m_cf.rgbColors = m_font.color;
    if (dialog.DoModal() == IDOK) {
        LOGFONT chosen{};
        dialog.GetCurrentFont(&chosen);
        // Uses the same pixels per inch as the preset, so confirming an unchanged size of 10
        // points keeps it. On cancel m_font stays and is simply applied again.
        m_font = FromChosenFont(chosen, dialog.GetColor(), pixelsPerInch);
    }
    ApplyFont();
}

void CZukVediduzUdororeView::OnNormalFont() {
    m_font = NormalFont();
    ApplyFont();
}

// The combo box index itself is the level, so its entries must stand in level order. The level
// goes to the registry for the next start and to the document for lines still to come.
void CZukVediduzUdororeView::OnLevelChanged() {
    CZukVediduzUdororeApp* app = TheMonitorApp();
    if (app == nullptr || app->MainFrame() == nullptr)
        return;
    const int level = app->MainFrame()->ToolBar().LevelCombo().GetCurSel();
    if (level < 0)
        return;
    CZukVediduzUdororeApp::WriteWindowPriority(level);
    if (CZukVediduzUdororeDoc* document = GetDocument())
        document->SetLevelThreshold(level);
}

// The pointer leads into the document and must not be kept beyond its life; both callers use it at
// once. An id without a switch gives null.
std::atomic<int>* CZukVediduzUdororeView::SwitchOf(UINT nID) const {
    CZukVediduzUdororeDoc* document = GetDocument();
    if (document == nullptr)
        return nullptr;
    switch (nID) {
    case ID_SHOW_DATE:
        return &document->m_bShowDate;
    case ID_SHOW_TIME:
        return &document->m_bShowTime;
    case ID_SHOW_FILTER:
        return &document->m_bShowFilter;
    case ID_SHOW_THREAD:
        return &document->m_bShowThread;
    default:
        return nullptr;
    }
}

void CZukVediduzUdororeView::OnShowSwitch(UINT nID) {
    // The receiver's threads read the switch for the next line they format, so lines already shown
    // keep their columns.
    if (std::atomic<int>* shown = SwitchOf(nID))
        *shown = *shown != 0 ? 0 : 1;
}

void CZukVediduzUdororeView::OnUpdateShowSwitch(CCmdUI* pCmdUI) {
    std::atomic<int>* shown = SwitchOf(pCmdUI->m_nID);
    pCmdUI->Enable(TRUE);
    // An id without a switch, or a view without its document, shows an enabled item with no check
    // mark.
    pCmdUI->SetCheck(shown != nullptr && *shown != 0);
}
