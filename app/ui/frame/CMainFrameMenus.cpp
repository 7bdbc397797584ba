// The entries of the main frame's menu bar that the menu resource lacks: the recent program and
// workspace submenus of "Datei", the VE24 tool bar entry of "Ansicht", the external devices
// submenu of "Extras" and the handbook entry of "?". They are made once, after the frame's
// creation, rebuilt when a recent list changes, and forgotten before a language switch replaces
// the menu bar.
#include "app/ui/frame/CMainFrame.h"

#include "afxwin/docview/CRecentFileList.h"
#include "afxwin/window/Menu.h"
#include "afxwin/window/WinUserCodes.h"
#include "app/ui/framework/IVARDOApplication.h"
#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/ui/Resource.h"
#include "zukcommon/CFileUtility.h"

#include <map>

namespace {

constexpr UINT kWirelessReceiversText = 755;
constexpr int kRecentProgramMenuSlots = 4;
// The VE24 entry stands before "Statusleiste", the external devices after "Datenblockgrösse...",
// the handbook before "Info ...".
constexpr UINT kVE24EntryPosition = 5;
constexpr UINT kExternalDevicesPosition = 17;
constexpr UINT kHandBookPosition = 0;

// Appends one item per association whose text is not empty; the key is the command id.
// The items stand in the order of their command ids, which is their lists' order (the recent
// workspaces newest first); the map's own order is its hash table's.
void FillFromMap(HMENU popup, CMapStringToString& map) {
    std::map<UINT, CString> items;
    POSITION position = map.GetStartPosition();
    while (position != nullptr) {
        CString key, text;
        map.GetNextAssoc(position, key, text);
        if (!text.IsEmpty())
            items[static_cast<UINT>(atoi(key))] = text;
    }
    for (const auto& [command, text] : items)
        ::AppendMenu(popup, MF_STRING, static_cast<UINT_PTR>(command), text);
}

// The key of a menu map is its item's command id.
void SetItem(CMapStringToString& map, UINT command, const CString& text) {
    CString id;
    id.Format("%u", command);
    map.SetAt(id, text);
}

void EmptyPopup(HMENU popup) {
    while (::RemoveMenu(popup, 0, MF_BYPOSITION)) {
    }
}

} // namespace

HMENU CMainFrame::TopLevelPopup(CWnd* frame, int topLevel) const {
    const HMENU bar = frame != nullptr ? frame->GetMenuHandle() : nullptr;
    const HMENU popup = bar != nullptr ? ::GetSubMenu(bar, topLevel) : nullptr;
    if (popup != nullptr)
        return popup;
    return m_hDynamicMenu != nullptr ? ::GetSubMenu(m_hDynamicMenu, topLevel) : nullptr;
}

void CMainFrame::AddSubMenuItem(HMENU menu, UINT id, const CString& text) {
    vardo::Guarded("CMainFrame::AddSubMenuItem", [&] {
        if (menu == nullptr)
            return LogFailureOf("AddSubMenuItem", "Invalid menu");
        if (text.IsEmpty())
            return LogFailureOf("AddSubMenuItem", "Empty menu item name");
        ::AppendMenu(menu, MF_STRING, id, text);
    });
}

void CMainFrame::InsertSubMenuItem(HMENU menu, UINT position, UINT id, const CString& text) {
    vardo::Guarded("CMainFrame::InsertSubMenuItem", [&] {
        if (menu == nullptr)
            return LogFailureOf("InsertSubMenuItem", "Invalid menu");
        if (text.IsEmpty())
            return LogFailureOf("InsertSubMenuItem", "Empty menu item name");
        ::InsertMenu(menu, position, MF_BYPOSITION | MF_STRING, id, text);
    });
}

void CMainFrame::RemoveSubMenuItem(HMENU menu, UINT id) {
    vardo::Guarded("CMainFrame::RemoveSubMenuItem", [&] {
        if (menu == nullptr)
            return LogFailureOf("RemoveSubMenuItem", "Invalid menu");
        ::RemoveMenu(menu, id, MF_BYCOMMAND);
    });
}

