/*
 * Rethrows the exception being handled to learn its type, and deletes a CException pointer.
 */
#include "zukcommon/Log.h"

#include "afx/CException.h"

namespace zuk {

void DropCaughtException() noexcept {
    try {
        throw;
    } catch (CException* thrown) {
        if (thrown != nullptr)
            thrown->Delete();
    } catch (...) {
    }
}

} // namespace zuk
