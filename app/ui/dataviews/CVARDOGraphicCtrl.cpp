/*
 * Draws a time chart of channel samples into a plot rectangle and answers mouse positions with a
 * text for the nearest sample. SetViewRange derives everything the drawing needs, the view limits,
 * the value range, the two scales and the zoom level, and marks the view valid; XOf, YOf and
 * GetTimeAtX then only apply those numbers. Redraw renews a view marked invalid before it paints
 * background, grid, curves, time marks and summer time in that order. ResolveChannels turns the
 * stored ids into pointers for the current call and drops ids that find nothing.
 */
#include "app/ui/dataviews/CVARDOGraphicCtrl.h"

#include "afxwin/docview/CWinApp.h"
#include "afxwin/gdi/CDC.h"
#include "afxwin/gdi/CFont.h"
#include "afxwin/gdi/TextMetrics.h"
#include "afxwin/window/Cursors.h"
#include "app/core/Guard.h"
#include "app/document/CVARDOManagerDoc.h"
#include "app/records/CVARDOChannel.h"
#include "app/model/CVARDODataSimple.h"
#include "app/model/CVARDOWorkSpace.h"
#include "app/ui/Resource.h"
#include "app/ui/dataviews/CVARDOGraphicScale.h"
#include "zukcommon/CDateTime.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Times are day counts held as double, so two times closer than this count as equal, and a time
// not above it counts as not given.
constexpr double kChartTolerance = CVARDOGraphicScale::kTimeTolerance;
constexpr double kDefaultViewStart = 37176.0; // 12.10.2001
constexpr double kDefaultViewEnd = 37188.0;   // 24.10.2001
// The value axis has ten steps and so eleven labels, i = 0 to 10.
constexpr int kValueDivisions = 10;
constexpr BYTE kChartDefaultQuality = 0;
constexpr const char* kFullTime = "%d.%m.%Y %H:%M:%S";

// The axis layout of a zoom level: header text ids and formats, the major step and the labels.
struct ChartLevel {
    // Loaded through ChartString, as the name of the level that stands before the first time in
    // the title.
    UINT headerId;
    const char* startFormat;
    const char* endFormat; // null: the header names the start only
    // The distance between two major ticks in days: 1.0 / 96.0 is 15 minutes, 1.0 / 24.0 an hour.
    // drawGrid adds half of it to centre an upper label between two major ticks, so it has to
    // agree with what ChartMajorTick accepts for the same level. The 30.0 and 365.0 are round
    // figures for months and years, which is enough for placing a label.
    double major;
    const char* tickLabel;  // null: none
    const char* upperLabel; // null: none
};
// The index is the zoom level. A row added or removed here also needs the clamp in drawGrid, the
// test for level 6 there and the cases of ChartMajorTick to be changed.
constexpr ChartLevel kChartLevels[] = {
    {33380, " %d.%m.%Y %H:%M:%S", " %d.%m.%Y %H:%M:%S", 1.0 / 96.0, "%M'%S''", nullptr},
    {33382, " %d.%m.%Y %H:%M:%S", " %d.%m.%Y %H:%M:%S", 1.0 / 24.0, "%H:%M", "%a, %H:%M"},
    {IDS_VARDO_DAY, " %d.%m.%Y", nullptr, 1.0, "%H:%M", "%A, %d.%m.%Y"},
    {33383, " %d.%m.%Y", " %d.%m.%Y", 1.0, "%H:%M", "%a"},
    {IDS_VARDO_MONTH, ":  %B, %Y", nullptr, 7.0, "%d.%m", "KW %W"},
    {IDS_VARDO_YEAR, ":  %Y", nullptr, 30.0, nullptr, "%b"},
    {33386, ":  %Y - ", "%Y", 365.0, "%b", "%Y"},
};

