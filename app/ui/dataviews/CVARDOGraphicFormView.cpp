/*
 * Hosts the chart with its buttons and the list of shown channels, and turns the picture into a
 * clipboard bitmap or a bitmap file. The shown channels are kept in three places, the list rows,
 * the key set m_shown and the chart's ids, which AddChannel, Remove and OnDestroy change together.
 * Changes to channels end in ViewGraphic, which drops the old axis ranges and draws at once. Copy
 * and save both take the pixels from the view through CaptureChart. Arrange sets the plot
 * rectangle, so it has to run before the chart can scale anything.
 */
#include "app/ui/dataviews/CVARDOGraphicFormView.h"

#include "afxwin/controls/HeaderCodes.h"
#include "afxwin/controls/ListViewCodes.h"
#include "afxwin/dialogs/CDataExchange.h"
#include "afxwin/gdi/CBitmap.h"
#include "afxwin/gdi/CBrush.h"
#include "afxwin/gdi/CClientDC.h"
#include "afxwin/gdi/CDC.h"
#include "afxwin/gdi/CPaintDC.h"
#include "afxwin/gdi/CPalette.h"
#include "afxwin/gdi/Clipboard.h"
#include "afxwin/gdi/GlobalMemory.h"
#include "afxwin/window/WaitCursor.h"
#include "afxwin/window/WinUserCodes.h"
#include "app/ui/framework/IVARDOApplication.h"
#include "app/core/Guard.h"
#include "app/document/CVARDOManagerDoc.h"
#include "app/records/CVARDOChannel.h"
#include "app/records/CVARDOData.h"
#include "app/model/CVARDOTroviBox.h"
#include "app/model/CVARDOWorkSpace.h"
#include "app/ui/Resource.h"
#include "app/ui/controls/CVARDOListCtrl.h"
#include "app/ui/dataviews/CVARDOExportFile.h"
#include "app/ui/framework/CVARDOFileDlg.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "win/ReplaceFileContent.h"
#include "win/WinBase.h"

#include <cstring>

IMPLEMENT_DYNCREATE(CVARDOGraphicFormView, CVARDOFormView)

namespace {

// The channel types whose values the chart never draws (bus readings and the undefined type).
constexpr const char* kGraphicHiddenTypes[] = {"DEF_READ_MBUS",   "DEF_MBUS_SYNC", "DEF_READ_MODBUS", "DEF_MODBUSTCP",
                                               "DEF_READ_FIELD",  "DEF_LONBUS",    "DEF_SBUS",        "DEF_CLBUS",
                                               "DEF_VE24COUNTER", "DEF_UNDEFINED"};
// LVS_SHOWSELALWAYS keeps the selection visible while the list does not have the focus.
constexpr int kGraphicListStyle = WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP | LVS_REPORT | LVS_SHOWSELALWAYS;
constexpr DWORD kGraphicSaveFlags = 0x846;
constexpr WORD kBitmapFileType = 0x4D42; // "BM"
// The length of the file header as stored in a bitmap file. The writing code uses this constant
// rather than sizeof, so the file layout does not depend on how the structure is packed.
constexpr int kBitmapFileHeaderSize = 14;

// The language texts of a switch, in the order they are loaded, with their failure lines.
constexpr CVARDOFormView::LanguageText kGraphicTexts[] = {
    {IDS_VARDO_VIEW, "CVARDOGraphicFormView::UpdateAllPages - Failed to read string for view button"},
    {IDS_VARDO_COPY, "CVARDOGraphicFormView::UpdateAllPages - Failed to read string for copy button"},
    {IDS_VARDO_SAVE, "CVARDOGraphicFormView::UpdateAllPages - Failed to read string for save button"},
    {IDS_VARDO_RESET, "CVARDOGraphicFormView::UpdateAllPages - Failed to read string for remove button"},
    {IDS_VARDO_CHANNEL, "CVARDOGraphicFormView::UpdateAllPages - Failed to read string for channel column"},
    {IDS_VARDO_COLOUR, "CVARDOGraphicFormView::UpdateAllPages - Failed to read string for color column"},
};
// In the same order as the first four entries of kGraphicTexts, because UpdateAllPages pairs them
// by index; entries 4 and 5 there are the column headers.
constexpr UINT kGraphicButtons[] = {IDC_VARDO_GRAPHIC_VIEW, IDC_VARDO_GRAPHIC_COPY, IDC_VARDO_GRAPHIC_SAVE,
                                    IDC_VARDO_GRAPHIC_REMOVE};

// Compares without regard to case. A type that is not in the table counts as showable.
bool IsHiddenGraphicType(const CString& type) {
    for (const char* hidden : kGraphicHiddenTypes)
        if (type.CompareNoCase(hidden) == 0)
            return true;
    return false;
}

// Upper case makes the lookups in m_shown independent of the spelling of an id. Each access to the
// set has to go through this function.
std::string GraphicKey(const CString& id) {
    CString key = id;
    key.MakeUpper();
    return key.GetString();
}

void SetHeaderText(CVARDOListCtrl& list, int column, const CString& text) {
    // The header copies the text during SetItem, so the shortened copy has to live until then.
    const CString shown = text.Left(80);
    HDITEM item{};
    item.mask = HDI_TEXT;
    item.pszText = const_cast<LPSTR>(shown.GetString());
    list.GetHeaderCtrl()->SetItem(column, &item);
}

} // namespace

