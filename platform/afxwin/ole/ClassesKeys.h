// What the program's registration writes below HKEY_CLASSES_ROOT of the registry store, as the
// system would keep it: the server class of the document, its file type and type library.
// Private to the layer.
#pragma once

#include "afx/CString.h"

namespace afxwin {

// Makes HKCR\<path> and sets its value `valueName` (null: the default value) to the text.
bool SetClassesText(const CString& path, const CString& text, LPCSTR valueName = nullptr);
// The program's file in double quotes, as commands name it.
CString QuotedProgramFile();

} // namespace afxwin
