/*
 * Counts the holders with interlocked operations, starting at zero; since Release deletes the
 * object, it must come from new.
 */
#include "app/ui/dialogs/instructions/NYXListBoxSelDlgCallback.h"

#include "win/WinBase.h"

NYXListBoxSelDlgCallback::~NYXListBoxSelDlgCallback() = default;

void NYXListBoxSelDlgCallback::AddRef() {
    InterlockedIncrement(&m_references);
}

void NYXListBoxSelDlgCallback::Release() {
    if (InterlockedDecrement(&m_references) == 0)
        delete this;
}
