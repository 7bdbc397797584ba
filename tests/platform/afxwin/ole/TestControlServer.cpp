// The in-process server of the test control, registered by the container tests into their own
// registry store.
#include "CTestListControl.h"

#include "com/ServerRegistration.h"

namespace {

constexpr com::ClassEntry kClasses[] = {
    com::ClassEntryOf<CTestListControl>("TestListControl Class", "ZukAfxOleTest.TestListControl.1",
                                        "ZukAfxOleTest.TestListControl", com::Threading::Apartment),
};

constexpr com::ServerInfo kServer{kClasses, nullptr};

} // namespace

COM_SERVER_EXPORTS(kServer)