// Decides from the calendar fields of a tick, not from its position in the list, so that a view
// starting at an odd time still gets its major lines on round times. On level 0 a tick at 10:30 is
// major because 30 % 15 is 0, one at 10:35 is not.
bool ChartMajorTick(int level, const zuk::CDateTime& at) {
    switch (level) {
    case 0:
        return at.GetMinute() % 15 == 0;
    case 1:
        return at.GetMinute() == 0;
    case 2:
    case 3:
        return at.GetHour() == 0;
    case 4:
        return at.GetDayOfWeek() == 2;
    case 5:
        return at.GetDay() == 1;
    default:
        return at.GetMonth() == 1;
    }
}

CString ChartString(UINT id) {
    CString text;
    text.LoadString(id);
    return text;
}

CString ChartTime(double time, const char* format) {
    return zuk::CDateTime(time).Format_special(format);
}

// Owns a GDI font for the length of one drawing method. The font must no longer be selected in the
// device context when this object goes, which is why the drawing methods select the old font back
// at their end. The escapement counts tenths of a degree: 900 gives text that runs upwards.
struct ChartFont {
    ChartFont(int height, int weight, int escapement, BYTE quality) {
        font.CreateFont(height, 0, escapement, escapement, weight, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0, quality,
                        FF_SWISS, "Arial");
    }
    CFont font;
};

// Reads the sizes of the font that is selected at that moment, so it is built anew after each
// SelectObject of a font. Text widths are estimated as the average width times the number of
// characters, not measured.
struct ChartMetrics {
    explicit ChartMetrics(CDC* pDC) {
        TEXTMETRIC metrics{};
        pDC->GetTextMetrics(&metrics);
        avg = metrics.tmAveCharWidth;
        th = metrics.tmHeight;
    }
    int avg = 0;
    int th = 0;
};

// The points of a curve, at most four a pixel column: where consecutive samples share a column,
// their segments are vertical and cover that column from the lowest to the highest of them, so
// the first, the lowest, the highest and the last point draw the same pixels as all of them.
class ChartPolyline {
public:
    // Points have to come in drawing order. A point in the current column only updates the
    // extremes and the last point; a new x closes the column first. With y values 50, 20, 80, 40,
    // 60 in column 10, the column leaves 50, 20, 80 and 60, and the 40 is dropped.
    void Add(POINT point) {
        if (m_count > 0 && point.x == m_first.x) {
            // Low and high compare pixel rows, which grow downwards, so m_low is the uppermost
            // point on the screen.
            m_low = point.y < m_low.y ? point : m_low;
            m_high = point.y > m_high.y ? point : m_high;
            m_last = point;
            ++m_count;
            return;
        }
        Flush();
        m_first = m_low = m_high = m_last = point;
        m_count = 1;
    }
    // Closes the column still open, without which the end of the curve would be missing. The
    // reference goes stale with the next Add that stores points.
    const std::vector<POINT>& Points() {
        Flush();
        return m_points;
    }

private:
    void Flush() {
        if (m_count == 0)
            return;
        // The order keeps the line connected: it enters the column at the first point and leaves
        // it at the last. A point equal to the one stored before it is skipped, so a column with a
        // single sample yields one point and not four.
        for (const POINT& point : {m_first, m_low, m_high, m_last})
            if (m_points.empty() || point.x != m_points.back().x || point.y != m_points.back().y)
                m_points.push_back(point);
        m_count = 0;
    }

    std::vector<POINT> m_points;
    POINT m_first{}, m_low{}, m_high{}, m_last{};
    int m_count = 0;
};

} // namespace

// The window is only remembered here; the tip window is created later, in OnMouseMove, when the
// parent is sure to be needed and is checked for being a window.
CVARDOGraphicCtrl::CVARDOGraphicCtrl(CWnd* parent) : m_pParent(parent) {
    // The chart's day and month names are German whatever the user-interface language.
    zuk::CDateTime::SetGermanNames(true);
    m_summertimePen.CreatePen(PS_SOLID, 2, RGB(255, 255, 0));
    // The read-out follows the mouse at once.
    CVARDOGrahicTooltypWnd::SetDelay(0);
    if (CWinApp* app = AfxGetApp(); app != nullptr)
        m_crossHair = app->LoadCursor(IDC_VARDO_CROSS_HAIR);
}

