/*
 * Keeps an ordered vector of paths and moves it between the application's profile and a menu.
 * ReadList fills the vector, Add and Remove change it in memory, and WriteList puts it back, so a
 * change is lost unless WriteList follows. UpdateMenu rebuilds the menu items from the vector when
 * the command update reaches their place. The size given to the constructor bounds the vector, the
 * profile entries read and the command ids used.
 */
#include "afxwin/docview/CRecentFileList.h"

#include "afxwin/docview/DocViewCodes.h"
#include "afxwin/window/CCmdUI.h"
#include "afxwin/docview/CWinApp.h"
#include "afxwin/window/Menu.h"

#include <algorithm>

// A negative size becomes 0, and Add then leaves the list empty.
CRecentFileList::CRecentFileList(UINT nStart, LPCSTR lpszSection, LPCSTR lpszEntryFormat, int nSize, int)
    : m_nStart(nStart), m_strSectionName(lpszSection), m_strEntryFormat(lpszEntryFormat), m_nSize(std::max(nSize, 0)) {}

CRecentFileList::~CRecentFileList() = default;

CString CRecentFileList::operator[](int nIndex) const {
    return nIndex >= 0 && nIndex < GetSize() ? m_paths[static_cast<std::size_t>(nIndex)] : CString();
}

void CRecentFileList::Add(LPCSTR lpszPathName) {
    if (lpszPathName == nullptr || *lpszPathName == '\0' || m_nSize == 0)
        return;
    // Copied before the erase, so a pointer into one of the list's own entries still gives the
    // right text.
    const CString path(lpszPathName);
    // Erasing an equal path first keeps entries unique: with size 3, adding C to A, B, C gives C,
    // A, B, and adding D then gives D, C, A.
    m_paths.erase(std::remove(m_paths.begin(), m_paths.end(), path), m_paths.end());
    m_paths.insert(m_paths.begin(), path);
    if (GetSize() > m_nSize)
        m_paths.resize(static_cast<std::size_t>(m_nSize));
}

void CRecentFileList::Remove(int nIndex) {
    if (nIndex >= 0 && nIndex < GetSize())
        m_paths.erase(m_paths.begin() + nIndex);
}

void CRecentFileList::ReadList() {
    CWinApp* app = AfxGetApp();
    // Cleared before the application is looked up, so without one the list ends up empty.
    m_paths.clear();
    if (app == nullptr)
        return;
    for (int i = 0; i < m_nSize; ++i) {
        CString entry;
        entry.Format(m_strEntryFormat, i + 1);
        CString path = app->GetProfileString(m_strSectionName, entry, "");
        // Empty entries are skipped, so the paths after a gap move up.
        if (!path.IsEmpty())
            m_paths.push_back(path);
    }
}

void CRecentFileList::WriteList() {
    CWinApp* app = AfxGetApp();
    if (app == nullptr)
        return;
    app->WriteProfileString(m_strSectionName, nullptr, nullptr); // entries of files that fell off go
    for (int i = 0; i < GetSize(); ++i) {
        CString entry;
        entry.Format(m_strEntryFormat, i + 1);
        app->WriteProfileString(m_strSectionName, entry, m_paths[static_cast<std::size_t>(i)]);
    }
}

void CRecentFileList::UpdateMenu(CCmdUI* pCmdUI) {
    HMENU menu = pCmdUI->m_hMenu;
    if (menu == nullptr)
        return;
    const UINT first = ID_FILE_MRU_FILE1 + m_nStart;
    // Read on the first update, while the item still has its own text; later the same id carries a
    // path.
    if (m_strOriginal.IsEmpty()) {
        char original[256] = {};
        ::GetMenuString(menu, pCmdUI->m_nID, original, sizeof original, MF_BYCOMMAND);
        m_strOriginal = original;
    }
    if (m_paths.empty()) {
        if (!m_strOriginal.IsEmpty())
            ::ModifyMenu(menu, pCmdUI->m_nIndex, MF_BYPOSITION | MF_STRING, pCmdUI->m_nID, m_strOriginal);
        pCmdUI->Enable(FALSE);
        return;
    }
    // Runs over the full size, not the current count, so items left from a longer list go too.
    for (int i = 0; i < m_nSize; ++i)
        ::DeleteMenu(menu, first + static_cast<UINT>(i), MF_BYCOMMAND);
    // From index 5, three files land at 5, 6 and 7; the index ends at 8 and is stepped back to 7,
    // the last item made.
    for (int i = 0; i < GetSize(); ++i) {
        CString text;
        text.Format("&%d %s", i + 1, static_cast<LPCSTR>(m_paths[static_cast<std::size_t>(i)]));
        ::InsertMenu(menu, pCmdUI->m_nIndex++, MF_BYPOSITION | MF_STRING, first + static_cast<UINT>(i), text);
    }
    // The update loop goes on after the items just made (which are enabled).
    pCmdUI->m_nIndex--;
    pCmdUI->m_nIndexMax = static_cast<UINT>(::GetMenuItemCount(menu));
    pCmdUI->m_bEnableChanged = TRUE;
}
