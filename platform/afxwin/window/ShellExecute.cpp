#include "afxwin/window/ShellExecute.h"

#include "afxwin/window/ModalPoint.h"
#include "afxwin/window/QtText.h"
#include "win/WinBase.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

HINSTANCE Result(INT_PTR code) {
    return reinterpret_cast<HINSTANCE>(code);
}

} // namespace

HINSTANCE ShellExecute(HWND, LPCSTR lpOperation, LPCSTR lpFile, LPCSTR, LPCSTR, INT nShowCmd) {
    const CString verb = lpOperation != nullptr ? lpOperation : "";
    const CString file = lpFile != nullptr ? lpFile : "";
    INT_PTR answer = 0;
    if (afxwin::ModalPoint::Answer(
            afxwin::ModalRequest{afxwin::ModalKind::Shell, verb, file, static_cast<UINT>(nShowCmd)}, &answer))
        return Result(answer);
    if (!verb.IsEmpty() && verb.CompareNoCase("open") != 0)
        return Result(SE_ERR_NOASSOC);
    if (file.IsEmpty())
        return Result(SE_ERR_FNF);
    const QString text = afxwin::ToQString(file.GetString());
    QUrl url(text, QUrl::StrictMode);
    // A drive letter ("C:\...") reads as a one-letter scheme; it is a file.
    if (!url.isValid() || url.scheme().size() < 2)
        url = QUrl::fromLocalFile(QString::fromStdString(win::PosixPath(file)));
    return Result(QDesktopServices::openUrl(url) ? 42 : SE_ERR_FNF);
}
