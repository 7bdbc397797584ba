#include "app/ui/controls/CVARDOClock.h"

#include "app/core/Guard.h"
#include "app/ui/Resource.h"
#include "afxwin/gdi/CClientDC.h"
#include "afxwin/gdi/CFont.h"
#include "afxwin/gdi/CPaintDC.h"
#include "afxwin/gdi/CPen.h"

#include <cmath>
#include <cstring>

namespace {

constexpr UINT_PTR kClockTimer = 32942;
constexpr UINT kClockPeriod = 1000;
constexpr double kRadiansPerDegree = 0.017453292;

constexpr int kHourLength = 250;
constexpr int kHourRatio = 4;
constexpr int kMinuteLength = 400;
constexpr int kMinuteRatio = 8;
constexpr int kDotRadius = 20;

// The dots' centres, from 12 o'clock clockwise.
constexpr POINT kDots[12] = {{0, 450},  {225, 390},   {390, 225},   {450, 0},  {390, -225}, {225, -390},
                             {0, -450}, {-225, -390}, {-390, -225}, {-450, 0}, {-390, 225}, {-225, 390}};

CPoint HandTip(int length, int angle) {
    const double radians = angle * kRadiansPerDegree;
    return CPoint(static_cast<int>(std::sin(radians) * length), static_cast<int>(std::cos(radians) * length));
}

} // namespace

BEGIN_MESSAGE_MAP(CVARDOClock, CStatic)
ON_WM_PAINT()
ON_WM_TIMER()
ON_WM_CLOSE()
ON_WM_DESTROY()
END_MESSAGE_MAP()

CVARDOClock::CVARDOClock() : m_startTime(CTime::GetCurrentTime()) {
    m_second = m_startTime.GetSecond();
    m_minute = m_startTime.GetMinute();
    m_hour = m_startTime.GetHour() % 12;
    m_faceName.LoadString(IDS_VARDO_DIALOG_FONT);
    m_textFont.lfHeight = -12;
    m_textFont.lfWeight = 100;
    m_textFont.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
    std::strncpy(m_textFont.lfFaceName, m_faceName, LF_FACESIZE - 1);
}

bool CVARDOClock::Start() {
    m_timer = SetTimer(kClockTimer, kClockPeriod, nullptr);
    return true;
}

void CVARDOClock::SetClockMapping(CDC* pDC, const CRect& client) {
    pDC->SetMapMode(MM_ISOTROPIC);
    pDC->SetWindowExt(1000, 1000);
    pDC->SetViewportExt(client.Width(), -client.Height());
    pDC->SetViewportOrg(client.Width() / 2, client.Height() / 2);
}

void CVARDOClock::OnPaint() {
    vardo::Guarded("CVARDOClock::OnPaint", [&] {
        CPaintDC dc(this);
        CRect client;
        GetClientRect(client);
        DrawLogo(&dc, client);
        SetClockMapping(&dc, client);
        DrawClockFace(&dc);
        DrawHourHand(&dc, m_hour, m_minute, m_handColor);
        DrawMinuteHand(&dc, m_minute, m_handColor);
        DrawSecondHandAt(&dc, m_second, m_secondHandColor);
    });
}

void CVARDOClock::DrawLogo(CDC* pDC, const CRect& client) {
    vardo::Guarded("CVARDOClock::DrawLogo", [&] {
        const CString text = CTime::GetCurrentTime().Format("%H:%M");
        const CPoint centre = client.CenterPoint();
        pDC->SetBkColor(0xC0C0C0);
        pDC->SetTextAlign(TA_CENTER);
        const CSize extent = pDC->GetTextExtent(text);
        CFont font;
        if (!font.CreateFontIndirect(&m_textFont)) {
            vardo::LogFailure("CVARDOClock::DrawLogo - Failed to create font");
            return;
        }
        CFont* old = pDC->SelectObject(&font);
        pDC->Rectangle(centre.x - extent.cx / 2 + 2, centre.y + 15, centre.x + extent.cx / 2 - 3,
                       centre.y + 15 + extent.cy);
        pDC->TextOut(centre.x, centre.y + 16, text);
        pDC->SelectObject(old);
    });
}

