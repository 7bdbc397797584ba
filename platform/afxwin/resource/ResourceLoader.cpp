/*
 * Finds compiled resources in module tables and matches key messages against accelerator tables.
 * An accelerator handle is simply a pointer to the module's constant table, so translation reads
 * the entries in place.
 */
#include "afxwin/resource/ResourceLoader.h"

#include "afxwin/window/InputState.h"
#include "afxwin/window/WinUserCodes.h"
#include "afxwin/window/CWnd.h"

HACCEL LoadAccelerators(HINSTANCE instance, UINT id) {
    HRSRC found = FindResource(instance, MAKEINTRESOURCE(id), RT_ACCELERATOR);
    return found != nullptr ? reinterpret_cast<HACCEL>(const_cast<void*>(win::ResourceData(found))) : nullptr;
}

int TranslateAccelerator(HWND hWnd, HACCEL accelerators, const MSG* message) {
    if (accelerators == nullptr || message == nullptr ||
        (message->message != WM_KEYDOWN && message->message != WM_SYSKEYDOWN))
        return 0;
    const auto* table = reinterpret_cast<const afxwin::AcceleratorTableResource*>(accelerators);
    const afxwin::InputState& input = afxwin::InputState::Instance();
    // Gathers the modifiers in the entries' own flag bits so that they can be compared as one
    // value.
    BYTE held = 0;
    held |= input.KeyState(VK_SHIFT) < 0 ? FSHIFT : 0;
    held |= input.KeyState(VK_CONTROL) < 0 ? FCONTROL : 0;
    held |= input.KeyState(VK_MENU) < 0 ? FALT : 0;
    for (std::size_t i = 0; i < table->count; ++i) {
        const afxwin::AcceleratorResource& entry = table->entries[i];
        const BYTE wanted = entry.fVirt & (FSHIFT | FCONTROL | FALT);
        // The modifiers must match exactly: an entry for Ctrl+S does not answer Ctrl+Shift+S. The
        // first matching entry wins.
        if ((entry.fVirt & FVIRTKEY) && entry.key == message->wParam && wanted == held) {
            // The command goes in the low word; the 1 in the high word marks it as coming from an
            // accelerator.
            SendMessage(hWnd, WM_COMMAND, MAKELONG(entry.cmd, 1), 0);
            return 1;
        }
    }
    return 0;
}

namespace afxwin {

const void* FindResourceData(UINT id, LPCSTR type, HINSTANCE fallback) {
    HRSRC found = FindResource(win::GetResourceModule(), MAKEINTRESOURCE(id), type);
    if (found == nullptr && fallback != nullptr)
        found = FindResource(fallback, MAKEINTRESOURCE(id), type);
    return win::ResourceData(found);
}

} // namespace afxwin
