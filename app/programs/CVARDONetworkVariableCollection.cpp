#include "app/programs/CVARDONetworkVariableCollection.h"

#include "zukcommon/CUniqueId.h"

namespace {

zuk::CUniqueId gVariableCollectionIds(0.4);

} // namespace

CVARDONetworkVariableCollection::CVARDONetworkVariableCollection()
    : CVARDOVariableCollection("CVARDONetworkVariableCollection", "NETWORK_VARIABLE") {
    Initialize();
}

bool CVARDONetworkVariableCollection::Initialize() {
    return vardo::Guarded("CVARDONetworkVariableCollection::Initialize", false, [&] {
        m_id = gVariableCollectionIds.CreateId();
        return true;
    });
}
