// The most recently used files: kept in the profile ("<section>\File1"…), newest first, and
// shown in a menu in place of the item of the first file's command.
#pragma once

#include "afx/CString.h"

#include <vector>

class CCmdUI;

class CRecentFileList {
public:
    CRecentFileList(UINT nStart, LPCSTR lpszSection, LPCSTR lpszEntryFormat, int nSize, int nMaxDispLen = 0);
    // (nMaxDispLen: the menu shows whole paths.)
    virtual ~CRecentFileList();

    int GetSize() const { return static_cast<int>(m_paths.size()); }
    // The entry at `nIndex` (empty when there is none there).
    CString operator[](int nIndex) const;
    // Moves or puts `lpszPathName` first; the oldest falls off a full list.
    virtual void Add(LPCSTR lpszPathName);
    virtual void Remove(int nIndex);
    virtual void ReadList();
    virtual void WriteList();
    // Replaces the list's items of the menu being updated by "&1 path", "&2 path" …; without
    // files the first item stays, disabled.
    virtual void UpdateMenu(CCmdUI* pCmdUI);

protected:
    UINT m_nStart;
    CString m_strSectionName;
    CString m_strEntryFormat;
    int m_nSize;
    CString m_strOriginal; // the menu's own text of the first item
    std::vector<CString> m_paths;
};
