// What the dialog tests share: a control's text and state, typing into a field as the user does,
// and an independent XML reader (python3's xml.etree) over files the program writes.
#pragma once

#include "afx/CString.h"
#include "win/WinTypes.h"

#include <string>

namespace dialogtest {

CString Text(HWND dialog, int id);
bool Enabled(HWND dialog, int id);
bool Visible(HWND dialog, int id);
bool Checked(HWND dialog, int id);
// Selects the field's text and types `text` key by key (cp1252), as the keyboard does.
void Type(HWND dialog, int id, const CString& text);
void Press(HWND dialog, int id);
// The output of python3 running `script` with `path` as its argument.
std::string Python(const std::string& script, const std::string& path);

} // namespace dialogtest