// The tip is made with the parent's window, the first time the mouse moves over it.
void CVARDOGraphicCtrl::OnMouseMove(CPoint point) {
    vardo::Guarded("CVARDOGraphicCtrl::OnMouseMove", [&] {
        if (m_tooltip.GetSafeHwnd() == nullptr) {
            if (m_pParent == nullptr || !::IsWindow(m_pParent->GetSafeHwnd()) || !m_tooltip.Create(m_pParent))
                return;
            m_tooltip.SetEnabled(TRUE);
        }
        CVARDOChannel* channel = nullptr;
        // The cross hair shows only over the plot and only while the selected channel has a simple
        // series; elsewhere the cursor is left as it is.
        if (SeriesUnder(point, channel) != nullptr && m_crossHair != nullptr)
            ::SetCursor(m_crossHair);
        const CString text = GetReadoutText(point);
        if (!text.IsEmpty())
            m_tooltip.Show(point, text);
    });
}

CVARDOGraphicCtrl::~CVARDOGraphicCtrl() {
    if (m_crossHair != nullptr)
        DestroyCursor(m_crossHair);
}

// The order of adding is also the drawing order, so a channel added later is drawn over the
// earlier ones. The view range is not touched: a caller that wants the new samples inside the axes
// calls InvalidateViewRange before the next Redraw.
void CVARDOGraphicCtrl::AddChannel(const CString& id) {
    if (std::find(m_channelIds.begin(), m_channelIds.end(), id) == m_channelIds.end())
        m_channelIds.push_back(id);
}

// A removed channel cannot stay selected, or the read-out would go on naming a curve that is no
// longer drawn.
void CVARDOGraphicCtrl::RemoveChannel(const CString& id) {
    m_channelIds.erase(std::remove(m_channelIds.begin(), m_channelIds.end(), id), m_channelIds.end());
    if (m_selectedId == id)
        m_selectedId.Empty();
}

void CVARDOGraphicCtrl::RemoveAllChannels() {
    m_channelIds.clear();
    m_selectedId.Empty();
}

// Null without a document, without a workspace, for an unknown id and for an object that is no
// CVARDOChannel. The pointer is meant for the current call and is not to be stored.
CVARDOChannel* CVARDOGraphicCtrl::FindChannel(const CString& id) const {
    CVARDOWorkSpace* workspace = m_pDocument != nullptr ? m_pDocument->GetWorkSpace() : nullptr;
    return workspace != nullptr ? dynamic_cast<CVARDOChannel*>(workspace->GetChannelWithId(id)) : nullptr;
}

// Changes m_channelIds, so a reference got from GetChannelIds must not be iterated across this
// call. Channels come back in the order of their ids.
std::vector<CVARDOChannel*> CVARDOGraphicCtrl::ResolveChannels() {
    std::vector<CVARDOChannel*> channels;
    std::vector<CString> kept;
    for (const CString& id : m_channelIds)
        if (CVARDOChannel* channel = FindChannel(id)) {
            channels.push_back(channel);
            kept.push_back(id);
        }
    m_channelIds = std::move(kept);
    // The selection is checked against the workspace, not against the shown ids, since
    // SetSelectedChannel accepts any id.
    if (!m_selectedId.IsEmpty() && FindChannel(m_selectedId) == nullptr)
        m_selectedId.Empty();
    return channels;
}

void CVARDOGraphicCtrl::EvenValue(double& v, double span, bool up) {
    CVARDOGraphicScale::EvenValue(v, span, up);
}

