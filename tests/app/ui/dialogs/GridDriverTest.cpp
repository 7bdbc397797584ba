// The grid driver on a list that holds its rows when its dialog opens: the VE24 counters' grid
// with 24 rows, taller than the control font's line because of the list's images and grid lines.
// A name typed into a row lands in that row, below the fourth, scrolled down and back up.
#include "EditorHost.h"
#include "GridDriver.h"

#include "app/programs/CVARDOWorkTableEntry.h"
#include "app/ui/framework/CTroviListX.h"
#include "app/ui/dialogs/buses/CVARDOIO24CounterDlg.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

constexpr long kNameColumn = 2;

class GridDriverTest : public editorhost::EditorHost {};

TEST_F(GridDriverTest, ANameTypedIntoARowOfAFilledListLandsInThatRow) {
    CVARDOWorkTableEntry* entry = AddEntry("DEF_VE24COUNTER", "40", "Zaehler");
    ASSERT_TRUE(Edit(entry, [&](CVARDOInputMainPropPage& page) {
        CTroviListX& grid = EditorOf<CVARDOIO24CounterDlg>(page).GetGrid();
        ASSERT_EQ(grid.GetRowCount(), 24);
        // Selecting a row out of view scrolls it to the top; one in view stays where it is. So:
        // the last row (which cannot scroll to the top), row 2 at the top, then row 6 and row 4
        // below it in view, and the first row.
        const std::set<long> typed{23, 2, 6, 4, 0};
        for (long row : {23L, 2L, 6L, 4L, 0L})
            ASSERT_TRUE(griddriver::TypeInCell(grid, row, kNameColumn, "N" + std::to_string(row))) << row;
        for (long row = 0; row < 24; ++row)
            EXPECT_EQ(griddriver::Cell(grid, row, kNameColumn),
                      (typed.count(row) != 0 ? "N" : "Z_") + std::to_string(row))
                << row;
        sheet->PressButtonOK();
    }));
}

} // namespace
