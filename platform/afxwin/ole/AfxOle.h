// What a program's start asks of OLE. OLE here is the layer's COM over the registry store: no
// system service has to start, no other program embeds or drives this one, so the start-up
// calls succeed and the registrations go where the store keeps them.
#pragma once

#include "com/Guid.h"
#include "win/WinDef.h"

// CoInitialize of the calling thread; TRUE when COM is ready there.
BOOL AfxOleInit();
// Hosted controls (CWnd::CreateControl) are always available.
void AfxEnableControlContainer();
// TRUE: the user controls the program, since no OLE client can have started it.
BOOL AfxOleGetUserCtrl();
// Registers the type library `fileName` of the program's folder (a name with a folder as it
// stands) as version 1.0 of `tlid`: HKCR\TypeLib\<tlid>\1.0\0\win32 and HELPDIR (the help
// folder, else the library's folder). TRUE when written.
BOOL AfxOleRegisterTypeLib(HINSTANCE hInstance, REFGUID tlid, LPCSTR fileName, LPCSTR helpDir = nullptr);
