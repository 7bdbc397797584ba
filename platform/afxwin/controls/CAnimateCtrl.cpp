/*
 * Wraps the animation window: apart from Create, each method sends it one message and returns the
 * answer.
 */
#include "afxwin/controls/CAnimateCtrl.h"

#include "afx/AfxResource.h"
#include "win/Resource.h"

BOOL CAnimateCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create("SysAnimate32", nullptr, dwStyle, rect, pParentWnd, nID);
}

BOOL CAnimateCtrl::Open(UINT nID) {
    return static_cast<BOOL>(SendMessage(ACM_OPEN, reinterpret_cast<WPARAM>(AfxGetResourceHandle()),
                                         reinterpret_cast<LPARAM>(MAKEINTRESOURCE(nID))));
}

BOOL CAnimateCtrl::Open(LPCSTR lpszFileName) {
    // A path goes without a module; a null name closes the clip, just as Close does.
    return static_cast<BOOL>(SendMessage(ACM_OPEN, 0, reinterpret_cast<LPARAM>(lpszFileName)));
}

BOOL CAnimateCtrl::Play(UINT nFrom, UINT nTo, UINT nRep) {
    // Cut to 16 bits, an nRep or nTo of -1 travels as 0xFFFF, which the host reads as -1.
    return static_cast<BOOL>(SendMessage(ACM_PLAY, static_cast<WORD>(nRep), MAKELONG(nFrom, nTo)));
}

BOOL CAnimateCtrl::Stop() {
    return static_cast<BOOL>(SendMessage(ACM_STOP));
}

BOOL CAnimateCtrl::Close() {
    return static_cast<BOOL>(SendMessage(ACM_OPEN, 0, 0));
}

BOOL CAnimateCtrl::IsPlaying() const {
    return static_cast<BOOL>(SendMessage(ACM_ISPLAYING));
}