// Looks at every sample instead of the first and the last, so the samples need not be sorted for
// this. True with both times at 0.0 means that there was no sample at all; SetViewRange relies on
// recognising that.
bool CVARDOGraphicCtrl::GetDataStartAndEndTime(double& start, double& end) {
    start = 0.0;
    end = 0.0;
    return vardo::Guarded("CVARDOGraphicCtrl::GetDataStartAndEndTime", false, [&] {
        // The first sample sets both limits. Comparing it with the initial 0.0 would pin the start
        // to day zero.
        bool first = true;
        for (CVARDOChannel* channel : ResolveChannels()) {
            CVARDOData* series = channel->GetData();
            if (series == nullptr)
                continue;
            for (int i = 0; i < series->GetCount(); ++i) {
                const double date = series->GetDateAt(static_cast<unsigned>(i));
                start = first ? date : std::min(start, date);
                end = first ? date : std::max(end, date);
                first = false;
            }
        }
        return true;
    });
}

// Takes in all samples of the shown channels, also those outside the view, so the value axis stays
// the same when only the time range changes. Series that are no CVARDODataSimple have no raw
// values here and are passed over; without any value both results stay 0.0.
bool CVARDOGraphicCtrl::GetDataMinAndMaxValue(double& minimum, double& maximum) {
    minimum = 0.0;
    maximum = 0.0;
    return vardo::Guarded("CVARDOGraphicCtrl::GetDataMinAndMaxValue", false, [&] {
        bool first = true;
        for (CVARDOChannel* channel : ResolveChannels()) {
            // The dynamic_cast gives null for a channel without data as well as for another kind
            // of series, so one test covers both.
            auto* series = dynamic_cast<CVARDODataSimple*>(channel->GetData());
            if (series == nullptr)
                continue;
            for (int i = 0; i < series->GetCount(); ++i) {
                const double value = series->GetRawValueAt(static_cast<unsigned>(i));
                minimum = first ? value : std::min(minimum, value);
                maximum = first ? value : std::max(maximum, value);
                first = false;
            }
        }
        return true;
    });
}

// Sets all numbers that the drawing and the read-out use. Both times must lie above the tolerance
// to be taken; otherwise the view covers all data, or the default twelve days when no channel is
// shown. The plot rectangle has to be set before, as both scales are computed from its size.
bool CVARDOGraphicCtrl::SetViewRange(double start, double end) {
    return vardo::Guarded("CVARDOGraphicCtrl::SetViewRange", false, [&] {
        m_bChannels = !ResolveChannels().empty();
        if (m_bChannels && !GetDataStartAndEndTime(m_dataStart, m_dataEnd)) {
            vardo::LogFailure("CVARDOGraphicCtrl::SetViewRange - Failed to get data start und end time");
            return false;
        }
        if (start > kChartTolerance && end > kChartTolerance) {
            m_viewStart = start;
            m_viewEnd = end;
        } else {
            m_viewStart = m_bChannels ? m_dataStart : kDefaultViewStart;
            m_viewEnd = m_bChannels ? m_dataEnd : kDefaultViewEnd;
        }
        const double width = m_rectPlot.Width();
        if (m_viewStart + kChartTolerance < m_viewEnd) {
            // Pixels per day: a plot 600 pixels wide over the default 12 days gives 50.0, so a
            // sample two days after the start lies 100 pixels right of the left edge.
            m_xScale = width / (m_viewEnd - m_viewStart);
        } else if (m_viewStart - kChartTolerance <= m_viewEnd) {
            // Start and end are equal within the tolerance, and dividing by their difference would
            // give no usable scale. The plot then spans one day, with the sample at its left edge.
            m_xScale = width / 1.0;
            vardo::LogLine(zuk::CMonitor::Info, "CVARDOGraphicCtrl::SetViewRange - just one value");
        } else {
            m_xScale = width / 10.0;
            vardo::LogLine(zuk::CMonitor::Warning,
                           "CVARDOGraphicCtrl::SetViewRange - start time is less than end time");
            return false;
        }
        if (!GetDataMinAndMaxValue(m_valueMin, m_valueMax)) {
            vardo::LogFailure("CVARDOGraphicCtrl::SetViewRange - Failed to get data min and max values");
            return false;
        }
        // Without channels the axis runs from 0 to 10; otherwise GetValueAxisRange may move the
        // limits that were read from the data.
        if (!m_bChannels) {
            m_valueMin = 0.0;
            m_valueMax = 10.0;
        } else if (!CVARDOGraphicScale::GetValueAxisRange(m_valueMin, m_valueMax)) {
            return false;
        }
        m_yScale = m_rectPlot.Height() / (m_valueMax - m_valueMin);
        // Written as a negation so that a NaN is refused too, along with a plot of no width or
        // height.
        if (!(m_yScale > 0.0) || !(m_xScale > 0.0))
            return false;
        m_zoomLevel = CVARDOGraphicScale::GetZoomLevel(m_viewEnd - m_viewStart);
        // Set only when every step above succeeded. An early return leaves the flag as it was, so
        // a view that was invalid stays so and the next Redraw tries again.
        m_bValid = true;
        return true;
    });
}

