#include "app/ui/dataviews/CVARDOGraphicScale.h"

#include "app/records/CVARDOData.h"
#include "zukcommon/CDateTime.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <string>

namespace {

// The upper limits of the view span (days) of the zoom levels 0 to 5; a longer span is level 6.
constexpr std::array<double, 6> kGraphicZoomLimits{1.0 / 9.0, 0.625, 2.0, 15.0, 100.0, 370.0};

// The minor step of the levels 0 to 5 in days; level 6 steps by calendar month.
constexpr std::array<double, 6> kGraphicMinorSteps{1.0 / 96.0 / 5.0, 1.0 / 24.0 / 6.0, 1.0 / 24.0, 0.25, 1.0, 1.0};

double GraphicFirstOfMonth(int year, int month) {
    zuk::CDateTime first;
    first.SetDate(year, month, 1);
    return first.GetDATE();
}

double GraphicFirstOfNextMonth(double time) {
    const zuk::CDateTime at(time);
    return at.GetMonth() == 12 ? GraphicFirstOfMonth(at.GetYear() + 1, 1)
                               : GraphicFirstOfMonth(at.GetYear(), at.GetMonth() + 1);
}

double GraphicFirstTick(int level, double start) {
    if (level == 6)
        return GraphicFirstOfNextMonth(start);
    if (level == 5) {
        const zuk::CDateTime at(start);
        const double monthStart = GraphicFirstOfMonth(at.GetYear(), at.GetMonth());
        return monthStart + std::ceil(start - monthStart);
    }
    const double day = std::floor(start);
    const double step = kGraphicMinorSteps[static_cast<std::size_t>(level)];
    return day + std::ceil((start - day) / step) * step;
}

} // namespace

void CVARDOGraphicScale::EvenValue(double& v, double span, bool up) {
    const double magnitude = std::fabs(v);
    if (magnitude >= 1.0) {
        v = up ? std::ceil(v + 0.1 * span) : std::floor(v - 0.1 * span);
        return;
    }
    if (magnitude == 0.0)
        return;
    // Away from the other bound: a positive maximum grows, a negative one shrinks towards 0.
    const bool grows = (v > 0.0) == up;
    const double t = magnitude * (grows ? 1.1 : 0.9);
    const double scale = std::pow(10.0, 1.0 - std::floor(std::log10(t)));
    const double cut = std::floor(t * scale) / scale;
    v = v > 0.0 ? cut : -cut;
}

bool CVARDOGraphicScale::GetValueAxisRange(double& minimum, double& maximum) {
    const double span = maximum - minimum;
    EvenValue(maximum, span, true);
    EvenValue(minimum, span, false);
    if (minimum > maximum)
        return false;
    if (minimum == maximum) {
        const double v = minimum;
        if (v == 0.0) {
            minimum = -1.0;
            maximum = 1.0;
        } else if (v > 0.0) {
            maximum = 2.0 * v;
        } else {
            minimum = 2.0 * v;
        }
    }
    return true;
}

int CVARDOGraphicScale::GetZoomLevel(double span) {
    int level = 0;
    while (level < static_cast<int>(kGraphicZoomLimits.size()) &&
           !(span < kGraphicZoomLimits[static_cast<std::size_t>(level)]))
        ++level;
    return level;
}

std::vector<double> CVARDOGraphicScale::GetTickTimes(int level, double viewStart, double viewEnd) {
    std::vector<double> ticks;
    if (level < 0 || level > 6 || !std::isfinite(viewStart) || !std::isfinite(viewEnd))
        return ticks;
    if (viewEnd > kLatestViewEnd)
        viewEnd = kLatestViewEnd;
    for (double t = GraphicFirstTick(level, viewStart); t + kTimeTolerance < viewEnd;) {
        ticks.push_back(t);
        t = level == 6 ? GraphicFirstOfNextMonth(t) : t + kGraphicMinorSteps[static_cast<std::size_t>(level)];
    }
    return ticks;
}

CString CVARDOGraphicScale::FormatAxisValue(double value) {
    if (!std::isfinite(value))
        return CString();
    // The magnitude with 16 decimals: the digits without leading zeros and the position of the
    // decimal point among them, as the C library's fcvt gives them.
    const double magnitude = std::fabs(value);
    const int length = std::snprintf(nullptr, 0, "%.16f", magnitude);
    std::string fixed(static_cast<std::size_t>(length) + 1, '\0');
    std::snprintf(fixed.data(), fixed.size(), "%.16f", magnitude);
    fixed.resize(static_cast<std::size_t>(length));
    const std::size_t point = fixed.find('.');
    std::string digits = fixed.substr(0, point) + fixed.substr(point + 1);
    int position = static_cast<int>(point);
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) {
        digits = "0";
        position = 0;
    } else {
        digits.erase(0, first);
        position -= static_cast<int>(first);
    }
    digits.append(2, '0');

    std::string text = value < 0.0 ? "-" : "";
    if (position >= 0 && position <= 3)
        text += digits.substr(0, static_cast<std::size_t>(position)) + "." +
                digits.substr(static_cast<std::size_t>(position), 1);
    else
        text += digits.substr(0, 1) + "." + digits.substr(1, 1) + "E" + std::to_string(position - 1);
    return CString(text);
}

int CVARDOGraphicScale::GetNearestIndex(CVARDOData* series, double time) {
    if (series == nullptr || series->GetCount() <= 0)
        return -1;
    unsigned lo = 0;
    unsigned hi = static_cast<unsigned>(series->GetCount() - 1);
    while (hi - lo > 1) {
        const unsigned mid = (hi + lo) / 2;
        if (time < series->GetDateAt(mid))
            hi = mid;
        else
            lo = mid;
    }
    return (series->GetDateAt(lo) + series->GetDateAt(hi)) / 2.0 < time ? static_cast<int>(hi) : static_cast<int>(lo);
}
