// The program's message with its one button, the OK button, reading "Beenden": the message a
// dialog shows when a step of its own could not be done and the user can only end it.
#pragma once

#include "afx/CString.h"

class CWnd;

namespace vardo {

void TellQuit(const CString& text, CWnd* parent = nullptr);

} // namespace vardo
