// The module of the in-process server VARDOinterface: its creatable classes, its type library
// and the four exports through which callers create and register them.
#include "com/ServerRegistration.h"
#include "devicecom/api/CDeviceInfo.h"
#include "devicecom/api/CDeviceList.h"
#include "devicecom/api/CVardo.h"
#include "devicecom/api/CVardoAlarm.h"
#include "devicecom/api/CVardoConnection.h"
#include "devicecom/api/CVardoListener.h"
#include "devicecom/api/CWTXDeviceCol.h"
#include "devicecom/api/NYXVardoConnectionEx.h"
#include "devicecom/api/NYXWirelessConfigData.h"
#include "devicecom/api/NYXWirelessKnownDeviceEntry.h"
#include "devicecom/api/NYXWirelessKnownDeviceSet.h"
#include "devicecom/api/NYXWirelessUnknownDeviceEntry.h"
#include "devicecom/objects/CCLBusDataCollection.h"
#include "devicecom/objects/CCLBusInstruction.h"
#include "devicecom/objects/CCalculatorInstruction.h"
#include "devicecom/objects/CEmailInstruction.h"
#include "devicecom/objects/CFieldDataCollection.h"
#include "devicecom/objects/CFieldInstruction.h"
#include "devicecom/objects/CGPRS_Config.h"
#include "devicecom/objects/CGlobalTimerTable.h"
#include "devicecom/objects/CHXInstruction.h"
#include "devicecom/objects/CHeatColdMeterInstruction.h"
#include "devicecom/objects/CIO24CounterDataCollection.h"
#include "devicecom/objects/CIO24CounterInstruction.h"
#include "devicecom/objects/CIO24DAInstruction.h"
#include "devicecom/objects/CIO24StateDataCollection.h"
#include "devicecom/objects/CIO24StateInstruction.h"
#include "devicecom/objects/CIO24SwitchInstruction.h"
#include "devicecom/objects/CLONDataCollection.h"
#include "devicecom/objects/CLONInstruction.h"
#include "devicecom/objects/CMBusInstruction.h"
#include "devicecom/objects/CMBusTelegramInstruction.h"
#include "devicecom/objects/CModBusDataCollection.h"
#include "devicecom/objects/CModBusInstruction.h"
#include "devicecom/objects/CModbusTCPInstruction.h"
#include "devicecom/objects/CMsgOnCondInstruction.h"
#include "devicecom/objects/CMsgOnDataInstruction.h"
#include "devicecom/objects/CMsgOnWorkingInstruction.h"
#include "devicecom/objects/CMultiFunctionTimer.h"
#include "devicecom/objects/CNYXErrorMessageBehaviour.h"
#include "devicecom/objects/CNYXRssFeedConfig.h"
#include "devicecom/objects/CNYXRssFeedDataCollection.h"
#include "devicecom/objects/CNYXTemplates.h"
#include "devicecom/objects/CNYX_PIDControllerInstruction.h"
#include "devicecom/objects/CPeakLoadInstruction.h"
#include "devicecom/objects/CSBusDataCollection.h"
#include "devicecom/objects/CSBusInstruction.h"
#include "devicecom/objects/CSMSInstruction.h"
#include "devicecom/objects/CStateInstruction.h"
#include "devicecom/objects/CStateIntegrateInstruction.h"
#include "devicecom/objects/CSwitchInstruction.h"
#include "devicecom/objects/CTimerInstruction.h"
#include "devicecom/objects/CWeblogdatapoints.h"
#include "devicecom/objects/CWorkingTableEntry.h"
#include "devicecom/objects/CWorkingTableSet.h"
#include "devicecom/objects/NYXCalculatorExInstruction.h"
#include "devicecom/objects/NYXEnOceanDataCollection.h"
#include "devicecom/objects/NYXWirelessMbusDataCollection.h"
#include "devicecom/typelib/TypeLibrary.h"
// The logged data: data set, data values, their events and collections.
#include "devicecom/objects/CData.h"
#include "devicecom/objects/CDataEvents.h"
#include "devicecom/objects/CDataSet.h"
#include "devicecom/objects/CHxDataCollection.h"
#include "devicecom/objects/CMBusDataCollection.h"
#include "devicecom/objects/CNYX_PIDDataCollection.h"
#include "devicecom/objects/CNetworkVariables.h"

