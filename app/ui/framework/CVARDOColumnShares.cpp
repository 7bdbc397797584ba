#include "app/ui/framework/CVARDOColumnShares.h"

std::vector<int> CVARDOColumnShares::Widths(std::span<const Column> columns, int shares, int width,
                                            bool lastTakesRest) {
    std::vector<int> widths;
    int given = 0;
    for (const Column& column : columns) {
        widths.push_back(Width(column.share, shares, width));
        given += widths.back();
    }
    if (lastTakesRest && !widths.empty())
        widths.back() = width - (given - widths.back()) - 2;
    return widths;
}

int CVARDOColumnShares::Width(int share, int shares, int width) {
    return width * share / shares;
}
