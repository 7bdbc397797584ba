// The in-process server of the stand-in module control, registered by the wrapper's test into
// its own registry store.
#include "CTestModuleControl.h"

#include "com/ServerRegistration.h"

namespace {

constexpr com::ClassEntry kClasses[] = {
    com::ClassEntryOf<CTestModuleControl>("TroviModuleX Test Class", "ZukAppTest.TroviModuleX.1",
                                          "ZukAppTest.TroviModuleX", com::Threading::Apartment),
};

constexpr com::ServerInfo kServer{kClasses, nullptr};

} // namespace

COM_SERVER_EXPORTS(kServer)