// The inverse of XOf. It needs a view set by SetViewRange: m_xScale starts at 0.0 and is the
// divisor here.
double CVARDOGraphicCtrl::GetTimeAtX(int x) const {
    return (x - m_rectPlot.left) / m_xScale + m_viewStart;
}

int CVARDOGraphicCtrl::XOf(double time) const {
    return static_cast<int>(m_rectPlot.left + (time - m_viewStart) * m_xScale);
}

// Pixel rows grow downwards, so the value is subtracted from the bottom edge. With an axis from 0
// to 10 on a plot 300 pixels high the scale is 30, and the value 4 lies 120 pixels above the
// bottom.
int CVARDOGraphicCtrl::YOf(double value) const {
    return static_cast<int>(m_rectPlot.bottom - (value - m_valueMin) * m_yScale);
}

void CVARDOGraphicCtrl::Redraw(CDC* pDC) {
    vardo::Guarded("CVARDOGraphicCtrl::Redraw", [&] {
        // An empty chart does not compute a range and stays invalid, so the first channel added
        // later gets its range on the next draw.
        if (!m_bValid && !m_channelIds.empty()) {
            double start = 0.0;
            double end = 0.0;
            if (!GetDataStartAndEndTime(start, end)) {
                vardo::LogFailure("CVARDOGraphicCtrl::Redraw - Failed to get data start und end time");
                return;
            }
            SetViewRange(start, end);
        }
        // Comes before the test for channels so that an empty chart still shows its white frame,
        // and before all other drawing because it fills the plot.
        DrawBackground(pDC);
        const std::vector<CVARDOChannel*> channels = ResolveChannels();
        if (channels.empty())
            return;
        drawGrid(pDC);
        drawData(pDC, channels);
        drawBeginEndTime(pDC);
        if (m_bSummertime)
            drawSummertimeRange(pDC);
    });
}

void CVARDOGraphicCtrl::DrawBackground(CDC* pDC) {
    vardo::Guarded("CVARDOGraphicCtrl::DrawBackground", [&] {
        CGdiObject* old = pDC->SelectStockObject(WHITE_BRUSH);
        pDC->Rectangle(&m_rectPlot);
        pDC->SelectObject(old);
        // Stays set for the rest of the Redraw: labels written later let the lines and the
        // background show through instead of cutting boxes out of them.
        pDC->SetBkMode(TRANSPARENT);
    });
}

