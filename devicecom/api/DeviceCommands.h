// The command codes of the device protocol that the connection API sends, in one table: each
// member sends the code of its request and receives its answer under the same code. Grouped by
// the members that send them.
#pragma once

#include "win/WinTypes.h"

enum DeviceCommand : SHORT {
    // Connection: echo, firmware, passwords, network and web settings, restart.
    kEcho = 100,
    kFirmwareVersion = 101,
    kWorkingOrder = 102,
    kSetGuestPass = 106,
    kSetPass = 116,
    kSetIPSettings = 121,
    kGetIPSettings = 122,
    kSetRouter = 129,
    kGetRouter = 130,
    kGetStartDelay = 133,
    kPutStartDelay = 134,
    kResetSRam = 272,
    kRestart = 309,
    kPrepareSF = 333,
    kSetMsnPinId = 410,
    kSetWebUser = 432,
    kSetTCPport = 446,
    kGetMsnPinId = 510,
    kGetWebUser = 532,
    kGetTCPport = 546,

    // Bus tests: M-Bus, Modbus RTU and TCP, field bus, S-Bus, CL-Bus, LON.
    kTestMBusSpecial = 59,
    kReadMBus = 60,
    kReadModBus = 61,
    kReadField = 62,
    kReadModBusTCP = 63,
    kReadSBus = 66,
    kReadCLBus = 67,
    kTestLON = 68,
    kNeuronID = 69,
    kLonFirmware = 70,

    // Clock and time server.
    kTimeValid = 95,
    kSetTime = 117,
    kGetTime = 118,
    kTestSntp = 120,
    kSetTimeDrift = 257,
    kSetSystemTime = 258,
    kSetTimeServer = 415,
    kGetTimeServer = 515,

    // Configuration blocks: RSS feeds, averaging, templates.
    kGetRssReadTime = 280,
    kGetAverage = 431,
    kSetTemplates = 441,
    kSetAverage = 531, // the averaging switch is set by the 500 code and read by the 400 one
    kGetTemplates = 541,

    // Debug output, the flash bridge and the flash check.
    kDebugOn = 113,
    kDebugMessages = 114,
    kDebugOff = 115,
    kStartBridge = 334,
    kCheckFlash = 337,

    // Flash read-out.
    kReadBlocks = 11,
    kEraseFlash = 12,
    kRingQueryFlash1 = 13,
    kRingQueryOther = 14,
    kGetBlockSize = 135,
    kPutBlockSize = 136,
    kEraseMicroSD = 343,
    kReadCFraw = 2200,

    // Inputs and outputs.
    kReadTemperature = 20,
    kReadAD = 21,
    kReadAllAD = 22,
    kSetValue = 23,
    kReadCounter = 31,
    kReadCurrentPower = 32,
    kReadState = 34,
    kReadAllStates = 35,
    kSetPort = 240,
    kReadPorts = 241,

    // Input and output configuration.
    kSetCounter = 250,
    kSetPortConfig = 255,
    kReadPortConfig = 256,
    kSetCounterFactors = 401,
    kSetADSettings = 405,
    kSetTemperatureOffsets = 406,
    kSetADConversions = 407,
    kSetStatusOut = 418,
    kSetInitialStates = 420,
    kGetCounterFactors = 501,
    kGetADSettings = 505,
    kGetTemperatureOffsets = 506,
    kGetADConversions = 507,
    kGetStatusOut = 518,
    kGetInitialStates = 520,

    // M-Bus scan.
    kStartMBusScan = 58,
    kPutAutoScan = 426,
    kSetObisList = 427,
    kSetFieldWait = 440,
    kSetSearchOps = 444,
    kGetAutoScan = 526,
    kGetObisList = 527,
    kGetFieldWait = 540,
    kGetSearchOps = 544,

    // Notification targets, e-mail, SMS and GSM.
    kErrorCounts = 104,
    kSetEmailShort = 123,
    kGetEmailShort = 124,
    kGsmStrength = 150,
    kGsmNetwork = 151,
    kSetGprsOrList = 411,
    kSetPhoneNumbers = 416,
    kSetIPTargets = 417,
    kSetEmailLong = 445,
    kGetGprsOrList = 511,
    kGetPhoneNumbers = 516,
    kGetIPTargets = 517,
    kGetEmailLong = 545,

    // Device program transfer.
    kReloadFromFlash = 16,
    kSaveToFlash = 17,
    kWriteWhole = 18,
    kReadWhole = 19,
    kSizeAndVersion = 525,
    kWritePart = 1018,
    kReadPart = 1019,

    // Timers.
    kSetTimerDays = 422,
    kSetTimerNames = 424,
    kGetTimerDays = 522,
    kGetTimerNames = 524,

    // Program names and values.
    kSendTestMessage = 222,
    kTestCalculator = 245,
    kWorkingTableValue = 247,
    kNetworkTableValue = 248,
    kSetNames = 414,
    kGetNames = 514,

    // Network variables.
    kNetworkVariables = 40,
    kWrcNetworkVariables = 41,

    // ZAV gateway.
    kConvertWorkingTable = 56,
    kStartScan = 57,
    kSetProps = 443,
    kGetProps = 543,
    kReadDevices = 30977,
    kWriteDevices = 30978,
    kDataState = 30979,
    kUpdateData = 30980,
    kDataStateParts = 30981,
    kCloseZAV = 32520,
    kBufferData = 32530,
    kBufferSize = 32542,

    // VE24 module.
    kFirmwareRevision = 10012,
    kUploadPackage = 10013,
    kUploadFinish = 10014,
    kReadCounters = 10020,
    kSetIO24Counter = 10021,
    kCountersToZero = 10022,
    kSetFactors = 10023,
    kReadFactors = 10024,
    kReadStates = 10025,
    kKeepCounters = 10026,
    kSetRelay = 10030,
    kSetVoltage = 10040,
    kSetCalibration = 10041,
    kReadCalibration = 10042,

    // Wireless receiver.
    kGetConfigTable = 72,
    kSetConfigTable = 73,
    kGetUnknownEntry = 74,
    kReadKnownTable = 75,
    kSendKnownTable = 76,
    kResetKnownTable = 77,
};
