// One page of a tab window: the page window, its caption and the key under which the layout
// builder and the main frame find it again.
#pragma once

#include "afx/CObject.h"
#include "afx/CString.h"

class CVARDOTabWnd;
class CWnd;

class CVARDOTabItem : public CObject {
public:
    CVARDOTabItem(CVARDOTabWnd* pOwner, LPCSTR lpszCaption);

    // The page window while it is a live window.
    CWnd* GetWnd() const;
    // The page, also while it waits for its window.
    CWnd* GetPage() const { return m_pPane; }
    CString GetCaption() const { return m_strCaption; }
    // Relabels the tab too once the item is in its tab window.
    void SetCaption(LPCSTR lpszCaption);
    void SetKey(LPCSTR lpszKey) { m_strKey = lpszKey; }
    CString GetKey() const { return m_strKey; }

private:
    friend class CVARDOTabWnd;

    BOOL m_bEnabled = TRUE;
    CWnd* m_pPane = nullptr;
    // The page object waits for its window until the tab is first shown or its page is asked
    // for; the class name begins the failure lines then, as it would have at once.
    BOOL m_bWindowLater = FALSE;
    BOOL m_bEnableLater = FALSE;
    CString m_strMaker;
    CVARDOTabWnd* m_pOwner = nullptr;
    int m_nIndex = -1;
    CString m_strKey;
    CString m_strCaption;
};
