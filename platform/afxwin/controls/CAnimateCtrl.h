// A "SysAnimate32" window: a short clip of frames, played in place (busy and connection signs).
#pragma once

#include "afxwin/controls/AnimateCodes.h"
#include "afxwin/window/CWnd.h"

class CAnimateCtrl : public CWnd {
public:
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    // The clip of resource `nID` in the resource module, or of an image file.
    BOOL Open(UINT nID);
    BOOL Open(LPCSTR lpszFileName);
    // Frames `nFrom` to `nTo` (-1: the last), `nRep` times (-1: until stopped).
    BOOL Play(UINT nFrom, UINT nTo, UINT nRep);
    BOOL Stop();
    BOOL Close();
    BOOL IsPlaying() const;
};
