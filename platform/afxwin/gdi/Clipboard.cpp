/*
 * Maps Win32's clipboard calls onto Qt's system clipboard. Data goes both ways as a copy: setting
 * hands Qt the text or image and keeps the caller's handle, and reading compares Qt's content with
 * the kept handle and makes a new one only when they differ. One shared state holds the open flag
 * and a handle per format. Setting, reading and emptying work only between OpenClipboard and
 * CloseClipboard.
 */
#include "afxwin/gdi/Clipboard.h"

#include "afxwin/gdi/GdiTable.h"
#include "afxwin/window/QtText.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <cstring>
#include <vector>

namespace {

// The clipboard's own state: whether it is open, and the handle of each format's data. The
// clipboard owns those handles, set by a caller or made when read, and frees them when the data
// changes or the clipboard is emptied.
struct ClipboardState {
    bool open = false;
    HGLOBAL text = nullptr;
    HBITMAP bitmap = nullptr;
};

ClipboardState& State() {
    static auto& state = *new ClipboardState; // lives as long as the process
    return state;
}

// Null before the application object exists; the public calls then fail instead of reaching Qt.
QClipboard* SystemClipboard() {
    return QGuiApplication::instance() != nullptr ? QGuiApplication::clipboard() : nullptr;
}

// Takes ownership of the block and frees the one it replaces. Setting the same handle twice must
// not free it, as it is still the current one.
void KeepText(HGLOBAL memory) {
    HGLOBAL previous = std::exchange(State().text, memory);
    if (previous != nullptr && previous != memory)
        GlobalFree(previous);
}

void KeepBitmap(HBITMAP bitmap) {
    HBITMAP previous = std::exchange(State().bitmap, bitmap);
    if (previous != nullptr && previous != bitmap)
        DeleteObject(previous);
}

// The block's text up to its zero byte, never past its end.
std::string TextOfBlock(HGLOBAL memory) {
    // The size bounds strnlen, so a block without a zero byte is read to its end and no further.
    const SIZE_T size = GlobalSize(memory);
    const auto* bytes = static_cast<const char*>(GlobalLock(memory));
    if (bytes == nullptr)
        return std::string();
    std::string text(bytes, strnlen(bytes, size));
    GlobalUnlock(memory);
    return text;
}

HGLOBAL BlockOfText(const std::string& text) {
    // One byte more than the text, for the closing zero that c_str() supplies.
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE | GMEM_SHARE, text.size() + 1);
    if (auto* bytes = static_cast<char*>(GlobalLock(memory))) {
        std::memcpy(bytes, text.c_str(), text.size() + 1);
        GlobalUnlock(memory);
    }
    return memory;
}

HANDLE SetText(QClipboard& clipboard, HANDLE memory) {
    // Refused before anything changes, so ownership stays with the caller when null comes back.
    if (GlobalSize(memory) == 0)
        return nullptr;
    clipboard.setText(afxwin::ToQString(TextOfBlock(memory)));
    KeepText(memory);
    return memory;
}

// Only a handle whose record is a bitmap is accepted; on refusal the clipboard and the kept bitmap
// stay as they were.
HANDLE SetBitmap(QClipboard& clipboard, HANDLE bitmap) {
    afxwin::GdiRecord* record = afxwin::GdiTable::Find(static_cast<HBITMAP>(bitmap));
    if (record == nullptr || record->kind != afxwin::GdiKind::Bitmap)
        return nullptr;
    clipboard.setImage(record->image);
    KeepBitmap(static_cast<HBITMAP>(bitmap));
    return bitmap;
}

HANDLE GetText(const QClipboard& clipboard) {
    const QMimeData* data = clipboard.mimeData();
    if (data == nullptr || !data->hasText())
        return nullptr;
    // The block set or read before still holds this text: the same handle again.
    const std::string text = afxwin::FromQString(data->text());
    // Another program may have changed the clipboard since. KeepText then frees the earlier block,
    // and a pointer or handle a caller still has from it is dead.
    if (State().text == nullptr || TextOfBlock(State().text) != text)
        KeepText(BlockOfText(text));
    return State().text;
}

HANDLE GetBitmap(const QClipboard& clipboard) {
    const QMimeData* data = clipboard.mimeData();
    if (data == nullptr || !data->hasImage())
        return nullptr;
    // Converted to the format that memory bitmaps use here, so that the comparison below meets
    // like with like and the new record can be drawn on.
    const QImage image = clipboard.image().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return nullptr;
    afxwin::GdiRecord* kept = afxwin::GdiTable::Find(State().bitmap);
    // Drawing on the kept bitmap after it was set also makes the images differ; the next read then
    // deletes it and returns a new handle.
    if (kept == nullptr || kept->kind != afxwin::GdiKind::Bitmap || kept->image != image) {
        afxwin::GdiRecord record{afxwin::GdiKind::Bitmap};
        record.image = image;
        KeepBitmap(afxwin::GdiTable::Add(record));
    }
    return State().bitmap;
}

} // namespace

BOOL OpenClipboard(HWND) {
    ClipboardState& state = State();
    // A second open fails even from the same caller, since the state records no owner window.
    if (state.open || SystemClipboard() == nullptr)
        return FALSE;
    state.open = true;
    return TRUE;
}

BOOL CloseClipboard() {
    // FALSE when it was not open. The kept handles stay, so data set remains owned after closing.
    return std::exchange(State().open, false) ? TRUE : FALSE;
}

BOOL EmptyClipboard() {
    QClipboard* clipboard = SystemClipboard();
    if (!State().open || clipboard == nullptr)
        return FALSE;
    clipboard->clear();
    // Both handles are freed here, including those that GetClipboardData handed out.
    KeepText(nullptr);
    KeepBitmap(nullptr);
    return TRUE;
}

HANDLE SetClipboardData(UINT uFormat, HANDLE hMem) {
    QClipboard* clipboard = SystemClipboard();
    if (!State().open || clipboard == nullptr || hMem == nullptr)
        return nullptr;
    if (uFormat == CF_TEXT)
        return SetText(*clipboard, hMem);
    if (uFormat == CF_BITMAP)
        return SetBitmap(*clipboard, hMem);
    // Other formats are refused, and the caller still owns hMem.
    return nullptr;
}

HANDLE GetClipboardData(UINT uFormat) {
    QClipboard* clipboard = SystemClipboard();
    if (!State().open || clipboard == nullptr)
        return nullptr;
    if (uFormat == CF_TEXT)
        return GetText(*clipboard);
    if (uFormat == CF_BITMAP)
        return GetBitmap(*clipboard);
    return nullptr;
}

BOOL IsClipboardFormatAvailable(UINT format) {
    QClipboard* clipboard = SystemClipboard();
    const QMimeData* data = clipboard != nullptr ? clipboard->mimeData() : nullptr;
    if (data == nullptr)
        return FALSE;
    // Asks Qt directly, so data put there by other programs counts too.
    return (format == CF_TEXT && data->hasText()) || (format == CF_BITMAP && data->hasImage()) ? TRUE : FALSE;
}
