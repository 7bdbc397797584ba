/*
 * Turns ids into names by asking the cheapest source first: the program entries of the model, then
 * the connected device's variable collections, and last the device's global variable names. Those
 * names are read over the connection once and kept in the device record, and a failed read leaves
 * the record unmarked so that a later look-up tries again. The program list with its priorities is
 * read directly from a connection the caller supplies. The public methods run inside a Guarded
 * call with a fallback value, except the cache accessor, whose device exchange is guarded in its
 * helper.
 */
#include "app/device/CVARDOIdNames.h"

#include "app/core/CVARDOComValues.h"
#include "app/core/Guard.h"
#include "app/core/NumberText.h"
#include "app/device/CVARDONetworkErrorReadout.h"
#include "app/device/IVARDOUnitDocument.h"
#include "app/model/CVARDOConfigurationCollection.h"
#include "app/programs/CVARDOGlobalTimer.h"
#include "app/programs/CVARDOGlobalVariableCollection.h"
#include "app/programs/CVARDONetworkVariableCollection.h"
#include "app/programs/CVARDOWorkTableCollection.h"
#include "app/programs/CVARDOWorkTableEntry.h"
#include "app/device/OwnedSafeArray.h"
#include "com/Bstr.h"
#include "com/CComVariant.h"
#include "com/_com_error.h"
#include "zukcommon/CVariantUtilities.h"

namespace {

// Names and priorities from this firmware on.
constexpr int kPriorityFirmware = 1412;
// 60 global variables from this firmware on, 20 before.
constexpr int kSixtyVariablesFirmware = 2514;
// With at most 60 variables the ids run from 65100 to 65159, which still fits a WORD (maximum
// 65535).
constexpr WORD kFirstGlobalVariableId = 65100;

// A missing connection and one that reports itself disconnected both give false, but a failed
// Connected call throws, so callers run this inside a guard.
bool IsLive(IVardoConnection* connection) {
    if (connection == nullptr)
        return false;
    CComVariant connected;
    com::ThrowIfFailed(connection->Connected(&connected));
    return CVARDOComValues::Flag(connected);
}

// The device's global variables with a name, at most `count`; false when it cannot give them.
bool ReadGlobalVariableNames(IVardoConnection& connection, int count, CVARDOTroviBox::ConstantsCache& names) {
    OwnedSafeArray values;
    OwnedSafeArray texts;
    CComVariant read;
    com::ThrowIfFailed(connection.GetGlobalVars(values.Out(), texts.Out(), &read));
    if (!CVARDOComValues::Flag(read) || values.Get() == nullptr || texts.Get() == nullptr)
        return false;
    // Starting at -1 means that without a bound the loop below reads nothing. An empty zero-based
    // array has the upper bound -1 as well.
    LONG upper = -1;
    SafeArrayGetUBound(texts.Get(), 1, &upper);
    LONG valueUpper = -1;
    SafeArrayGetUBound(values.Get(), 1, &valueUpper);
    // Positions count from 0 and become part of the id: the name at position 3 is stored under
    // 65103. Unnamed positions are skipped without shifting the ids after them.
    for (LONG position = 0; position <= upper && position < count; ++position) {
        BSTR name = nullptr;
        SafeArrayGetElement(texts.Get(), &position, &name);
        double value = 0;
        // The value array may be shorter than the name array; a name without a value is kept with
        // 0.
        if (position <= valueUpper)
            SafeArrayGetElement(values.Get(), &position, &value);
        const CString text = com::Cp1252FromBstr(name).c_str();
        // SafeArrayGetElement hands out a copy of the string that belongs to this code, so it is
        // freed once the text has been converted.
        SysFreeString(name);
        if (!text.IsEmpty())
            names[static_cast<WORD>(kFirstGlobalVariableId + position)] = {text, value};
    }
    return true;
}

// Reads the names into the device record, which marks them read; false, logged, when the device
// cannot give them, so that the next look-up asks again.
bool StoreGlobalVariableNames(IVARDOUnitDocument* document, CVARDOTroviBox& device) {
    return vardo::Guarded("CVARDOManagerView::GetConnectedDeviceGlobalVariableNames", false, [&] {
        CComPtr<IVardoConnection> connection =
            document != nullptr ? document->GetConnection() : CComPtr<IVardoConnection>();
        if (!IsLive(connection.p)) {
            vardo::LogFailure("CVARDOManagerView::GetNameOfId - Failed to receive connection");
            return false;
        }
        CComVariant firmware;
        com::ThrowIfFailed(connection->get_FirmVer(&firmware));
        // lVal may be read only after the conversion to VT_I4. Firmware 2513 then gives a limit of
        // 20 names, 2514 a limit of 60.
        com::ThrowIfFailed(firmware.ChangeType(VT_I4));
        CVARDOTroviBox::ConstantsCache names;
        if (!ReadGlobalVariableNames(*connection.p, firmware.lVal < kSixtyVariablesFirmware ? 20 : 60, names)) {
            vardo::LogFailure("CVARDOManagerView::GetNameOfId - Failed to get global variables from connected device");
            return false;
        }
        // The names are collected in a local map and stored only after a complete read, because
        // storing them marks the cache as read. An empty map from a device without named variables
        // is stored too, which avoids asking again.
        device.SetConstantsCache(names);
        return true;
    });
}

} // namespace

