// An analog clock drawn into a static control: twelve dots, hour, minute and second hands and
// the time as text in a small box below the centre. After Start it redraws once a second,
// whenever the second shown changes.
#pragma once

#include "afx/CTime.h"
#include "afxwin/controls/CStatic.h"
#include "afxwin/gdi/GdiTypes.h"

class CVARDOClock : public CStatic {
public:
    CVARDOClock();

    bool Start();

    virtual COLORREF GetHandColor() const { return m_handColor; }
    virtual void SetHandColor(COLORREF colour) { m_handColor = colour; }
    virtual COLORREF GetSecondHandColor() const { return m_secondHandColor; }
    virtual void SetSecondHandColor(COLORREF colour) { m_secondHandColor = colour; }

protected:
    void OnPaint();
    void OnTimer(UINT_PTR nIDEvent);
    void OnDestroy();

    void DrawLogo(CDC* pDC, const CRect& client);
    void DrawClockFace(CDC* pDC);
    void DrawHand(CDC* pDC, int length, int ratio, int angle, COLORREF colour);
    void DrawSecondHand(CDC* pDC, int length, int ratio, int angle, COLORREF colour);

    DECLARE_MESSAGE_MAP()

private:
    // The isotropic mapping of painting: origin in the centre, y upwards, 1000 units across the
    // shorter side.
    static void SetClockMapping(CDC* pDC, const CRect& client);
    void DrawHourHand(CDC* pDC, int hour, int minute, COLORREF colour);
    void DrawMinuteHand(CDC* pDC, int minute, COLORREF colour);
    void DrawSecondHandAt(CDC* pDC, int second, COLORREF colour);

    int m_second = 0;
    int m_minute = 0;
    int m_hour = 0;
    COLORREF m_handColor = 0;
    // The host sets it before Start; black until then, as the other hands.
    COLORREF m_secondHandColor = 0;
    CTime m_startTime;
    LOGFONT m_textFont{};
    CString m_faceName;
    UINT_PTR m_timer = 0;
};
