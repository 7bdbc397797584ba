// The in-process control server TroviListX: its module state, its application object, the grid
// control and its two property pages as its registered classes, its type library, and the four
// exports. The column and row objects are made by the grid only and are not registered.
#include "afx/AfxResource.h"
#include "afxwin/ole/COlePropertyPageObject.h"
#include "com/ServerRegistration.h"
#include "controls/grid/CTroviListXApp.h"
#include "controls/grid/CTroviListXCtrl.h"
#include "controls/grid/CTroviListXPropPage.h"
#include "controls/grid/CTroviListXPropPage2.h"
#include "controls/grid/Resource.h"

AFX_DEFINE_MODULE_STATE()

namespace {

// The module's application object is there from the load on, as the class library's module
// object is.
struct ModuleLifetime {
    ModuleLifetime() { TroviListXApp(); }
};

const ModuleLifetime moduleLifetime;

using CTroviListXPropPageObject = COlePropertyPageObject<CTroviListXPropPage, &CLSID_TroviListXPropPage>;
using CTroviListXPropPage2Object = COlePropertyPageObject<CTroviListXPropPage2, &CLSID_TroviListXPropPage2>;

// OLEMISC_SETCLIENTSITEFIRST, _ACTIVATEWHENVISIBLE, _INSIDEOUT, _CANTLINKINSIDE,
// _RECOMPOSEONRESIZE.
constexpr com::ControlKeys kControlKeys{IDB_TROVILISTX, 0x20191, "1.1"};

constexpr com::ClassEntry kClasses[] = {
    com::ClassEntryOf<CTroviListXCtrl>("TroviListX Control", "TROVILISTX.TroviListXCtrl.1", nullptr,
                                       com::Threading::Apartment, &kControlKeys),
    com::ClassEntryOf<CTroviListXPropPageObject>("TroviListX Eigenschaften", "TROVILISTX.TroviListXPropPage.1", nullptr,
                                                 com::Threading::Apartment),
    com::ClassEntryOf<CTroviListXPropPage2Object>("TroviListX Buttons", "TroviListX.CTroviListXPropPage2", nullptr,
                                                  com::Threading::Apartment),
};

constexpr com::TypeLibEntry kTypeLib{&LIBID_TROVILISTXLib, kTroviListXLibMajor, kTroviListXLibMinor, 1033,
                                     "TroviListX ActiveX-Steuerelement-Modul"};

constexpr com::ServerInfo kServer{kClasses, &kTypeLib};

} // namespace

COM_SERVER_EXPORTS(kServer)