// The lists are usable only after TRUE: priorities are filled before the names are converted, so a
// late failure can leave priorities without names. On older firmware TRUE comes with an empty
// priorities list, so it must not be indexed in step with names unchecked.
BOOL CVARDOIdNames::GetFromConnectedDeviceProgramNamesWithPriorities(int* firmware,
                                                                     CComPtr<IVardoConnection> connection,
                                                                     CStringArray& names, zuk::CIntArray& priorities) {
    return vardo::Guarded("CVARDOManagerView::GetFromConnectedDeviceProgramNamesWithPriorities", FALSE, [&]() -> BOOL {
        const CString prefix = "CVARDOManagerView::GetFromConnectedDeviceProgramNamesWithPriorities - ";
        names.RemoveAll();
        priorities.RemoveAll();
        if (!IsLive(connection.p)) {
            vardo::LogFailure(prefix + "Invalid connection");
            return FALSE;
        }
        CComVariant nameList;
        // A null firmware pointer counts as old firmware: 1411 or null asks for names alone, 1412
        // for names and priorities in one call.
        if (firmware == nullptr || *firmware < kPriorityFirmware) {
            com::ThrowIfFailed(connection->GetWorkingTableNames(&nameList));
        } else {
            OwnedSafeArray array;
            CComVariant read;
            com::ThrowIfFailed(connection->GetWorkingTableNamesWithPriorities(&nameList, array.Out(), &read));
            if (!CVARDOComValues::Flag(read)) {
                vardo::LogFailure(prefix + "Failed to get working table names with priorities");
                return FALSE;
            }
            if (!zuk::CVariantUtilities::CIntArrayFromSafeArray(priorities, array.Get())) {
                vardo::LogFailure(prefix + "Failed to get int array with program priorities from safe array");
                return FALSE;
            }
        }
        if (!zuk::CVariantUtilities::CStringArrayFromVariant(names, nameList)) {
            vardo::LogFailure(prefix + "Failed to get string array with program names from variant");
            return FALSE;
        }
        return TRUE;
    });
}

bool CVARDOIdNames::GetNameOfId(WORD id, CString& name) {
    return vardo::Guarded("CVARDOManagerView::GetNameOfId", false, [&] {
        // The collections are searched by the id's decimal text, for instance "65103", while the
        // constants cache further down is keyed by the number itself.
        const CString key = vardo::DecimalText(static_cast<int>(id));
        CVARDOWorkTableCollection* programs = m_host.GetWorkTableCollection();
        if (programs == nullptr)
            return false;
        // A hit here needs no connected device. Without a program collection the search has
        // already ended, even for ids that belong to variables.
        if (const CVARDOWorkTableEntry* entry = programs->getEntryWithTableId(key)) {
            name = entry->GetName();
            return true;
        }
        NYXAutoRelease<CVARDOTroviBox> device = m_host.GetConnectedTroviBox();
        if (!device) {
            vardo::LogFailure("CVARDOManagerView::GetNameOfId - Failed to receive connected device");
            return false;
        }
        CVARDOGlobalVariableCollection* globals = device->GetGlobalVariableCollection();
        if (globals == nullptr) {
            vardo::LogFailure("CVARDOManagerView::GetNameOfId - Failed to get global variable collection");
            return false;
        }
        if (const CVARDOGlobalVariable* variable = globals->GetVariableWithId(key)) {
            name = variable->GetName();
            return true;
        }
        CVARDONetworkVariableCollection* network = device->GetNetworkVariableCollection();
        if (network == nullptr || network->GetCount() == 0) {
            // The network variables are fetched on demand when there are none yet. The read-out's
            // result is not used; the collection is asked for again instead, as it may have been
            // missing before. While it stays empty, each look-up that gets this far reads again.
            CVARDONetworkErrorReadout(m_host).GetFromConnectedDeviceNetworkVariables();
            network = device->GetNetworkVariableCollection();
        }
        if (network == nullptr) {
            vardo::LogFailure("CVARDOManagerView::GetNameOfId - Failed to get network variable Collection");
            return false;
        }
        if (const CVARDONetworkVariable* variable = network->GetVariableWithId(key)) {
            name = variable->GetName();
            return true;
        }
        const CVARDOTroviBox::ConstantsCache& names = GetConnectedDeviceGlobalVariableNames();
        // When the names could not be read this searches an empty map, so the failure ends as an
        // ordinary miss.
        const auto found = names.find(id);
        if (found == names.end())
            return false;
        name = found->second.first;
        return true;
    });
}