BEGIN_MESSAGE_MAP(CVARDOGraphicFormView, CVARDOFormView)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_SIZE()
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_SETFOCUS()
ON_WM_MOUSEMOVE()
ON_BN_CLICKED(IDC_VARDO_GRAPHIC_VIEW, OnButtonView)
ON_BN_CLICKED(IDC_VARDO_GRAPHIC_COPY, OnButtonCopy)
ON_BN_CLICKED(IDC_VARDO_GRAPHIC_SAVE, OnButtonSave)
ON_BN_CLICKED(IDC_VARDO_GRAPHIC_REMOVE, OnButtonRemove)
ON_NOTIFY(NM_CLICK, IDC_VARDO_GRAPHIC_LIST, OnClickChannel)
ON_NOTIFY(NM_RCLICK, IDC_VARDO_GRAPHIC_LIST, OnRButtonClick)
END_MESSAGE_MAP()

CVARDOGraphicFormView::CVARDOGraphicFormView() : CVARDOFormView(IDD_VARDO_GRAPHIC_FORM) {}

CVARDOGraphicFormView::~CVARDOGraphicFormView() = default;

// After the exchange the button members have window handles. EnableButtons, GetCaptureRect and
// Arrange test for that, since they can be reached earlier.
void CVARDOGraphicFormView::DoDataExchange(CDataExchange* pDX) {
    CVARDOFormView::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_VARDO_GRAPHIC_VIEW, m_btnView);
    DDX_Control(pDX, IDC_VARDO_GRAPHIC_COPY, m_btnCopy);
    DDX_Control(pDX, IDC_VARDO_GRAPHIC_SAVE, m_btnSave);
    DDX_Control(pDX, IDC_VARDO_GRAPHIC_REMOVE, m_btnRemove);
    DDX_Control(pDX, IDC_VARDO_GRAPHIC_FRAME, m_frame);
}

// Called from many entry points and therefore run repeatedly. The chart gets the document only
// after the base class has succeeded, and gets it again on every call, so both keep using the same
// one.
BOOL CVARDOGraphicFormView::Initialize() {
    return vardo::Guarded("CVARDOGraphicFormView::Initialize", FALSE, [&]() -> BOOL {
        if (!CVARDOFormView::Initialize())
            return FALSE;
        m_chart.SetDocument(m_pDocument);
        return TRUE;
    });
}

// ---- the channels ------------------------------------------------------------------------------

CVARDOChannel* CVARDOGraphicFormView::FindShowableChannel(const CString& channelId) const {
    // Null for an id without a device part, an unknown device or channel, and a hidden type, so
    // callers have one test to make.
    CVARDOWorkSpace* workspace = m_pDocument != nullptr ? m_pDocument->GetWorkSpace() : nullptr;
    // The part before the first "::" names the device, the whole id names the channel within it:
    // "A1::7" looks up device "A1" and there the channel "A1::7".
    const int separator = channelId.Find("::");
    if (workspace == nullptr || separator < 0)
        return nullptr;
    NYXAutoRelease<CVARDOTroviBox> device = workspace->GetDeviceWithId(channelId.Left(separator));
    auto* channel =
        device.get() != nullptr ? dynamic_cast<CVARDOChannel*>(device->getChannelWithId(channelId)) : nullptr;
    return channel != nullptr && !IsHiddenGraphicType(channel->GetType()) ? channel : nullptr;
}

