// The chart of logged channel values, drawn into a rectangle of its parent's client area. It is no
// window: the chart view owns it, sets its plot rectangle and channels and has it draw on every
// paint. It keeps channel ids, never channel pointers, and finds each channel again through the
// workspace when it draws or reads out, so that a channel the model deleted is dropped instead of
// being read.
#pragma once

#include "afx/CString.h"
#include "afxwin/gdi/CPen.h"
#include "app/ui/dataviews/CVARDOGrahicTooltypWnd.h"
#include "win/WinTypes.h"

#include <vector>

class CDC;
class CWnd;
class CVARDOChannel;
class CVARDODataSimple;
class CVARDOManagerDoc;

class CVARDOGraphicCtrl {
public:
    explicit CVARDOGraphicCtrl(CWnd* parent);
    ~CVARDOGraphicCtrl();

    void SetDocument(CVARDOManagerDoc* document) { m_pDocument = document; }
    CWnd* GetParentWnd() const { return m_pParent; }

    // The plot area in the parent's client pixels.
    CRect m_rectPlot;
    bool m_bSummertime = true;

    // The channels shown, by id, in the order they were added; an id is kept once.
    void AddChannel(const CString& id);
    void RemoveChannel(const CString& id);
    void RemoveAllChannels();
    const std::vector<CString>& GetChannelIds() const { return m_channelIds; }
    void SetSelectedChannel(const CString& id) { m_selectedId = id; }
    const CString& GetSelectedChannel() const { return m_selectedId; }

    void InvalidateViewRange() { m_bValid = false; }
    void Redraw(CDC* pDC);
    bool SetViewRange(double start, double end);
    bool GetDataStartAndEndTime(double& start, double& end);
    bool GetDataMinAndMaxValue(double& minimum, double& maximum);
    static void EvenValue(double& v, double span, bool up);

    // The read-out of the selected channel at a point of the parent's client area: name, the
    // nearest sample's time and value with the unit; empty off the plot or without a channel.
    CString GetReadoutText(CPoint point);
    // The mouse at a point of the parent's client area: the read-out tip is armed there.
    void OnMouseMove(CPoint point);
    CVARDOGrahicTooltypWnd& GetTooltip() { return m_tooltip; }
    HCURSOR GetCrossHairCursor() const { return m_crossHair; }

    double GetViewStart() const { return m_viewStart; }
    double GetViewEnd() const { return m_viewEnd; }
    double GetValueMinimum() const { return m_valueMin; }
    double GetValueMaximum() const { return m_valueMax; }
    int GetZoomLevel() const { return m_zoomLevel; }
    double GetTimeAtX(int x) const;

private:
    // The shown channels that the workspace still holds; ids it no longer finds are dropped.
    std::vector<CVARDOChannel*> ResolveChannels();
    CVARDOChannel* FindChannel(const CString& id) const;
    // The selected channel's simple series when the point lies over the plot (2 pixels wider on
    // either side), else null.
    CVARDODataSimple* SeriesUnder(CPoint point, CVARDOChannel*& channel) const;
    int XOf(double time) const;
    int YOf(double value) const;

    void DrawBackground(CDC* pDC);
    void drawGrid(CDC* pDC);
    void drawData(CDC* pDC, const std::vector<CVARDOChannel*>& channels);
    void drawBeginEndTime(CDC* pDC);
    void drawSummertimeRange(CDC* pDC);

    double m_valueMin = 0.0;
    double m_valueMax = 10.0;
    bool m_bChannels = false;
    CString m_selectedId;
    std::vector<CString> m_channelIds;
    double m_viewStart = 0.0;
    double m_viewEnd = 0.0;
    double m_dataStart = -1.0;
    double m_dataEnd = -1.0;
    double m_yScale = 0.0;
    double m_xScale = 0.0;
    bool m_bValid = false;
    CWnd* m_pParent;
    CVARDOManagerDoc* m_pDocument = nullptr;
    int m_zoomLevel = 3;
    CPen m_summertimePen;
    CVARDOGrahicTooltypWnd m_tooltip;
    HCURSOR m_crossHair = nullptr;
};