const CVARDOTroviBox::ConstantsCache& CVARDOIdNames::GetConnectedDeviceGlobalVariableNames() {
    // The method returns a reference, so the empty result needs static lifetime.
    static const CVARDOTroviBox::ConstantsCache kNone;
    NYXAutoRelease<CVARDOTroviBox> device = m_host.GetConnectedTroviBox();
    if (!device)
        return kNone;
    // The order matters: with a valid cache the second operand is not evaluated and nothing is
    // asked of the device.
    if (!device->IsConstantsCacheValid() && !StoreGlobalVariableNames(m_host.UnitDocument(), *device.get()))
        return kNone;
    return device->GetConstantsCache();
}

BOOL CVARDOIdNames::GetParentNameAndIdAndNameForNetworkVariableWithId(CString id, CString& programName,
                                                                      CString& programId, CString& name) {
    return vardo::Guarded("CVARDOManagerView::GetParentNameAndIdAndNameForNetworkVariableWithId", FALSE, [&]() -> BOOL {
        const CString prefix = "CVARDOManagerView::GetParentNameAndIdAndNameForNetworkVariableWithId - ";
        if (id.IsEmpty()) {
            vardo::LogFailure(prefix + "Empty network variable ID");
            return FALSE;
        }
        CVARDOWorkTableCollection* programs = m_host.GetWorkTableCollection();
        if (programs == nullptr) {
            vardo::LogFailure(prefix + "Invalid program collection");
            return FALSE;
        }
        // A workspace without programs is an ordinary state and is answered without a log line.
        if (programs->CountEntries() == 0)
            return FALSE;
        CString unit;
        // The callee takes the program's id before its name, the reverse of this method's own
        // parameters; both are CString, so a swap would compile. The unit is required by the call
        // and dropped.
        return programs->GetParentNameAndIdAndVariableNameAndUnitForNetworkVariableWithId(id, programId, programName,
                                                                                          name, unit)
                   ? TRUE
                   : FALSE;
    });
}

// TRUE does not mean that a name was found: a missing device, configuration, timer or id pointer
// skips the look-up and still ends in TRUE.
BOOL CVARDOIdNames::GetFromConnectedDeviceCurrentNameForGlobalTimeProgramVariableWithId(int* id, CString& name) {
    return vardo::Guarded(
        "CVARDOManagerView::GetFromConnectedDeviceCurrentNameForGlobalTimeProgramVariableWithId", FALSE, [&]() -> BOOL {
            NYXAutoRelease<CVARDOTroviBox> device = m_host.GetConnectedTroviBox();
            CVARDOConfigurationCollection* configuration = !!device ? device->GetConfigurationCollection() : nullptr;
            CVARDOGlobalTimer* timer = configuration != nullptr ? configuration->GetGlobalTimer() : nullptr;
            if (timer != nullptr && id != nullptr)
                name = timer->GetNameFromProgramWithId(*id);
            return TRUE;
        });
}

BOOL CVARDOIdNames::GetAllFieldCommandsIdsWithSameFirstFiveBits(CString id, CStringArray& ids) {
    return vardo::Guarded("CVARDOManagerView::GetAllFieldCommandsIdsWithSameFirstFiveBits", FALSE, [&]() -> BOOL {
        ids.RemoveAll();
        CVARDOWorkTableCollection* programs = m_host.GetWorkTableCollection();
        return programs != nullptr && programs->GetAllFieldCommandsIdsWithSameFirstFiveBits(id, &ids) ? TRUE : FALSE;
    });
}

// 0 is both the answer without a program collection and the fallback of the guard, so callers
// cannot tell the two apart.
int CVARDOIdNames::GetNextOverSramID() {
    return zuk::Guarded("CVARDOManagerView::GetNextOverSramID - exception", 0, [&] {
        CVARDOWorkTableCollection* programs = m_host.GetWorkTableCollection();
        return programs != nullptr ? programs->GetNextOverSramID() : 0;
    });
}