BOOL CMainFrame::AddSubMenuWithId(CWnd* frame, int topLevel, UINT position, UINT id, const CString& text,
                                  HMENU* entry) {
    return vardo::Guarded("CMainFrame::AddSubMenuWithId", FALSE, [&]() -> BOOL {
        const HMENU popup = TopLevelPopup(frame, topLevel);
        if (popup == nullptr || text.IsEmpty()) {
            LogFailureOf("AddSubMenuWithId", popup == nullptr ? "Invalid sub menu" : "Empty menu item name");
            return FALSE;
        }
        InsertSubMenuItem(popup, position, id, text);
        *entry = popup;
        return TRUE;
    });
}

HMENU CMainFrame::AddSubMenuInFileMenu(CWnd* frame, const CString& text, CMapStringToString& map) {
    const HMENU file = TopLevelPopup(frame, kFileMenu);
    const UINT position = file != nullptr ? static_cast<UINT>(::GetMenuItemCount(file) - 2) : 0;
    return AddPopup("AddSubMenuInFileMenu", frame, kFileMenu, position, text, map);
}

HMENU CMainFrame::AddSubMenu(CWnd* frame, int topLevel, UINT position, const CString& text, CMapStringToString& map) {
    return AddPopup("AddSubMenu", frame, topLevel, position, text, map);
}

HMENU CMainFrame::AddPopup(const char* operation, CWnd* frame, int topLevel, UINT position, const CString& text,
                           CMapStringToString& map) {
    return vardo::Guarded(vardo::Where("CMainFrame", operation).GetString(), static_cast<HMENU>(nullptr),
                          [&]() -> HMENU {
        if (frame == nullptr)
            return LogFailureOf(operation, "Invalid frame window"), nullptr;
        if (text.IsEmpty())
            return LogFailureOf(operation, "Empty menu item name"), nullptr;
        if (frame->GetMenuHandle() == nullptr)
            return LogFailureOf(operation, "Invalid menu bar"), nullptr;
        const HMENU parent = TopLevelPopup(frame, topLevel);
        if (parent == nullptr)
            return LogFailureOf(operation, "Invalid sub menu"), nullptr;
        const HMENU popup = ::CreatePopupMenu();
        if (popup == nullptr)
            return LogFailureOf(operation, "Failed to create menu"), nullptr;
        ::InsertMenu(parent, position, MF_BYPOSITION | MF_POPUP, reinterpret_cast<UINT_PTR>(popup), text);
        FillFromMap(popup, map);
        return popup;
    });
}

BOOL CMainFrame::UpdateSubMenuWithPopup(CWnd* frame, int topLevel, HMENU popup, CMapStringToString& map) {
    return vardo::Guarded("CMainFrame::UpdateSubMenuWithPopup", FALSE, [&]() -> BOOL {
        const char* failure = frame == nullptr                  ? "Invalid frame window"
                              : popup == nullptr                ? "Invalid update menu"
                              : frame->GetMenuHandle() == nullptr ? "Invalid menu bar"
                              : TopLevelPopup(frame, topLevel) == nullptr ? "Invalid sub menu"
                                                                          : nullptr;
        if (failure != nullptr) {
            LogFailureOf("UpdateSubMenuWithPopup", failure);
            return FALSE;
        }
        const HMENU parent = TopLevelPopup(frame, topLevel);
        for (int position = 0; position < ::GetMenuItemCount(parent); ++position)
            if (::GetSubMenu(parent, position) == popup) {
                EmptyPopup(popup);
                FillFromMap(popup, map);
            }
        return TRUE;
    });
}

// The submenu taken out of the menu bar is freed: nothing else holds it.
void CMainFrame::RemoveSubMenuFromMenu(CWnd* frame, int topLevel, HMENU popup) {
    vardo::Guarded("CMainFrame::RemoveSubMenuFromMenu", [&] {
        const char* failure = frame == nullptr                            ? "Invalid frame window"
                              : frame->GetMenuHandle() == nullptr         ? "Invalid menu bar"
                              : TopLevelPopup(frame, topLevel) == nullptr ? "Invalid sub menu"
                                                                          : nullptr;
        if (failure != nullptr)
            return LogFailureOf("RemoveSubMenuFromMenu", failure);
        const HMENU parent = TopLevelPopup(frame, topLevel);
        for (int position = ::GetMenuItemCount(parent) - 1; position >= 0; --position)
            if (::GetSubMenu(parent, position) == popup) {
                EmptyPopup(popup);
                ::DeleteMenu(parent, static_cast<UINT>(position), MF_BYPOSITION);
            }
    });
}

