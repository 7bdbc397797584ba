// The chart's arithmetic without a window: the tidy bounds of the value axis, the zoom level of a
// view span, the times of the time axis's ticks, the value axis's labels and the sample nearest to
// a time. The chart calls it while it draws; tests call it without one.
#pragma once

#include "afx/CString.h"

#include <vector>

class CVARDOData;

class CVARDOGraphicScale {
public:
    // Widens an axis bound by a tenth of the span to a whole number (|v| >= 1), or below 1 to two
    // significant digits, cut off, after 10 % away from the other bound; 0 stays 0.
    static void EvenValue(double& v, double span, bool up);
    // The value axis from the data's smallest and largest value: both bounds widened, then a
    // range that is still one value opened to [-1, 1] for 0, [v, 2v] above 0 and [2v, v] below.
    // False when the lower bound ends above the upper one.
    static bool GetValueAxisRange(double& minimum, double& maximum);
    // 0 to 6 by the view span in days, each limit strict.
    static int GetZoomLevel(double span);
    // The tick times of a level from its first tick to just before the view end (cut to the
    // latest drawable day first).
    static std::vector<double> GetTickTimes(int level, double viewStart, double viewEnd);
    // The value axis's label: two significant digits, "E" and the exponent outside 1 to 999.
    static CString FormatAxisValue(double value);
    // The index of the sample nearest to `time` (the earlier one at half-way); -1 for a null or
    // empty series.
    static int GetNearestIndex(CVARDOData* series, double time);

    static constexpr double kTimeTolerance = 1.1e-6;
    static constexpr double kLatestViewEnd = 75149.0;
};
