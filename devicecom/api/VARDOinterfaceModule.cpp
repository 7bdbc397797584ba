// The module of the in-process server VARDOinterface: its creatable classes, its type library
// and the four exports through which callers create and register them.
#include "com/ServerRegistration.h"
#include "devicecom/api/CDeviceInfo.h"
#include "devicecom/api/CDeviceList.h"
#include "devicecom/api/CVardo.h"
#include "devicecom/api/CVardoConnection.h"
#include "devicecom/api/NYXVardoConnectionEx.h"
#include "devicecom/api/VARDOinterface_i.h"
#include "devicecom/objects/CCalculatorInstruction.h"
#include "devicecom/objects/CMultiFunctionTimer.h"
#include "devicecom/objects/CStateInstruction.h"
#include "devicecom/objects/CStateIntegrateInstruction.h"
#include "devicecom/objects/CSwitchInstruction.h"
#include "devicecom/objects/CTimerInstruction.h"
#include "devicecom/objects/CWorkingTableEntry.h"
#include "devicecom/objects/CWorkingTableSet.h"
#include "devicecom/objects/NYXCalculatorExInstruction.h"

namespace {

constexpr auto kBoth = com::Threading::Both;

// Class text "<Name> Class", ProgIDs "VARDOinterface.<Name>.1" and "VARDOinterface.<Name>".
const com::ClassEntry kClasses[] = {
    com::ClassEntryOf<CVardo>("Vardo Class", "VARDOinterface.Vardo.1", "VARDOinterface.Vardo", kBoth),
    com::ClassEntryOf<CVardoConnection>("VardoConnection Class", "VARDOinterface.VardoConnection.1",
                                        "VARDOinterface.VardoConnection", kBoth),
    com::ClassEntryOf<CDeviceList>("DeviceList Class", "VARDOinterface.DeviceList.1", "VARDOinterface.DeviceList",
                                   kBoth),
    com::ClassEntryOf<CDeviceInfo>("DeviceInfo Class", "VARDOinterface.DeviceInfo.1", "VARDOinterface.DeviceInfo",
                                   kBoth),
    com::ClassEntryOf<NYXVardoConnectionEx>("VardoConnectionEx Class", "VARDOinterface.VardoConnectionEx.1",
                                            "VARDOinterface.VardoConnectionEx", kBoth),
    com::ClassEntryOf<CWorkingTableEntry>("WorkingTableEntry Class", "VARDOinterface.WorkingTableEntry.1",
                                          "VARDOinterface.WorkingTableEntry", kBoth),
    com::ClassEntryOf<CWorkingTableSet>("WorkingTableSet Class", "VARDOinterface.WorkingTableSet.1",
                                        "VARDOinterface.WorkingTableSet", kBoth),
    com::ClassEntryOf<NYXCalculatorExInstruction>("CalculatorExInstruction Class",
                                                  "VARDOinterface.CalculatorExInstruction.1",
                                                  "VARDOinterface.CalculatorExInstruction", kBoth),
    com::ClassEntryOf<CCalculatorInstruction>("CalculatorInstruction Class", "VARDOinterface.CalculatorInstruction.1",
                                              "VARDOinterface.CalculatorInstruction", kBoth),
    com::ClassEntryOf<CTimerInstruction>("TimerInstruction Class", "VARDOinterface.TimerInstruction.1",
                                         "VARDOinterface.TimerInstruction", kBoth),
    com::ClassEntryOf<CSwitchInstruction>("SwitchInstruction Class", "VARDOinterface.SwitchInstruction.1",
                                          "VARDOinterface.SwitchInstruction", kBoth),
    com::ClassEntryOf<CStateInstruction>("StateInstruction Class", "VARDOinterface.StateInstruction.1",
                                         "VARDOinterface.StateInstruction", kBoth),
    com::ClassEntryOf<CStateIntegrateInstruction>("StateIntegrateInstruction Class",
                                                  "VARDOinterface.StateIntegrateInstruction.1",
                                                  "VARDOinterface.StateIntegrateInstruction", kBoth),
    com::ClassEntryOf<CMultiFunctionTimer>("MultiFunctionTimer Class", "VARDOinterface.MultiFunctionTimer.1",
                                           "VARDOinterface.MultiFunctionTimer", kBoth),
};

const com::TypeLibEntry kTypeLib = {&LIBID_VARDOINTERFACELib, 1, 0, 1033, "VARDOinterface 1.0 Typbibliothek"};

const com::ServerInfo kServer = {kClasses, &kTypeLib};

} // namespace

// The module's start-up (the server's language setting) is added here, beside the class table,
// when the server reads that setting.

COM_SERVER_EXPORTS(kServer)