void CMainFrame::RemoveSubMenu(CWnd* frame, int topLevel, UINT position) {
    vardo::Guarded("CMainFrame::RemoveSubMenu", [&] {
        if (const HMENU parent = TopLevelPopup(frame, topLevel))
            ::DeleteMenu(parent, position, MF_BYPOSITION);
    });
}

void CMainFrame::ClearSubMenu(CWnd* frame, int topLevel, UINT position) {
    vardo::Guarded("CMainFrame::ClearSubMenu", [&] {
        const HMENU parent = TopLevelPopup(frame, topLevel);
        if (const HMENU popup = parent != nullptr ? ::GetSubMenu(parent, static_cast<int>(position)) : nullptr)
            EmptyPopup(popup);
    });
}

// A recent submenu is made once and afterwards filled anew; `kind` names it in the log lines.
BOOL CMainFrame::ShowRecentMenu(HMENU& popup, UINT text, CMapStringToString& map, const char* operation,
                                const char* kind) {
    if (popup == nullptr) {
        popup = AddSubMenuInFileMenu(this, vardo::LoadText(text), map);
        if (popup == nullptr) {
            LogFailureOf(operation, CString("Failed to create ") + kind + " sub menu");
            return FALSE;
        }
    } else if (!UpdateSubMenuWithPopup(this, kFileMenu, popup, map)) {
        LogFailureOf(operation, CString("Failed to update ") + kind + " sub menu");
        return FALSE;
    }
    return TRUE;
}

BOOL CMainFrame::CreateLastOpenProgramMenuItem() {
    return vardo::Guarded("CMainFrame::CreateLastOpenProgramMenuItem", FALSE, [&]() -> BOOL {
        m_recentPrograms.RemoveAll();
        for (int slot = 1; slot <= kRecentProgramMenuSlots && m_pApp != nullptr; ++slot) {
            CString key;
            key.Format("LastOpenProgram%d", slot);
            const CString path = m_pApp->GetProfileString("Settings", key, "");
            if (!path.IsEmpty() && zuk::CFileUtility::existFile(path.GetString()))
                SetItem(m_recentPrograms, ID_VARDO_RECENT_PROGRAM_FIRST + slot - 1, path);
        }
        return ShowRecentMenu(m_hRecentProgramMenu, IDS_VARDO_RECENT_PROGRAMS, m_recentPrograms,
                              "CreateLastOpenProgramMenuItem", "program");
    });
}

BOOL CMainFrame::CreateLastOpenWorkspaceMenuItem() {
    return vardo::Guarded("CMainFrame::CreateLastOpenWorkspaceMenuItem", FALSE, [&]() -> BOOL {
        m_recentWorkspaces.RemoveAll();
        CRecentFileList* recent = m_pApp != nullptr ? m_pApp->GetRecentFileList() : nullptr;
        if (recent == nullptr)
            return TRUE;
        for (int position = 0; position < recent->GetSize(); ++position) {
            const CString path = (*recent)[position];
            if (!path.IsEmpty() && zuk::CFileUtility::existFile(path.GetString()))
                SetItem(m_recentWorkspaces, ID_VARDO_RECENT_WORKSPACE_FIRST + static_cast<UINT>(position), path);
        }
        return ShowRecentMenu(m_hRecentWorkspaceMenu, IDS_VARDO_RECENT_WORKSPACES, m_recentWorkspaces,
                              "CreateLastOpenWorkspaceMenuItem", "workspace");
    });
}

BOOL CMainFrame::CreateViewVE24MenuItem() {
    return vardo::Guarded("CMainFrame::CreateViewVE24MenuItem", FALSE, [&]() -> BOOL {
        if (m_pApp == nullptr || !m_pApp->IsTBQEdition())
            return TRUE;
        return AddCommandEntry(kViewMenu, kVE24EntryPosition, ID_VARDO_VIEW_VE24_ENTRY_TOOLBAR,
                               IDS_VARDO_VE24_ENTRY_TOOLBAR, m_hVE24ViewEntry,
                               "CMainFrame::CreateViewVE24MenuItem - Failed to add ve24 view toolbar submenu: ");
    });
}