// Answers through pAccepted with 1 or 0, where 1 means that the channel can be drawn, has at least
// one sample and is not shown yet. The answer is set to 0 first, so that each early exit means a
// refusal.
void CVARDOGraphicFormView::CheckObjectId(const CString& channelId, int* pAccepted) {
    vardo::Guarded("CVARDOGraphicFormView::CheckObjectId", [&] {
        if (pAccepted == nullptr)
            return;
        *pAccepted = 0;
        Initialize();
        CVARDOChannel* channel = FindShowableChannel(channelId);
        const CVARDOData* data = channel != nullptr ? channel->GetData() : nullptr;
        if (data != nullptr && data->GetCount() > 0 && m_shown.count(GraphicKey(channelId)) == 0)
            *pAccepted = 1;
    });
}

// Expects an id that CheckObjectId has accepted: samples and duplicates are not checked again
// here, and a second add would give the channel another row. The new channel becomes the selected
// one, in the list and in the chart, so the read-out follows it at once.
void CVARDOGraphicFormView::AddChannel(const CString& channelId) {
    vardo::Guarded("CVARDOGraphicFormView::AddChannel", [&] {
        CWaitCursor wait;
        Initialize();
        CVARDOChannel* channel = FindShowableChannel(channelId);
        if (channel == nullptr || m_pList == nullptr)
            return;
        m_chart.AddChannel(channelId);
        m_shown.insert(GraphicKey(channelId));
        IVARDOApplication* app = IVARDOApplication::Running();
        const CString typeName = app != nullptr ? app->GetTypeFromDefinedCommandType(channel->GetType()) : CString();
        // The id travels with the row; the click handlers and InvalidateChannel find the channel
        // through GetItemID and not through the row number.
        const int row = m_pList->AddItem(m_pList->GetItemCount(), " " + channel->GetName(), typeName, channelId);
        // The second column shows the curve's colour on the colour of the channel type, with "---"
        // as a sample of the line.
        m_pList->SetItemText(row, 1, "---", IVARDOProgramView::GetColorOfCommandType(channel->GetType()),
                             channel->GetColor());
        for (int other = 0; other < m_pList->GetItemCount(); ++other)
            m_pList->SetSubItemSelectedState(other, 0, other == row ? TRUE : FALSE);
        m_pList->Invalidate();
        m_chart.SetSelectedChannel(channelId);
        // Both calls depend on the steps above: the buttons on m_shown, the drawing on the chart's
        // ids.
        EnableButtons();
        ViewGraphic();
    });
}

// A click on a row toggles it: selecting it makes its channel the one read out, and clicking it
// again leaves no channel selected. At most one row stays selected, as the chart reads out a
// single channel.
void CVARDOGraphicFormView::OnClickChannel(NMHDR*, LRESULT* pResult) {
    *pResult = 0;
    vardo::Guarded("CVARDOGraphicFormView::OnClickChannel", [&] {
        const int row = m_pList->m_lastClickedRow;
        const int column = m_pList->m_lastClickedColumn;
        // Clicks beside the rows or the two columns change nothing.
        if (row < 0 || column < 0 || column > 1)
            return;
        const BOOL selected = m_pList->GetSubItemSelectedState(row, column) ? FALSE : TRUE;
        m_pList->SetSubItemSelectedState(row, 0, selected);
        if (selected) {
            const CString id = m_pList->GetItemID(row);
            if (id.IsEmpty()) {
                vardo::LogFailure("CVARDOGraphicFormView::OnClickChannel - Empty channel ID");
                return;
            }
            m_chart.SetSelectedChannel(id);
        } else {
            // An empty id means no selection; OnMouseMove then leaves the chart alone.
            m_chart.SetSelectedChannel(CString());
        }
        for (int other = 0; other < m_pList->GetItemCount(); ++other)
            if (other != row)
                m_pList->SetSubItemSelectedState(other, 0, FALSE);
        m_pList->Invalidate();
    });
}

// Opens the properties of the channel in the clicked row without changing the selection. A click
// outside the rows gives an empty id and does nothing.
void CVARDOGraphicFormView::OnRButtonClick(NMHDR*, LRESULT* pResult) {
    *pResult = 0;
    vardo::Guarded("CVARDOGraphicFormView::OnRButtonClick", [&] {
        const int row = m_pList->m_lastClickedRow;
        const CString id = row >= 0 ? m_pList->GetItemID(row) : CString();
        if (!id.IsEmpty() && m_pDocument != nullptr)
            m_pDocument->EditSelectedElementProperty(id, "CHANNEL");
    });
}

