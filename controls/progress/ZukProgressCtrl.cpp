// The in-process server ZukProgressCtrl: its module state, its application object, its one
// creatable class and its type library, and the four exports.
#include "afx/AfxResource.h"
#include "com/ServerRegistration.h"
#include "controls/progress/CMyProgressCtrl.h"
#include "controls/progress/CZukProgressCtrlApp.h"

AFX_DEFINE_MODULE_STATE()

namespace {

// The module's application object is there from the load on, as the class library's module
// object is.
struct ModuleLifetime {
    ModuleLifetime() { ZukProgressCtrlApp(); }
};

const ModuleLifetime moduleLifetime;

constexpr com::ClassEntry kClasses[] = {
    com::ClassEntryOf<CMyProgressCtrl>("ProgressCtrl Class", "ZukProgressCtrl.ProgressCtrl.1",
                                       "ZukProgressCtrl.ProgressCtrl", com::Threading::Apartment),
};

constexpr com::TypeLibEntry kTypeLib{&LIBID_ZUKPROGRESSCTRLLib, 1, 0, 0, "ZukProgressCtrl 1.0 Typbibliothek"};

constexpr com::ServerInfo kServer{kClasses, &kTypeLib};

} // namespace

COM_SERVER_EXPORTS(kServer)