void CVARDOGraphicCtrl::drawGrid(CDC* pDC) {
    vardo::Guarded("CVARDOGraphicCtrl::drawGrid", [&] {
        // The stored view end itself is capped, so drawBeginEndTime, which runs later in the same
        // Redraw, prints the capped time as well.
        if (m_viewEnd > CVARDOGraphicScale::kLatestViewEnd)
            m_viewEnd = CVARDOGraphicScale::kLatestViewEnd;
        // The clamp keeps the index inside the seven rows of the table.
        const ChartLevel& level = kChartLevels[std::clamp(m_zoomLevel, 0, 6)];
        ChartFont header(16, FW_BOLD, 0, kChartDefaultQuality);
        ChartFont label(14, FW_NORMAL, 0, PROOF_QUALITY);
        ChartFont tick(11, FW_NORMAL, 900, PROOF_QUALITY);
        CPen major(PS_SOLID, 1, RGB(50, 50, 50));
        CPen minor(PS_DOT, 1, RGB(100, 100, 100));
        pDC->SetTextColor(RGB(0, 0, 0));
        CFont* oldFont = pDC->SelectObject(&header.font);
        CPen* oldPen = pDC->SelectObject(&minor);

        CString title = ChartString(level.headerId) + ChartTime(m_viewStart, level.startFormat);
        // The connecting text 33381 is left out on level 6, whose start format already ends in a
        // dash.
        if (level.endFormat != nullptr)
            title += (m_zoomLevel == 6 ? CString() : " " + ChartString(33381)) + ChartTime(m_viewEnd, level.endFormat);
        const ChartMetrics headerMetrics(pDC);
        // Centres the title by its estimated width: with an average of 7 and 40 characters it
        // starts 140 pixels left of the middle.
        pDC->TextOut((m_rectPlot.left + m_rectPlot.right) / 2 - headerMetrics.avg * title.GetLength() / 2,
                     m_rectPlot.top - 20, title);

        const std::vector<double> ticks = CVARDOGraphicScale::GetTickTimes(m_zoomLevel, m_viewStart, m_viewEnd);
        for (std::size_t i = 0; i < ticks.size(); ++i) {
            const double t = ticks[i];
            const zuk::CDateTime at(t);
            const bool isMajor = ChartMajorTick(m_zoomLevel, at);
            if (level.tickLabel != nullptr) {
                pDC->SelectObject(&tick.font);
                const ChartMetrics metrics(pDC);
                const CString text = at.Format_special(level.tickLabel);
                // The tick text is turned by 90 degrees and starts at its lower end. Going down by
                // its length makes it finish 8 pixels below the plot: 5 characters at 5 pixels
                // start at bottom + 33. Half the text height to the left centres it on the tick.
                pDC->TextOut(static_cast<int>(m_rectPlot.left + (t - m_viewStart) * m_xScale - metrics.th / 2.0),
                             m_rectPlot.bottom + 8 + text.GetLength() * metrics.avg, text);
            }
            // The first tick gets an upper label even when it is not major; otherwise a view that
            // starts inside a day or month would not name it.
            if (level.upperLabel != nullptr && (isMajor || i == 0)) {
                pDC->SelectObject(&label.font);
                const ChartMetrics metrics(pDC);
                const CString text = at.Format_special(level.upperLabel);
                // A label of a major tick is centred on the interval that follows it, for example
                // half a day to the right of midnight on level 2. The label of a first minor tick
                // is kept near the left edge instead.
                const int x = isMajor
                                  ? static_cast<int>(m_rectPlot.left + (t - m_viewStart + level.major / 2) * m_xScale) -
                                        metrics.avg * text.GetLength() / 2
                                  : m_rectPlot.left + metrics.avg * text.GetLength() / 2;
                pDC->TextOut(x, m_rectPlot.bottom + 28, text);
            }
            pDC->SelectObject(isMajor ? &major : &minor);
            // Major lines reach 2 pixels below the plot, which sets them apart besides their solid
            // pen.
            pDC->MoveTo(XOf(t), isMajor ? m_rectPlot.bottom + 2 : m_rectPlot.bottom);
            pDC->LineTo(XOf(t), m_rectPlot.top);
        }

        pDC->SelectObject(&minor);
        pDC->SelectObject(&label.font);
        const ChartMetrics metrics(pDC);
        const int h = m_rectPlot.Height();
        for (int i = 0; i <= kValueDivisions; ++i) {
            // The lines at 0 and 10 are left to the frame that DrawBackground has drawn; the
            // labels below are written for all eleven positions.
            if (i > 0 && i < kValueDivisions) {
                pDC->MoveTo(m_rectPlot.left, m_rectPlot.top + h * i / kValueDivisions);
                pDC->LineTo(m_rectPlot.right, m_rectPlot.top + h * i / kValueDivisions);
            }
            // The value is counted from the minimum upwards, as is the label position: on an axis
            // from 0 to 50, i = 3 gives 15 at three tenths of the height above the bottom.
            const CString text =
                CVARDOGraphicScale::FormatAxisValue(m_valueMin + i * (m_valueMax - m_valueMin) / kValueDivisions);
            pDC->TextOut(m_rectPlot.left - metrics.avg * text.GetLength() - 7,
                         m_rectPlot.bottom - h * i / kValueDivisions - metrics.th / 2, text);
        }
        // The old objects go back before the local pens and fonts are destroyed, since GDI must
        // not delete an object that is still selected.
        pDC->SelectObject(oldPen);
        pDC->SelectObject(oldFont);
    });
}