// To be called when a channel's properties have changed: it takes over the new colours into the
// list and redraws with fresh ranges. TRUE is also the answer when there is nothing to update,
// such as an unknown channel or a view without a window.
BOOL CVARDOGraphicFormView::InvalidateChannel(const CString& channelId) {
    return vardo::Guarded("CVARDOGraphicFormView::InvalidateChannel", FALSE, [&]() -> BOOL {
        CVARDOWorkSpace* workspace = m_pDocument != nullptr ? m_pDocument->GetWorkSpace() : nullptr;
        if (workspace == nullptr || m_pMainView == nullptr || m_pList == nullptr || m_hWnd == nullptr)
            return TRUE;
        auto* channel = dynamic_cast<CVARDOChannel*>(workspace->GetChannelWithId(channelId));
        if (channel == nullptr)
            return TRUE;
        // The loop runs through all rows and compares without regard to case, like the keys in
        // m_shown.
        for (int row = 0; row < m_pList->GetItemCount(); ++row)
            if (m_pList->GetItemID(row).CompareNoCase(channelId) == 0)
                m_pList->SetItemColor(row, 1, IVARDOProgramView::GetColorOfCommandType(channel->GetType()),
                                      channel->GetColor());
        m_pList->Invalidate();
        ViewGraphic();
        return TRUE;
    });
}

// All four buttons need at least one shown channel. Buttons without a window yet are skipped, as
// this can run before the data exchange.
void CVARDOGraphicFormView::EnableButtons() {
    const BOOL any = m_shown.empty() ? FALSE : TRUE;
    for (CButton* button : {&m_btnView, &m_btnCopy, &m_btnSave, &m_btnRemove})
        if (::IsWindow(button->GetSafeHwnd()))
            button->EnableWindow(any);
}

// ---- emptying and drawing ---------------------------------------------------------------------

BOOL CVARDOGraphicFormView::Remove() {
    // Empties list, key set and chart first; EnableButtons and ViewGraphic then work on the empty
    // state, which disables the buttons and leaves only the white frame of the plot.
    return vardo::Guarded("CVARDOGraphicFormView::Remove", FALSE, [&]() -> BOOL {
        CWaitCursor wait;
        if (m_pList != nullptr && ::IsWindow(m_pList->GetSafeHwnd()))
            m_pList->DeleteAllItems();
        m_shown.clear();
        m_chart.RemoveAllChannels();
        EnableButtons();
        ViewGraphic();
        return TRUE;
    });
}

void CVARDOGraphicFormView::OnButtonRemove() {
    if (!Remove())
        vardo::LogFailure("CVARDOGraphicFormView::OnButtonRemove - Failed to remove all data");
}

// Reports success whatever Remove returned.
BOOL CVARDOGraphicFormView::RemoveForm() {
    Remove();
    return TRUE;
}

// Marking the range invalid has to come first: Redraw keeps the old axes as long as the view is
// valid, and samples or channels added since would not be taken into account.
void CVARDOGraphicFormView::ViewGraphic() {
    vardo::Guarded("CVARDOGraphicFormView::ViewGraphic", [&] {
        CWaitCursor wait;
        m_chart.InvalidateViewRange();
        RedrawChart();
    });
}

void CVARDOGraphicFormView::OnButtonView() {
    ViewGraphic();
}

// Drawn at once into the view, so that a copy or a save right after sees the new chart.
void CVARDOGraphicFormView::RedrawChart() {
    if (m_hWnd == nullptr)
        return;
    CClientDC dc(this);
    m_chart.Redraw(&dc);
    // Asks for a normal paint as well, without erasing, so the fresh drawing is not wiped in
    // between.
    Invalidate(FALSE);
}

// The CPaintDC stands outside the guarded part, so the update region is validated even if drawing
// ends early; otherwise Windows would keep sending paint messages.
void CVARDOGraphicFormView::OnPaint() {
    CPaintDC dc(this);
    vardo::Guarded("CVARDOGraphicFormView::OnPaint", [&] { m_chart.Redraw(&dc); });
}

// Fills the view in the button colour, on which the chart's labels stand outside the white plot.
// TRUE tells Windows that no further erasing is needed.
BOOL CVARDOGraphicFormView::OnEraseBkgnd(CDC* pDC) {
    CRect client;
    GetClientRect(&client);
    CBrush face(::GetSysColor(COLOR_BTNFACE));
    CBrush* previous = pDC->SelectObject(&face);
    pDC->Rectangle(&client);
    // The brush has to leave the device context before it is destroyed at the end of the method.
    pDC->SelectObject(previous);
    return TRUE;
}

