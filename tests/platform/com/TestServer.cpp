// The in-process test server: two counter classes, one of them not aggregatable.
#include "CCounter.h"

#include "com/ServerRegistration.h"

namespace {

constexpr com::ClassEntry kClasses[] = {
    com::ClassEntryOf<CCounter>("Counter Class", "ZukComTest.Counter.1", "ZukComTest.Counter", com::Threading::Both),
    com::ClassEntryOf<CSoloCounter>("SoloCounter Class", "ZukComTest.SoloCounter.1", "ZukComTest.SoloCounter",
                                    com::Threading::Apartment),
};

constexpr com::TypeLibEntry kTypeLib{&LIBID_CounterLib, 1, 0, 1033, "ZukComTest 1.0 Typbibliothek"};

constexpr com::ServerInfo kServer{kClasses, &kTypeLib};

} // namespace

COM_SERVER_EXPORTS(kServer)