BOOL CMainFrame::CreateViewHelpHandBookMenuItem() {
    return vardo::Guarded("CMainFrame::CreateViewHelpHandBookMenuItem", FALSE, [&]() -> BOOL {
        m_bHelpHandBookExist = CheckHelpInstalation() ? 1 : 0;
        if (!m_bHelpHandBookExist || vardo::LoadText(IDS_VARDO_HAND_BOOK).IsEmpty())
            return TRUE;
        return AddCommandEntry(kHelpMenu, kHandBookPosition, ID_VARDO_HELP_HANDBOOK, IDS_VARDO_HAND_BOOK,
                               m_hHandBookEntry,
                               "CMainFrame::CreateViewHelpHandBookMenuItem - Failed to add help submenu: ");
    });
}

// A single item is made once; its failure line ends with the item's text.
BOOL CMainFrame::AddCommandEntry(int topLevel, UINT position, UINT command, UINT text, HMENU& entry,
                                 const char* failure) {
    if (entry != nullptr)
        return TRUE;
    const CString name = vardo::LoadText(text);
    if (AddSubMenuWithId(this, topLevel, position, command, name, &entry))
        return TRUE;
    vardo::LogFailure(failure + name);
    return FALSE;
}

BOOL CMainFrame::CreateViewExternalDevicesMenuItem() {
    return vardo::Guarded("CMainFrame::CreateViewExternalDevicesMenuItem", FALSE, [&]() -> BOOL {
        if (m_hExternalDevicesMenu != nullptr)
            return TRUE;
        CMapStringToString devices;
        SetItem(devices, ID_VARDO_TROVIMODULE_CONFIG, vardo::LoadText(IDS_VARDO_TROVI_MODULE));
        SetItem(devices, ID_NYX_WIRELESS_RECEIVER, vardo::LoadText(kWirelessReceiversText));
        m_hExternalDevicesMenu = AddSubMenu(this, kExtrasMenu, kExternalDevicesPosition,
                                            vardo::LoadText(IDS_VARDO_EXTERNAL_DEVICES), devices);
        if (m_hExternalDevicesMenu == nullptr) {
            LogFailureOf("CreateViewExternalDevicesMenuItem", "Failed to create external devices sub menu");
            return FALSE;
        }
        return TRUE;
    });
}

BOOL CMainFrame::CreateViewVE24FirmwareUploadMenuItem() {
    return TRUE;
}

// Before the menu bar is replaced: the submenus go with their entries; the two single items stay
// in the old bar, and forgetting their popups lets the creators add them to the new one.
BOOL CMainFrame::RemoveAllCreatedMenus() {
    return vardo::Guarded("CMainFrame::RemoveAllCreatedMenus", FALSE, [&]() -> BOOL {
        const struct {
            HMENU* member;
            int topLevel;
        } created[] = {{&m_hRecentProgramMenu, kFileMenu},
                       {&m_hRecentWorkspaceMenu, kFileMenu},
                       {&m_hExternalDevicesMenu, kExtrasMenu},
                       {&m_hVE24ViewEntry, kViewMenu},
                       {&m_hHandBookEntry, kHelpMenu}};
        for (const auto& entry : created)
            if (*entry.member != nullptr) {
                RemoveSubMenuFromMenu(this, entry.topLevel, *entry.member);
                *entry.member = nullptr;
            }
        return TRUE;
    });
}

BOOL CMainFrame::CreateDynamicMenus() {
    // Each failure is logged by its creator and stops nothing.
    CreateViewVE24MenuItem();
    CreateLastOpenProgramMenuItem();
    CreateViewHelpHandBookMenuItem();
    CreateLastOpenWorkspaceMenuItem();
    CreateViewExternalDevicesMenuItem();
    CreateViewVE24FirmwareUploadMenuItem();
    return TRUE;
}

BOOL CMainFrame::CheckHelpInstalation() {
    return vardo::Guarded("CMainFrame::CheckHelpInstalation", FALSE, [&]() -> BOOL {
        CString helpFile;
        if (m_pApp == nullptr || !m_pApp->ChangeAndGetExtensionForHelpFile(helpFile))
            return FALSE;
        const BOOL installed = zuk::CFileUtility::existFile(helpFile.GetString()) ? TRUE : FALSE;
        m_pApp->SetHelpInstalled(installed);
        return installed;
    });
}