// The window rectangle is in screen coordinates, but the height is the same in either system. The
// view button stands for the whole row.
int CVARDOGraphicFormView::ButtonHeight() {
    CRect button;
    m_btnView.GetWindowRect(&button);
    return button.Height();
}

// ---- copy and save -----------------------------------------------------------------------------

CRect CVARDOGraphicFormView::GetCaptureRect() {
    // The area that copy and save take: the client area without the button row, when the buttons
    // exist.
    CRect client;
    GetClientRect(&client);
    if (::IsWindow(m_btnView.GetSafeHwnd()))
        client.top = ButtonHeight() + 5;
    return client;
}

// Copies the pixels that the view shows at this moment, so the chart must have been drawn before.
// On success the bitmap belongs to the caller and is selected in no device context.
bool CVARDOGraphicFormView::CaptureChart(CBitmap& bitmap) {
    const CRect area = GetCaptureRect();
    if (area.Width() <= 0 || area.Height() <= 0)
        return false;
    CClientDC dc(this);
    CDC memory;
    // The bitmap is made compatible with the view's context and not with the memory context: a new
    // memory context holds a monochrome bitmap, and one made to match it would lose the colours.
    if (!memory.CreateCompatibleDC(&dc) || !bitmap.CreateCompatibleBitmap(&dc, area.Width(), area.Height()))
        return false;
    CBitmap* previous = memory.SelectObject(&bitmap);
    const BOOL copied = memory.BitBlt(0, 0, area.Width(), area.Height(), &dc, area.left, area.top, SRCCOPY);
    // Deselected before returning, because neither the clipboard nor GetDIBits can work with a
    // bitmap that is still selected.
    memory.SelectObject(previous);
    return copied != FALSE;
}

void CVARDOGraphicFormView::OnButtonCopy() {
    vardo::Guarded("CVARDOGraphicFormView::OnButtonCopy", [&] {
        CWaitCursor wait;
        CBitmap bitmap;
        // The capture comes first, so if it fails the clipboard keeps its contents.
        if (!CaptureChart(bitmap) || !OpenClipboard())
            return;
        ::EmptyClipboard();
        // Once the clipboard has taken the bitmap, the system owns the handle. Detach keeps the
        // CBitmap from deleting it; if the call fails, the CBitmap still owns it and cleans up.
        if (::SetClipboardData(CF_BITMAP, bitmap.GetSafeHandle()) != nullptr)
            bitmap.Detach();
        ::CloseClipboard();
    });
}

// The caller owns the returned block and has to free it with GlobalFree; null means that there was
// nothing to capture or the conversion failed.
HGLOBAL CVARDOGraphicFormView::GetGraphicHandleDIB() {
    return vardo::Guarded("CVARDOGraphicFormView::GetGraphicHandleDIB", HGLOBAL(nullptr), [&]() -> HGLOBAL {
        CBitmap bitmap;
        if (!CaptureChart(bitmap))
            return nullptr;
        // The screen is true colour: no palette of its own to build.
        return DDBToDIB(bitmap, BI_RGB, nullptr);
    });
}

