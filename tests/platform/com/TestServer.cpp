// The in-process test server: two counter classes, one of them not aggregatable, and a counter
// registered as a control without a version-independent ProgID.
#include "CCounter.h"

#include "com/ServerRegistration.h"

namespace {

constexpr com::ControlKeys kControlKeys{3, 0x20191, "1.1"};

constexpr com::ClassEntry kClasses[] = {
    com::ClassEntryOf<CCounter>("Counter Class", "ZukComTest.Counter.1", "ZukComTest.Counter", com::Threading::Both),
    com::ClassEntryOf<CSoloCounter>("SoloCounter Class", "ZukComTest.SoloCounter.1", "ZukComTest.SoloCounter",
                                    com::Threading::Apartment),
    com::ClassEntryOf<CCounterControl>("CounterControl Class", "ZukComTest.CounterControl.1", nullptr,
                                       com::Threading::Apartment, &kControlKeys),
};

constexpr com::TypeLibEntry kTypeLib{&LIBID_CounterLib, 1, 0, 1033, "ZukComTest 1.0 Typbibliothek"};

constexpr com::ServerInfo kServer{kClasses, &kTypeLib};

} // namespace

COM_SERVER_EXPORTS(kServer)
