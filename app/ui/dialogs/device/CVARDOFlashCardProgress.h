// What the writing of a memory card's file set reports while it runs: the bar's range and steps,
// the status line, and the file that could not be created, written or closed.
#pragma once

#include "afx/CString.h"

class CVARDOFlashCardProgress {
public:
    virtual ~CVARDOFlashCardProgress() = default;
    virtual void SetRange(int upper) = 0;
    virtual void Step() = 0;
    virtual void SetStatus(const CString& text) = 0;
    virtual void FileFailed(const CString& path) = 0;
};
