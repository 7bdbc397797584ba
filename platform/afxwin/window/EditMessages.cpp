/*
 * Typed text that passes the digit check whole is then folded in case, and ES_UPPERCASE wins over
 * ES_LOWERCASE.
 */
#include "afxwin/window/EditMessages.h"

#include "afxwin/controls/ControlCodes.h"

namespace afxwin {
QString TypedByStyle(DWORD style, const QString& typed) {
    if (style & ES_NUMBER)
        for (QChar c : typed)
            if (!c.isDigit())
                return {};
    return style & ES_UPPERCASE ? typed.toUpper() : style & ES_LOWERCASE ? typed.toLower() : typed;
}

} // namespace afxwin
