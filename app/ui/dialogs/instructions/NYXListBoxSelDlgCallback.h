// What a pick list calls with the number of the item the user chose. Reference-counted, so
// that NYXAutoRelease holders share it; the last release deletes it.
#pragma once

#include "win/WinTypes.h"

class NYXListBoxSelDlgCallback {
public:
    virtual ~NYXListBoxSelDlgCallback();

    void AddRef();
    void Release();
    virtual void OnSelected(INT code) = 0;

private:
    volatile LONG m_references = 0;
};
