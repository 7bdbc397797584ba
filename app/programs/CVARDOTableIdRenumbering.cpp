/*
 * Holds one process-wide pointer without owning it: whoever sets it must clear it before the
 * object dies.
 */
#include "app/programs/CVARDOTableIdRenumbering.h"

namespace {

CVARDOTableIdRenumbering* gCurrent = nullptr;

} // namespace

void CVARDOTableIdRenumbering::SetCurrent(CVARDOTableIdRenumbering* renumbering) {
    gCurrent = renumbering;
}

CVARDOTableIdRenumbering* CVARDOTableIdRenumbering::GetCurrent() {
    return gCurrent;
}