// Draws each simple series in its channel's colour through a ChartPolyline, which keeps the number
// of points bound to the plot width rather than to the number of samples. The view must be set, as
// XOf and YOf are used directly.
void CVARDOGraphicCtrl::drawData(CDC* pDC, const std::vector<CVARDOChannel*>& channels) {
    vardo::Guarded("CVARDOGraphicCtrl::drawData", [&] {
        for (CVARDOChannel* channel : channels) {
            auto* series = dynamic_cast<CVARDODataSimple*>(channel->GetData());
            if (series == nullptr || series->GetCount() == 0)
                continue;
            CPen pen(PS_SOLID, 1, channel->GetColor());
            CPen* old = pDC->SelectObject(&pen);
            // One polyline a curve: many samples share a pixel column.
            CPoint previous(XOf(series->GetDateAt(0)), YOf(series->GetRawValueAt(0)));
            ChartPolyline curve;
            curve.Add(previous);
            for (int i = 0; i < series->GetCount(); ++i) {
                const double date = series->GetDateAt(static_cast<unsigned>(i));
                if (date < m_viewStart)
                    continue;
                int x = XOf(date);
                int y = YOf(series->GetRawValueAt(static_cast<unsigned>(i)));
                // A coordinate outside the plot is replaced by that of the previous point, each
                // axis on its own, so a value beyond the axis continues the line at its last
                // height.
                if (x < m_rectPlot.left || x > m_rectPlot.right)
                    x = previous.x;
                if (y < m_rectPlot.top || y > m_rectPlot.bottom)
                    y = previous.y;
                curve.Add(CPoint(x, y));
                previous = CPoint(x, y);
            }
            const std::vector<POINT>& points = curve.Points();
            // A polyline needs two points; a curve that collapses into a single pixel draws
            // nothing.
            if (points.size() > 1)
                pDC->Polyline(points.data(), static_cast<int>(points.size()));
            pDC->SelectObject(old);
        }
    });
}

// Writes the exact start and end of the view into the upper corners, each with an arrow pointing
// to its edge. Every arrow is three lines from the same point: a shaft of 15 pixels and two
// strokes of 6.
void CVARDOGraphicCtrl::drawBeginEndTime(CDC* pDC) {
    vardo::Guarded("CVARDOGraphicCtrl::drawBeginEndTime", [&] {
        ChartFont label(14, FW_NORMAL, 0, PROOF_QUALITY);
        CPen pen(PS_SOLID, 1, RGB(0, 50, 100));
        CFont* oldFont = pDC->SelectObject(&label.font);
        CPen* oldPen = pDC->SelectObject(&pen);
        pDC->SetTextColor(RGB(0, 100, 150));
        const ChartMetrics metrics(pDC);
        const int y = m_rectPlot.top + metrics.th / 2 + 2;
        pDC->TextOut(m_rectPlot.left + 20, m_rectPlot.top + 2, ChartTime(m_viewStart, kFullTime));
        const int left = m_rectPlot.left;
        for (const CPoint& tip : {CPoint(left + 15, y), CPoint(left + 6, y + 6), CPoint(left + 6, y - 6)}) {
            pDC->MoveTo(left, y);
            pDC->LineTo(tip);
        }
        const CString end = ChartTime(m_viewEnd, kFullTime);
        pDC->TextOut(m_rectPlot.right - metrics.avg * end.GetLength() - 20, m_rectPlot.top + 2, end);
        const int x = m_rectPlot.right - 2;
        for (const CPoint& tip : {CPoint(x - 15, y), CPoint(x - 6, y + 6), CPoint(x - 6, y - 6)}) {
            pDC->MoveTo(x, y);
            pDC->LineTo(tip);
        }
        pDC->SelectObject(oldPen);
        pDC->SelectObject(oldFont);
    });
}

