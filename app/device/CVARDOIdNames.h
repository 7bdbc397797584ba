// The names behind ids, and the names and priorities of the device's programs: commands, global
// and network variables looked up in the model first, the device's global variable names read
// once per device record.
#pragma once

#include "afx/CStringArray.h"
#include "app/device/IVARDOUnitReadoutHost.h"
#include "zukcommon/CVariantUtilities.h"

class CVARDOIdNames {
public:
    explicit CVARDOIdNames(IVARDOUnitReadoutHost& host) : m_host(host) {}

    // Names, and from firmware 1412 on priorities, of the device's programs; both lists emptied
    // first.
    BOOL GetFromConnectedDeviceProgramNamesWithPriorities(int* firmware, CComPtr<IVardoConnection> connection,
                                                          CStringArray& names, zuk::CIntArray& priorities);
    // The name of a command, global variable or network variable with the id, in that order,
    // then of the device's global variable names; `name` untouched when false.
    bool GetNameOfId(WORD id, CString& name);
    // Read once per device record (ids 65100 + position, only named ones); an empty map when
    // they cannot be read, and the next call asks again.
    const CVARDOTroviBox::ConstantsCache& GetConnectedDeviceGlobalVariableNames();
    BOOL GetParentNameAndIdAndNameForNetworkVariableWithId(CString id, CString& programName, CString& programId,
                                                           CString& name);
    // `name` left as it was without a connected device or global timer record.
    BOOL GetFromConnectedDeviceCurrentNameForGlobalTimeProgramVariableWithId(int* id, CString& name);
    BOOL GetAllFieldCommandsIdsWithSameFirstFiveBits(CString id, CStringArray& ids);
    // 0 without a program collection.
    int GetNextOverSramID();

private:
    IVARDOUnitReadoutHost& m_host;
};
