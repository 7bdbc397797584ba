// The exports of the in-process server ZukRAS.
#include "com/ModuleLock.h"
#include "com/ServerRegistration.h"
#include "links/dialer/CZukDialer.h"

namespace {

constexpr com::ClassEntry kClasses[] = {
    com::ClassEntryOf<CZukDialer>("ZukDialer Class", "ZukRAS.ZukDialer.1", "ZukRAS.ZukDialer", com::Threading::Both),
};
constexpr com::TypeLibEntry kTypeLib = {&LIBID_ZUKRASLib, 1, 0, 0, "ZukRAS 1.0 Typbibliothek"};
constexpr com::ServerInfo kServer = {kClasses, &kTypeLib};

} // namespace

COM_SERVER_EXPORTS(kServer)