// Builds one movable block with the info header, the colour table and the pixel rows one after the
// other, which WriteDIB can put into a file unchanged. Only uncompressed output is supported; the
// palette is not used.
HGLOBAL CVARDOGraphicFormView::DDBToDIB(CBitmap& bitmap, DWORD compression, CPalette*) {
    if (compression != BI_RGB || bitmap.GetSafeHandle() == nullptr)
        return nullptr;
    BITMAP shape{};
    if (bitmap.GetBitmap(&shape) == 0)
        return nullptr;
    BITMAPINFOHEADER header{};
    header.biSize = sizeof header;
    header.biWidth = shape.bmWidth;
    header.biHeight = shape.bmHeight;
    header.biPlanes = 1;
    header.biBitCount = static_cast<WORD>(shape.bmPlanes * shape.bmBitsPixel);
    header.biCompression = compression;
    // A colour table exists only up to 8 bits a pixel, where it has 2 to the power of the bit
    // count entries: 256 for 8 bits, none for 24 or 32.
    const DWORD colours = header.biBitCount <= 8 ? (1u << header.biBitCount) : 0;
    // Rows are padded to full 4 bytes. A width of 101 at 24 bits has 2424 bits, is rounded up to
    // 2432 and takes 304 bytes instead of 303.
    const DWORD rowBytes = ((static_cast<DWORD>(header.biWidth) * header.biBitCount + 31) & ~31u) / 8;
    header.biSizeImage = rowBytes * static_cast<DWORD>(header.biHeight);
    const SIZE_T size = sizeof header + colours * sizeof(RGBQUAD) + header.biSizeImage;
    HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE, size);
    auto* bytes = block != nullptr ? static_cast<BYTE*>(::GlobalLock(block)) : nullptr;
    // The allocation may have succeeded although the lock failed; the block is then freed here, as
    // nobody else knows it.
    if (bytes == nullptr) {
        if (block != nullptr)
            ::GlobalFree(block);
        return nullptr;
    }
    // The header has to be in the block before GetDIBits runs, which reads the wanted format from
    // it and writes the pixels behind the colour table.
    std::memcpy(bytes, &header, sizeof header);
    auto* info = reinterpret_cast<BITMAPINFO*>(bytes);
    const int rows =
        ::GetDIBits(nullptr, static_cast<HBITMAP>(bitmap.GetSafeHandle()), 0, static_cast<UINT>(header.biHeight),
                    bytes + sizeof header + colours * sizeof(RGBQUAD), info, DIB_RGB_COLORS);
    ::GlobalUnlock(block);
    // Fewer rows than the height mean an incomplete picture, which is given up along with its
    // block.
    if (rows != header.biHeight) {
        ::GlobalFree(block);
        return nullptr;
    }
    return block;
}

// Puts a file header in front of the block and writes both as one file. The block stays with the
// caller, and each path that locked it unlocks it again.
BOOL CVARDOGraphicFormView::WriteDIB(const CString& path, HGLOBAL dib) {
    return vardo::Guarded("CVARDOGraphicFormView::WriteDIB", FALSE, [&]() -> BOOL {
        const auto* bytes = dib != nullptr ? static_cast<const BYTE*>(::GlobalLock(dib)) : nullptr;
        if (bytes == nullptr)
            return FALSE;
        // GlobalSize can be somewhat larger than the size asked for. The whole block is written,
        // and bfSize counts it the same way.
        const SIZE_T size = ::GlobalSize(dib);
        if (size < sizeof(BITMAPINFOHEADER)) {
            ::GlobalUnlock(dib);
            return FALSE;
        }
        BITMAPINFOHEADER header{};
        std::memcpy(&header, bytes, sizeof header);
        BITMAPFILEHEADER file{};
        file.bfType = kBitmapFileType;
        file.bfSize = static_cast<DWORD>(kBitmapFileHeaderSize + size);
        // The pixels start behind both headers and the colour table: 14 + 40 = 54 for 32 bits, 14
        // + 40 + 256 * 4 = 1078 for 8 bits. The table size has to match the one DDBToDIB left room
        // for.
        file.bfOffBits = kBitmapFileHeaderSize + header.biSize +
                         (header.biBitCount < 16 ? (1u << header.biBitCount) * sizeof(RGBQUAD) : 0);
        std::string content(reinterpret_cast<const char*>(&file), kBitmapFileHeaderSize);
        // The content is a copy, so the block can be unlocked before the file is written.
        content.append(reinterpret_cast<const char*>(bytes), size);
        ::GlobalUnlock(dib);
        if (!win::ReplaceFileContent(win::PosixPath(path), content, win::ReplaceMode::KeepExisting)) {
            vardo::LogFailure("CVARDOGraphicFormView::WriteDIB - Failed to write file: " + path);
            CVARDOExportFile::ReportNotWritten(this, path);
            return FALSE;
        }
        return TRUE;
    });
}

void CVARDOGraphicFormView::OnButtonSave() {
    vardo::Guarded("CVARDOGraphicFormView::OnButtonSave", [&] {
        // The picture is taken before the dialog opens. It is read from the view's pixels, which
        // the dialog could cover.
        HGLOBAL dib = GetGraphicHandleDIB();
        if (dib == nullptr) {
            vardo::LogFailure("CVARDOGraphicFormView::OnButtonSave - Failed to create bitmap from graphic");
            return;
        }
        CVARDOFileDlg dialog(FALSE, "bmp", "*.bmp", kGraphicSaveFlags, "Bitmap (*.bmp)|*.bmp||", this);
        if (dialog.DoModal() != IDOK) {
            ::GlobalFree(dib);
            // When the dialog is cancelled the block is freed here; otherwise SaveToBitmap takes
            // it over and frees it.
            return;
        }
        CWaitCursor wait;
        SaveToBitmap(dialog.GetPathName(), dib);
    });
}

