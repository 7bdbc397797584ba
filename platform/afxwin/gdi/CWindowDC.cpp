#include "afxwin/gdi/CWindowDC.h"

#include "afxwin/window/WindowNonClient.h"
#include "afxwin/window/WindowRecord.h"

CWindowDC::CWindowDC(CWnd* pWnd) : CClientDC(pWnd, Surface{Picture, Show}) {}

QImage& CWindowDC::Picture(afxwin::WindowRecord& record) {
    return record.nonClient != nullptr ? record.nonClient->Picture() : kClientSurface.picture(record);
}

void CWindowDC::Show(afxwin::WindowRecord& record) {
    if (record.nonClient == nullptr)
        kClientSurface.show(record);
    else if (!record.nonClient->Painting())
        record.nonClient->ShowPicture();
}