// Marks the summer time inside the view as a thick yellow line on the bottom edge, one year per
// turn, so that a view over several years shows each period.
void CVARDOGraphicCtrl::drawSummertimeRange(CDC* pDC) {
    vardo::Guarded("CVARDOGraphicCtrl::drawSummertimeRange", [&] {
        CPen* old = pDC->SelectObject(&m_summertimePen);
        for (double t = m_viewStart; t < m_viewEnd;) {
            const zuk::CDateTime at(t);
            DATE begin = 0.0;
            DATE end = 0.0;
            if (!at.CalcSummerTimeRange(0, begin, end))
                break;
            // Cut to the view, since the line would otherwise run past the plot. For a period that
            // ended before the view, end stays below m_viewStart and the test below skips it.
            begin = std::max<double>(begin, m_viewStart);
            end = std::min<double>(end, m_viewEnd);
            if (end >= m_viewStart && begin <= m_viewEnd) {
                pDC->MoveTo(XOf(begin), m_rectPlot.bottom);
                pDC->LineTo(XOf(end), m_rectPlot.bottom);
            }
            zuk::CDateTime next;
            // Going on from 1 February of the next year moves t forward on every turn, which ends
            // the loop, and names the year whose period is asked for next.
            next.SetDate(at.GetYear() + 1, 2, 1);
            t = next.GetDATE();
        }
        pDC->SelectObject(old);
    });
}

CVARDODataSimple* CVARDOGraphicCtrl::SeriesUnder(CPoint point, CVARDOChannel*& channel) const {
    // The channel is handed back even when the point is off the plot; only the returned series
    // says whether there is something to read.
    channel = m_selectedId.IsEmpty() ? nullptr : FindChannel(m_selectedId);
    auto* series = channel != nullptr ? dynamic_cast<CVARDODataSimple*>(channel->GetData()) : nullptr;
    const bool over = point.x >= m_rectPlot.left - 2 && point.x <= m_rectPlot.right + 2 && point.y >= m_rectPlot.top &&
                      point.y <= m_rectPlot.bottom;
    return over ? series : nullptr;
}

CString CVARDOGraphicCtrl::GetReadoutText(CPoint point) {
    return vardo::Guarded("CVARDOGraphicCtrl::OnMouseMove", CString(), [&] {
        CVARDOChannel* channel = nullptr;
        CVARDODataSimple* series = SeriesUnder(point, channel);
        // An invalid view has no reliable scale for turning the pixel into a time.
        if (series == nullptr || !m_bValid)
            return CString();
        const int index = CVARDOGraphicScale::GetNearestIndex(series, GetTimeAtX(point.x));
        if (index < 0 || index >= series->GetCount())
            return CString();
        // A local copy, so the formatting call below cannot change the stored sample.
        double value = series->GetRawValueAt(static_cast<unsigned>(index));
        // m_pDocument needs no test of its own here: a series was found, and FindChannel finds
        // none without a document.
        const CString shown = m_pDocument->GetValueFormatFromType(channel->GetType(), value);
        return channel->GetName() + " - " +
               ChartTime(series->GetDateAt(static_cast<unsigned>(index)), "%d.%m.%Y %H:%M:%S ") + shown + " [" +
               channel->GetUnit() + "]";
    });
}
