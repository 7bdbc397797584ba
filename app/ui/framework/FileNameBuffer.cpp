/*
 * Zeroes the buffer from the text's end; a buffer without a terminating zero within nMaxFile stays
 * unchanged.
 */
#include "app/ui/framework/FileNameBuffer.h"

#include <cstring>

namespace vardo {

void ClearBehindInitialName(OPENFILENAME& ofn) {
    if (ofn.lpstrFile == nullptr || ofn.nMaxFile == 0)
        return;
    const size_t used = strnlen(ofn.lpstrFile, ofn.nMaxFile);
    if (used < ofn.nMaxFile)
        std::memset(ofn.lpstrFile + used, 0, ofn.nMaxFile - used);
}

} // namespace vardo