// The picture is written as it was taken; a failed write is logged by WriteDIB and not reported.
void CVARDOGraphicFormView::SaveToBitmap(const CString& path, HGLOBAL dib) {
    // The block is freed after the attempt whether or not the file could be written, so the caller
    // must not use it afterwards.
    WriteDIB(path, dib);
    ::GlobalFree(dib);
}

// ---- language ----------------------------------------------------------------------------------

BOOL CVARDOGraphicFormView::UpdateAllPages(HINSTANCE hInstance) {
    return vardo::Guarded("CVARDOGraphicFormView::UpdateAllPages", FALSE, [&]() -> BOOL {
        // The conditions are checked one by one so that the log tells which of them stopped the
        // language switch.
        if (!Initialize()) {
            vardo::LogFailure("CVARDOGraphicFormView::UpdateAllPages - Failed to initialize");
            return FALSE;
        }
        if (m_pMainView == nullptr) {
            vardo::LogFailure("CVARDOGraphicFormView::UpdateAllPages - Invalid view");
            return FALSE;
        }
        if (hInstance == nullptr) {
            vardo::LogFailure("CVARDOGraphicFormView::UpdateAllPages - Invalid instance");
            return FALSE;
        }
        // All texts are loaded before the first is shown, so a text that cannot be read leaves the
        // view entirely in the previous language.
        CString texts[std::size(kGraphicTexts)];
        if (!LoadLanguageTexts(hInstance, kGraphicTexts, std::size(kGraphicTexts), texts))
            return FALSE;
        for (std::size_t button = 0; button < std::size(kGraphicButtons); ++button)
            SetDlgItemText(kGraphicButtons[button], texts[button]);
        // Columns that do not exist yet need nothing: InitColumns loads their titles itself when
        // it creates them.
        if (m_pList != nullptr && m_bColumnsCreated) {
            SetHeaderText(*m_pList, 0, texts[4]);
            SetHeaderText(*m_pList, 1, texts[5]);
            m_pList->Invalidate();
        }
        return TRUE;
    });
}

// ---- the window --------------------------------------------------------------------------------

int CVARDOGraphicFormView::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    // A result of -1 makes Windows give up the creation of the window, here also when the channel
    // list cannot be made.
    return vardo::Guarded("CVARDOGraphicFormView::OnCreate", -1, [&]() -> int {
        if (CVARDOFormView::OnCreate(lpCreateStruct) == -1)
            return -1;
        // Needs the window handle, so it follows the base class call.
        m_dropTarget.Register(this);
        if (!CreateTable()) {
            vardo::LogFailure("CVARDOGraphicFormView::OnCreate - Failed to create table");
            return -1;
        }
        return 0;
    });
}

// Replaces an existing list by a new one. The new control goes into m_pList only when its window
// exists, and the column flag is cleared because the new list starts without columns.
BOOL CVARDOGraphicFormView::CreateTable() {
    if (m_pList != nullptr && ::IsWindow(m_pList->GetSafeHwnd())) {
        m_pList->DeleteAllItems();
        m_pList->DestroyWindow();
    }
    m_bColumnsCreated = false;
    auto list = std::make_unique<CVARDOListCtrl>();
    // Created with an empty rectangle; Arrange gives it its place and size later.
    if (!list->CreateEx(WS_EX_CLIENTEDGE, "SysListView32", nullptr, kGraphicListStyle, CRect(0, 0, 0, 0), this,
                        IDC_VARDO_GRAPHIC_LIST))
        return FALSE;
    list->SetFont(GetFont());
    list->SetExtendedStyle(LVS_EX_GRIDLINES);
    m_pList = std::move(list);
    return TRUE;
}

// Creates the two columns once per list. The widths come from the list's present width, so Arrange
// moves the list first.
void CVARDOGraphicFormView::InitColumns() {
    if (m_bColumnsCreated || m_pList == nullptr || !::IsWindow(m_pList->GetSafeHwnd()))
        return;
    CRect list;
    m_pList->GetWindowRect(&list);
    // With the 105 pixels that Arrange gives the list, width is 100, the channel column 100 * 10 /
    // 18 = 55 and the colour column 100 - 55 - 2 = 43.
    const int width = list.Width() - 5;
    const int channel = width * 10 / 18;
    CString text;
    text.LoadString(IDS_VARDO_CHANNEL);
    m_pList->InsertColumn(0, text, LVCFMT_LEFT, channel);
    text.LoadString(IDS_VARDO_COLOUR);
    m_pList->InsertColumn(1, text, LVCFMT_LEFT, width - channel - 2);
    m_bColumnsCreated = true;
}

