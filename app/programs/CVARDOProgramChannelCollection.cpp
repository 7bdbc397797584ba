#include "app/programs/CVARDOProgramChannelCollection.h"

#include "app/core/Guard.h"
#include "app/programs/CVARDOProgram.h"

#include <algorithm>

bool CVARDOProgramChannelCollection::GetChannelFreePostion(long& x, long& y, long& z) const {
    return vardo::Guarded("CVARDOProgramChannelCollection::GetChannelFreePostion", false, [&] {
        constexpr long cells = CVARDOProgram::kColumns * CVARDOProgram::kRows;
        const long start = std::clamp(y, 0L, CVARDOProgram::kRows - 1) * CVARDOProgram::kColumns +
                           std::clamp(x, 0L, CVARDOProgram::kColumns - 1);
        for (long step = 1; step <= cells; ++step) {
            const long cell = (start + step) % cells;
            const long column = cell % CVARDOProgram::kColumns;
            const long row = cell / CVARDOProgram::kColumns;
            if (GetChannelWithXYZPosition(column, row, z) == nullptr) {
                x = column;
                y = row;
                return true;
            }
        }
        return CVARDOChannelCollection::GetChannelFreePostion(x, y, z);
    });
}