namespace {

constexpr auto kBoth = com::Threading::Both;
constexpr auto kApartment = com::Threading::Apartment;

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
    // The listener for alarm calls and the alarms it hands out.
    com::ClassEntryOf<CVardoListener>("VardoListener Class", "VARDOinterface.VardoListener.1",
                                      "VARDOinterface.VardoListener", kBoth),
    com::ClassEntryOf<CVardoAlarm>("VardoAlarm Class", "VARDOinterface.VardoAlarm.1", "VARDOinterface.VardoAlarm",
                                   kBoth),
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
    com::ClassEntryOf<CGPRS_Config>("GPRS_Config Class", "VARDOinterface.GPRS_Config.1", "VARDOinterface.GPRS_Config",
                                    kBoth),
    com::ClassEntryOf<CNYXErrorMessageBehaviour>("NYXErrorMessageBehaviour Class",
                                                 "VARDOinterface.NYXErrorMessageBehavio.1",
                                                 "VARDOinterface.NYXErrorMessageBehavio", kBoth),
    com::ClassEntryOf<CNYXRssFeedConfig>("NYXRssFeedConfig Class", "VARDOinterface.NYXRssFeedConfig.1",
                                         "VARDOinterface.NYXRssFeedConfig", kBoth),
    com::ClassEntryOf<CNYXRssFeedDataCollection>("NYXRssFeedDataCollection Class",
                                                 "VARDOinterface.NYXRssFeedDataCollecti.1",
                                                 "VARDOinterface.NYXRssFeedDataCollecti", kBoth),
    com::ClassEntryOf<CNYXTemplates>("NYXTemplates Class", "VARDOinterface.NYXTemplates.1",
                                     "VARDOinterface.NYXTemplates", kBoth),
    com::ClassEntryOf<CWeblogdatapoints>("WeblogDataPoints Class", "VARDOinterface.Weblogdatapoints.1",
                                         "VARDOinterface.Weblogdatapoints", kBoth),
    com::ClassEntryOf<CGlobalTimerTable>("GlobalTimerTable Class", "VARDOinterface.GlobalTimerTable.1",
                                         "VARDOinterface.GlobalTimerTable", kBoth),
    com::ClassEntryOf<CNYX_PIDControllerInstruction>("NYX_PIDControllerInstruction Class",
                                                     "VARDOinterface.NYX_PIDControllerInstr.1",
                                                     "VARDOinterface.NYX_PIDControllerInstr", kBoth),
    com::ClassEntryOf<CHeatColdMeterInstruction>("HeatColdMeterInstruction Class",
                                                 "VARDOinterface.HeatColdMeterInstruction.1",
                                                 "VARDOinterface.HeatColdMeterInstruction", kBoth),
    com::ClassEntryOf<CHXInstruction>("HXInstruction Class", "VARDOinterface.HXInstruction.1",
                                      "VARDOinterface.HXInstruction", kBoth),
    com::ClassEntryOf<CPeakLoadInstruction>("PeakLoadInstruction Class", "VARDOinterface.PeakLoadInstruction.1",
                                            "VARDOinterface.PeakLoadInstruction", kBoth),
    com::ClassEntryOf<CMsgOnCondInstruction>("MsgOnCondInstruction Class", "VARDOinterface.MsgOnCondInstruction.1",
                                             "VARDOinterface.MsgOnCondInstruction", kBoth),
    com::ClassEntryOf<CMsgOnDataInstruction>("MsgOnDataInstruction Class", "VARDOinterface.MsgOnDataInstruction.1",
                                             "VARDOinterface.MsgOnDataInstruction", kBoth),
    com::ClassEntryOf<CMsgOnWorkingInstruction>("MsgOnWorkingInstruction Class",
                                                "VARDOinterface.MsgOnWorkingInstruction.1",
                                                "VARDOinterface.MsgOnWorkingInstruction", kBoth),
    com::ClassEntryOf<CEmailInstruction>("EmailInstruction Class", "VARDOinterface.EmailInstruction.1",
                                         "VARDOinterface.EmailInstruction", kBoth),
    com::ClassEntryOf<CSMSInstruction>("SMSInstruction Class", "VARDOinterface.SMSInstruction.1",
                                       "VARDOinterface.SMSInstruction", kBoth),
    // Bus instructions and their data collections.
    com::ClassEntryOf<CMBusInstruction>("MBusInstruction Class", "VARDOinterface.MBusInstruction.1",
                                        "VARDOinterface.MBusInstruction", kBoth),
    com::ClassEntryOf<CMBusSpecialInstruction>("MBusSpecialInstruction Class",
                                               "VARDOinterface.MBusSpecialInstruction.1",
                                               "VARDOinterface.MBusSpecialInstruction", kBoth),
    com::ClassEntryOf<CFieldInstruction>("FieldInstruction Class", "VARDOinterface.FieldInstruction.1",
                                         "VARDOinterface.FieldInstruction", kBoth),
    com::ClassEntryOf<CFieldDataCollection>("FieldDataCollection Class", "VARDOinterface.FieldDataCollection.1",
                                            "VARDOinterface.FieldDataCollection", kBoth),
    com::ClassEntryOf<CModBusInstruction>("ModBusInstruction Class", "VARDOinterface.ModBusInstruction.1",
                                          "VARDOinterface.ModBusInstruction", kBoth),
    com::ClassEntryOf<CModbusTCPInstruction>("ModbusTCPInstruction Class", "VARDOinterface.ModbusTCPInstruction.1",
                                             "VARDOinterface.ModbusTCPInstruction", com::Threading::Apartment),
    com::ClassEntryOf<CModBusDataCollection>("ModBusDataCollection Class", "VARDOinterface.ModBusDataCollection.1",
                                             "VARDOinterface.ModBusDataCollection", kBoth),
    com::ClassEntryOf<CCLBusInstruction>("CLBusInstruction Class", "VARDOinterface.CLBusInstruction.1",
                                         "VARDOinterface.CLBusInstruction", kBoth),
    com::ClassEntryOf<CCLBusDataCollection>("CLBusDataCollection Class", "VARDOinterface.CLBusDataCollection.1",
                                            "VARDOinterface.CLBusDataCollection", kBoth),
    com::ClassEntryOf<CLONInstruction>("LONInstruction Class", "VARDOinterface.LONInstruction.1",
                                       "VARDOinterface.LONInstruction", kBoth),
    com::ClassEntryOf<CLONDataCollection>("LONDataCollection Class", "VARDOinterface.LONDataCollection.1",
                                          "VARDOinterface.LONDataCollection", kBoth),
    com::ClassEntryOf<CSBusInstruction>("SBusInstruction Class", "VARDOinterface.SBusInstruction.1",
                                        "VARDOinterface.SBusInstruction", kBoth),
    com::ClassEntryOf<CSBusDataCollection>("SBusDataCollection Class", "VARDOinterface.SBusDataCollection.1",
                                           "VARDOinterface.SBusDataCollection", kBoth),
    com::ClassEntryOf<CIO24CounterInstruction>("VE24CounterInstruction Class",
                                               "VARDOinterface.VE24CounterInstruction.1",
                                               "VARDOinterface.VE24CounterInstruction", kBoth),
    com::ClassEntryOf<CIO24DAInstruction>("VE24DAInstruction Class", "VARDOinterface.VE24DAInstruction.1",
                                          "VARDOinterface.VE24DAInstruction", kBoth),
    com::ClassEntryOf<CIO24StateInstruction>("VE24StateInstruction Class", "VARDOinterface.VE24StateInstruction.1",
                                             "VARDOinterface.VE24StateInstruction", kBoth),
    com::ClassEntryOf<CIO24SwitchInstruction>("VE24SwitchInstruction Class", "VARDOinterface.VE24SwitchInstruction.1",
                                              "VARDOinterface.VE24SwitchInstruction", kBoth),
    com::ClassEntryOf<CIO24CounterDataCollection>("VE24CounterDataCollection Class",
                                                  "VARDOinterface.VE24CounterDataCollection.1",
                                                  "VARDOinterface.VE24CounterDataCollection", kBoth),
    com::ClassEntryOf<CIO24StateDataCollection>("VE24StateDataCollection Class",
                                                "VARDOinterface.VE24StateDataCollection.1",
                                                "VARDOinterface.VE24StateDataCollection", kBoth),
    // The wireless receiver's tables and entries.
    com::ClassEntryOf<NYXWirelessConfigData>("NYXWirelessConfigData Class", "VARDOinterface.NYXWirelessDataCollect.1",
                                             "VARDOinterface.NYXWirelessDataCollect", kApartment),
    com::ClassEntryOf<NYXWirelessUnknownDeviceEntry>("NYXWirelessUnknownDeviceEntry Class",
                                                     "VARDOinterface.NYXWirelessUnknownDevi.1",
                                                     "VARDOinterface.NYXWirelessUnknownDevi", kApartment),
    com::ClassEntryOf<NYXWirelessKnownDeviceEntry>("NYXWirelessKnownDeviceEntry Class",
                                                   "VARDOinterface.NYXWirelessKnownDevEnt.1",
                                                   "VARDOinterface.NYXWirelessKnownDevEnt", kApartment),
    com::ClassEntryOf<NYXWirelessKnownDeviceSet>("NYXWirelessKnownDeviceSet Class",
                                                 "VARDOinterface.NYXWirelessKnownDevSet.1",
                                                 "VARDOinterface.NYXWirelessKnownDevSet", kApartment),
    com::ClassEntryOf<NYXEnOceanDataCollection>("NYXEnOceanDataCollection Class",
                                                "VARDOinterface.NYXEnOceanDataCollecti.1",
                                                "VARDOinterface.NYXEnOceanDataCollecti", kBoth),
    com::ClassEntryOf<NYXWirelessMbusDataCollection>("NYXWirelessMbusDataCollection Class",
                                                     "VARDOinterface.NYXWirelessMbusDataCol.1",
                                                     "VARDOinterface.NYXWirelessMbusDataCol", kApartment),
    com::ClassEntryOf<CWTXDeviceCol>("ZAVDeviceCol Class", "VARDOinterface.ZAVDeviceCol.1",
                                     "VARDOinterface.ZAVDeviceCol", kApartment),
    // Logged data and its collections.
    com::ClassEntryOf<CDataSet>("DataSet Class", "VARDOinterface.DataSet.1", "VARDOinterface.DataSet", kBoth),
    com::ClassEntryOf<CData>("data Class", "VARDOinterface.Data.1", "VARDOinterface.Data", kBoth),
    com::ClassEntryOf<CDataEvents>("DataEvents Class", "VARDOinterface.DataEvents.1", "VARDOinterface.DataEvents",
                                   kBoth),
    com::ClassEntryOf<CMBusDataCollection>("MBusDataCollection Class", "VARDOinterface.MBusDataCollection.1",
                                           "VARDOinterface.MBusDataCollection", kBoth),
    com::ClassEntryOf<CNetworkVariables>("NetworkVariables Class", "VARDOinterface.NetworkVariables.1",
                                         "VARDOinterface.NetworkVariables", kBoth),
    com::ClassEntryOf<CHxDataCollection>("HxDataCollection Class", "VARDOinterface.HxDataCollection.1",
                                         "VARDOinterface.HxDataCollection", kBoth),
    com::ClassEntryOf<CNYX_PIDDataCollection>("NYX_PIDDataCollection Class", "VARDOinterface.NYX_PIDDataCollection.1",
                                              "VARDOinterface.NYX_PIDDataCollection", kBoth),
};

const com::TypeLibEntry kTypeLib = {&LIBID_VARDOINTERFACELib, 1, 0, 1033, "VARDOinterface 1.0 Typbibliothek"};

const com::ServerInfo kServer = {kClasses, &kTypeLib};

} // namespace

// The module's start-up (the server's language setting) is added here, beside the class table,
// when the server reads that setting.

COM_SERVER_EXPORTS(kServer)
