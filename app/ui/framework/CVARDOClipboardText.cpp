#include "app/ui/framework/CVARDOClipboardText.h"

#include "afxwin/gdi/Clipboard.h"
#include "afxwin/gdi/GlobalMemory.h"
#include "afxwin/window/CWnd.h"

#include <cstring>

bool CVARDOClipboardText::Put(CWnd& owner, const CString& text) {
    const SIZE_T size = static_cast<SIZE_T>(text.GetLength()) + 1;
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, size);
    void* bytes = block != nullptr ? GlobalLock(block) : nullptr;
    if (bytes == nullptr) {
        if (block != nullptr)
            GlobalFree(block);
        return false;
    }
    std::memcpy(bytes, static_cast<LPCSTR>(text), size);
    GlobalUnlock(block);
    if (!owner.OpenClipboard()) {
        GlobalFree(block);
        return false;
    }
    EmptyClipboard();
    const bool taken = SetClipboardData(CF_TEXT, block) != nullptr;
    CloseClipboard();
    if (!taken)
        GlobalFree(block);
    return taken;
}