void CVARDOClock::DrawClockFace(CDC* pDC) {
    vardo::Guarded("CVARDOClock::DrawClockFace", [&] {
        pDC->SelectStockObject(WHITE_BRUSH);
        for (const POINT& dot : kDots)
            pDC->Ellipse(dot.x - kDotRadius, dot.y + kDotRadius, dot.x + kDotRadius, dot.y - kDotRadius);
    });
}

void CVARDOClock::DrawHand(CDC* pDC, int length, int ratio, int angle, COLORREF colour) {
    vardo::Guarded("CVARDOClock::DrawHand", [&] {
        const CPoint tip = HandTip(length, angle);
        const CPoint back(-tip.x / ratio, -tip.y / ratio);
        const CPoint outline[5] = {tip, CPoint(-back.y, back.x), back, CPoint(back.y, -back.x), tip};
        CPen pen(PS_SOLID, 0, colour);
        CPen* old = pDC->SelectObject(&pen);
        pDC->Polyline(outline, 5);
        pDC->SelectObject(old);
    });
}

void CVARDOClock::DrawSecondHand(CDC* pDC, int length, int ratio, int angle, COLORREF colour) {
    vardo::Guarded("CVARDOClock::DrawSecondHand", [&] {
        const CPoint tip = HandTip(length, angle);
        CPen pen(PS_SOLID, 0, colour);
        CPen* old = pDC->SelectObject(&pen);
        pDC->MoveTo(tip);
        pDC->LineTo(-tip.x / ratio, -tip.y / ratio);
        CRect client;
        GetClientRect(client);
        const CPoint centre = client.CenterPoint();
        pDC->Ellipse(centre.x - 80, centre.y + 15, centre.x + 40, centre.y - 100);
        pDC->SelectObject(old);
    });
}

void CVARDOClock::DrawHourHand(CDC* pDC, int hour, int minute, COLORREF colour) {
    DrawHand(pDC, kHourLength, kHourRatio, hour * 30 + minute / 2, colour);
}

void CVARDOClock::DrawMinuteHand(CDC* pDC, int minute, COLORREF colour) {
    DrawHand(pDC, kMinuteLength, kMinuteRatio, minute * 6, colour);
}

void CVARDOClock::DrawSecondHandAt(CDC* pDC, int second, COLORREF colour) {
    DrawSecondHand(pDC, kMinuteLength, kMinuteRatio, second * 6, colour);
}

void CVARDOClock::OnTimer(UINT_PTR nIDEvent) {
    bool unchanged = false;
    vardo::Guarded("CVARDOClock::OnTimer", [&] {
        const CTime now = CTime::GetCurrentTime();
        const int second = now.GetSecond();
        const int minute = now.GetMinute();
        const int hour = now.GetHour() % 12;
        unchanged = second == m_second && minute == m_minute && hour == m_hour;
        if (unchanged)
            return;
        {
            CClientDC dc(this);
            CRect client;
            GetClientRect(client);
            SetClockMapping(&dc, client);
            const COLORREF erase = GetSysColor(COLOR_BTNFACE);
            if (hour != m_hour)
                DrawHourHand(&dc, m_hour, m_minute, erase);
            if (minute != m_minute) {
                DrawHourHand(&dc, m_hour, m_minute, erase);
                DrawMinuteHand(&dc, m_minute, erase);
            }
            if (second != m_second) {
                DrawSecondHandAt(&dc, m_second, erase);
                DrawSecondHandAt(&dc, second, m_secondHandColor);
                DrawHourHand(&dc, hour, minute, m_handColor);
                DrawMinuteHand(&dc, minute, m_handColor);
            }
            m_second = second;
            m_minute = minute;
            m_hour = hour;
        }
        Invalidate(TRUE);
    });
    // A tick that shows the same time ends here; one that failed still goes on.
    if (!unchanged)
        CStatic::OnTimer(nIDEvent);
}

void CVARDOClock::OnDestroy() {
    if (m_timer != 0)
        KillTimer(kClockTimer);
    CStatic::OnDestroy();
}
