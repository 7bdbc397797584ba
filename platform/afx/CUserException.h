// A failure the user has already been told about (a value that did not pass a dialog's data
// exchange): the catcher only stops what it was doing.
#pragma once

#include "afx/CException.h"

class CUserException : public CException {
    DECLARE_DYNAMIC(CUserException)
};

[[noreturn]] void AfxThrowUserException();