// The base class call comes first, as Arrange does nothing until the view button has a window.
void CVARDOGraphicFormView::OnInitialUpdate() {
    CVARDOFormView::OnInitialUpdate();
    if (!Initialize())
        vardo::LogFailure("CVARDOGraphicFormView::OnInitialUpdate - Failed to initialize form view");
    EnableButtons();
    Arrange();
}

void CVARDOGraphicFormView::OnSize(UINT nType, int cx, int cy) {
    CVARDOFormView::OnSize(nType, cx, cy);
    // A minimized or empty window would give a plot without any extent, so the last layout is
    // kept.
    if (nType != SIZE_MINIMIZED && cx != 0 && cy != 0)
        vardo::Guarded("CVARDOGraphicFormView::OnSize", [&] { Arrange(); });
}

// The plot right of its labels, the channel list right of the plot, both level with each other
// in the framed area below the buttons.
void CVARDOGraphicFormView::Arrange() {
    // Size messages can arrive before the controls exist.
    if (!::IsWindow(m_btnView.GetSafeHwnd()))
        return;
    CRect area;
    GetClientRect(&area);
    area.top = ButtonHeight() + 3;
    // The frame keeps its place, hidden: the window layer's statics fill their face, which would
    // cover the chart drawn on the view below it, and the plot draws its own frame.
    m_frame.MoveWindow(&area);
    m_frame.ShowWindow(SW_HIDE);
    // With a client area of 700 by 500 and buttons 25 high, area.top is 28 and the plot goes from
    // 55, 63 to 580, 445. The list below starts at 585, 63 with a height of 472 - 90 = 382 and so
    // ends at 445 too; the 90 is the sum of the margins 35 and 55.
    m_chart.m_rectPlot = CRect(area.left + 55, area.top + 35, area.right - 120, area.bottom - 55);
    // The scales were computed for the old rectangle, so the next Redraw has to derive them again.
    m_chart.InvalidateViewRange();
    if (m_pList != nullptr)
        m_pList->MoveWindow(area.right - 115, area.top + 35, 105, area.Height() - 90);
    // Only now does the list have the width from which the columns are divided.
    InitColumns();
    Invalidate();
}

void CVARDOGraphicFormView::OnMouseMove(UINT nFlags, CPoint point) {
    vardo::Guarded("CVARDOGraphicFormView::OnMouseMove", [&] {
        // Without a shown and a selected channel there is nothing to read out, and the tip window
        // is not created either.
        if (!m_chart.GetChannelIds().empty() && !m_chart.GetSelectedChannel().IsEmpty())
            m_chart.OnMouseMove(point);
    });
    // Outside the guarded part, so the base class sees each move, whatever the chart did with it.
    CVARDOFormView::OnMouseMove(nFlags, point);
}

void CVARDOGraphicFormView::OnSetFocus(CWnd* pOldWnd) {
    CVARDOFormView::OnSetFocus(pOldWnd);
    // Catches up on whatever was not possible earlier: the document for the chart, the state of
    // the buttons and the columns. All these steps can be repeated without effect when they are
    // already done.
    vardo::Guarded("CVARDOGraphicFormView::OnSetFocus", [&] {
        Initialize();
        EnableButtons();
        InitColumns();
        Invalidate();
    });
}

// Takes apart what the view has built while its window still exists. The base class comes last for
// that reason, and outside the guarded part so that it runs in any case.
void CVARDOGraphicFormView::OnDestroy() {
    vardo::Guarded("CVARDOGraphicFormView::OnDestroy", [&] {
        m_shown.clear();
        m_chart.RemoveAllChannels();
        // The tip has a window only after the mouse has moved over the chart.
        if (m_chart.GetTooltip().GetSafeHwnd() != nullptr)
            m_chart.GetTooltip().DestroyWindow();
        m_dropTarget.Revoke();
        if (m_pList != nullptr && ::IsWindow(m_pList->GetSafeHwnd())) {
            m_pList->DeleteAllItems();
            m_pList->DestroyWindow();
        }
        // Later calls find m_pList null and return or skip the list, as they test for it.
        m_pList.reset();
    });
    CVARDOFormView::OnDestroy();
}
