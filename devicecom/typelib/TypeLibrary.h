// The type library VARDOINTERFACELib of the in-process server VARDOinterface: its enumerations,
// class and interface identifiers, which every interface group of the library shares.
#pragma once

#include "com/Dispatch.h"
#include "com/SafeArray.h"

// The library itself, as it is registered.
inline constexpr GUID LIBID_VARDOINTERFACELib = ::com::MakeGuid("DFC0541D-163E-4648-B638-C4EC681496D4");

// Every enumeration has a fixed underlying type, as the library's 32-bit enumerations have: a
// caller may hold any value of that type in one (a unit may send a code that this version does
// not know), and the codes of failures keep the unsigned type they always had.
enum tagQXInstructionFlags : int {
    // Bits, not a sequence: active and preferred by sync together are 1 | 4 = 5. Test them with &,
    // and give a further flag the value 8.
    QXIF_Active = 1,
    QXIF_Logging = 2,
    QXIF_PreferredBySync = 4,
};

// Failure HRESULTs: the top bit is set, so FAILED() is true for them, and the facility is 4,
// FACILITY_ITF. The type is unsigned because 0x80040300 exceeds the range of int. As a signed
// HRESULT the same bits read -2147220736, so compare after a cast to one common type.
enum tagQXError : unsigned int {
    QXIE_COLLECTION_MAXREACHED = 0x80040300,
    QXIE_NOTINIT = 0x80040301,
    QXIE_RUNSOFFLINEMODE = 0x80040302,
    QXIE_INVALID_RESULT_RECEIVED = 0x80040303,
    QXIE_STREAMING_ERROR = 0x80040304,
    QXIE_NO_TROVI_CENTER_CPU = 0x80040305,
    // A second block with its own prefix starts at 0x400, which leaves 0x306 to 0x3FF free between
    // the two.
    QXE_CRC_FAILURE = 0x80040400,
    QXE_INVALID_INSTR = 0x80040401,
    QXE_OUT_OF_MEM = 0x80040402,
    QXE_LOCKED = 0x80040403,
    QXE_INVALID_COMMAND = 0x80040404,
    QXE_FAILED = 0x80040405,
    QXE_INVALID = 0x80040406,
    QXE_UNKNOWN_ERROR = 0x80040407,
};

// These codes have the severity bit clear: 0x41001 splits into facility 4 and code 0x1001.
// FAILED() is therefore false for them, and a caller has to compare the value itself to notice
// one.
enum tagQVError : int {
    QVIE_SAMPLING_FAILED = 0x41001,
    QVIE_RESOURCE_LOCKED = 0x41002,
    QVIE_NO_CONNECTION = 0x41003,
    QVIE_INVALID_INDEX = 0x41004,
    QVIE_INVALID_ANSWER = 0x41005,
    QVIE_COMMAND_FAILED = 0x41006,
    QVIE_UNKNOWN_ERROR = 0x41007,
    QVIE_EXCEPTION = 0x41008,
    QVIE_INVALID_VALUE = 0x41009,
    // The numbering steps from 0x41009 to 0x41010, a distance of seven, so 0x4100A to 0x4100F name
    // nothing and a loop over the codes meets a gap.
    QVIE_FW_INCOMPATIBLE = 0x41010,
};

// The kind of a working-table entry, as IWorkingTableEntry::get_Type returns it and
// IWorkingTableSet::Add takes it. The numbers have wide gaps, so they cannot index an array
// directly. The listed codes fit an unsigned byte but not a signed one: 196 read as a signed char
// becomes -60.
enum tagWorkingTableType : int {
    RUD_UNKNOWN = 0,
    RUD_READAD = 1,
    RUD_READCOUNTER = 2,
    RUD_READSTATE = 3,
    RUD_READTEMP = 4,
    RUD_STATEINTEGRATOR = 5,
    RUD_READMBUS = 10,
    RUD_READMODBUS = 11,
    RUD_MODBUSTCP = 12,
    RUD_READSBUS = 13,
    RUD_CLBUS = 14,
    RUD_READFIELD = 20,
    RUD_WRITEFIELD = 21,
    RUD_READBACNET = 25,
    RUD_WRITEBACNET = 26,
    RUD_LON = 28,
    RUD_CALCULATOR = 50,
    RUD_TIMER = 51,
    RUD_HEATCOLDMETER = 52,
    RUD_PEAKLOADOPTIMIZER = 53,
    RUD_MULTIFUNCTIONTIMER = 54,
    // A different kind from RUD_PIDCONTROLER, 59, although the names differ by two letters. Keep
    // the two apart in a switch.
    RUD_PIDCONTROL = 55,
    // A kind of its own next to RUD_HEATCOLDMETER, 52: code that handles one of them does not
    // cover the other.
    RUD_HEATCOLDMETER_X = 56,
    RUD_HX_CALC = 57,
    RUD_EXT_CALC = 58,
    RUD_PIDCONTROLER = 59,
    RUD_ENOCEAN = 71,
    RUD_WMBUS = 72,
    RUD_SWITCH = 100,
    RUD_MBUS_SYNC = 101,
    RUD_MESSAGEONWORKING = 121,
    RUD_MESSAGEONCOND = 122,
    RUD_MESSAGEONDATA = 123,
    // The e-mail names repeat the values of the three message names. From 121 alone the two cannot
    // be told apart, and a switch with labels for both fails to compile because of the duplicate
    // case.
    RUD_EMAILONWORKING = 121,
    RUD_EMAILONCOND = 122,
    RUD_EMAILONDATA = 123,
    // Text messages do have codes of their own, ten above the e-mail ones: 121 and 131, 122 and
    // 132, 123 and 133.
    RUD_SMSONWORKING = 131,
    RUD_SMSONCOND = 132,
    RUD_SMSONDATA = 133,
    RUD_VE24STATE = 196,
    RUD_VE24SWITCH = 197,
    RUD_VE24DA = 198,
    RUD_VE24COUNTER = 199,
    RUD_WTXDATA = 210,
    RUD_RSSFEED = 224,
    // The same kinds under the names of the device program code.
    VIT_UNKNOWN = 0,
    // Being enumerators of the same type, the two sets compare without a cast: RUD_READAD ==
    // VIT_READAD holds. A new kind needs its number entered in both lists, or code using the other
    // prefix has no name for it.
    VIT_READAD = 1,
    VIT_READCOUNTER = 2,
    VIT_READSTATE = 3,
    VIT_READTEMP = 4,
    VIT_STATEINTEGRATOR = 5,
    VIT_READMBUS = 10,
    VIT_READMODBUS = 11,
    VIT_MODBUSTCP = 12,
    VIT_READSBUS = 13,
    VIT_CLBUS = 14,
    VIT_READFIELD = 20,
    VIT_WRITEFIELD = 21,
    VIT_READBACNET = 25,
    VIT_WRITEBACNET = 26,
    VIT_LON = 28,
    VIT_CALCULATOR = 50,
    VIT_TIMER = 51,
    VIT_HEATCOLDMETER = 52,
    VIT_PEAKLOADOPTIMIZER = 53,
    VIT_MULTIFUNCTIONTIMER = 54,
    VIT_PIDCONTROL = 55,
    VIT_HEATCOLDMETER_X = 56,
    VIT_HX_CALC = 57,
    VIT_EXT_CALC = 58,
    VIT_PIDCONTROLER = 59,
    VIT_ENOCEAN = 71,
    VIT_WMBUS = 72,
    VIT_SWITCH = 100,
    VIT_MBUS_SYNC = 101,
    VIT_MESSAGEONWORKING = 121,
    VIT_MESSAGEONCOND = 122,
    VIT_MESSAGEONDATA = 123,
    VIT_EMAILONWORKING = 121,
    VIT_EMAILONCOND = 122,
    VIT_EMAILONDATA = 123,
    VIT_SMSONWORKING = 131,
    VIT_SMSONCOND = 132,
    VIT_SMSONDATA = 133,
    VIT_VE24STATE = 196,
    VIT_VE24SWITCH = 197,
    VIT_VE24DA = 198,
    VIT_VE24COUNTER = 199,
    VIT_WTXDATA = 210,
    VIT_RSSFEED = 224,
};
using WorkingTableType = tagWorkingTableType;

// Consecutive codes, not widths. From 1 to 6 the odd ones are signed and the even ones unsigned,
// and the size in bytes is 1 << ((code - 1) / 2): 4 gives 1 << 1 = 2, 5 gives 1 << 2 = 4. The
// float, 7, would come out as 8 and needs its own case.
enum tagEN_VALUE_TYPE : int {
    EN_VAL_1BIT = 0,
    // Zero is a real type here, so a zeroed field reads as a single bit and not as unset.
    EN_VAL_SIGNED_BYTE = 1,
    EN_VAL_UNSIGNED_BYTE = 2,
    EN_VAL_SIGNED_WORD = 3,
    EN_VAL_UNSIGNED_WORD = 4,
    EN_VAL_SIGNED_DWORD = 5,
    EN_VAL_UNSIGNED_DWORD = 6,
    EN_VAL_32BIT_FLOAT = 7,
};
using EN_VALUE_TYPE = tagEN_VALUE_TYPE;

// Zero means no route, so here, unlike in several enumerations of this library, a zeroed field is
// neutral.
enum tagEN_ROUTE_LINE : int {
    NO_ROUTE_LINE = 0,
    EN_ROUTE_RS485 = 1,
    EN_ROUTE_UDP = 2,
};
using EN_ROUTE_LINE = tagEN_ROUTE_LINE;

// The input range of an analogue channel. Zero is the 0 to 10 V range, so it cannot double as a
// mark for a missing setting.
enum tagADSettings : int {
    AD_VOLTAGE0_10V = 0,
    AD_VOLTAGE0_5V = 1,
    AD_VOLTAGE0_1V = 2,
    AD_CURRENT = 8,
    // Shares no bit with AD_CURRENT: 16 & 8 is 0. A test for current input has to name both
    // values.
    AD_CURRENT_4_20 = 16,
};
using ADSettings = tagADSettings;

// The function applied to an operand: an argument of the calculator's value members and of
// AppendFunction. CALC_NOTHING leaves the operand as it is. The arc functions stand at the end,
// away from sine and cosine, so the order is no grouping; a further function takes a number after
// 16, since compiled clients hold the existing ones.
enum tagEN_CALC_FUNC : int {
    CALC_NOTHING = 0,
    CALC_SIN = 1,
    CALC_SINH = 2,
    CALC_COS = 3,
    CALC_COSH = 4,
    CALC_TAN = 5,
    CALC_TANH = 6,
    CALC_SQROOT = 7,
    CALC_EXP = 8,
    CALC_LN = 9,
    CALC_LOG10 = 10,
    CALC_ABS = 11,
    CALC_RAND = 12,
    CALC_INVERT = 13,
    CALC_LOGIC = 14,
    CALC_ASIN = 15,
    CALC_ACOS = 16,
};
using EN_CALC_FUNC = tagEN_CALC_FUNC;

// Rises with urgency, the reverse of syslog. For 1 to 7 the syslog severity is 7 minus the value:
// SEV_ERROR 4 gives 3, SEV_EMERGENCY 7 gives 0. NO_SEV would turn into 7, debug, so handle it
// before converting.
enum tagEN_SEVERITY_LEVEL : int {
    NO_SEV = 0,
    SEV_INFO = 1,
    SEV_NOTICE = 2,
    SEV_WARNING = 3,
    SEV_ERROR = 4,
    SEV_CRITICAL = 5,
    SEV_ALERT = 6,
    SEV_EMERGENCY = 7,
};
using EN_SEVERITY_LEVEL = tagEN_SEVERITY_LEVEL;

// A choice of one line, not a set: 3 is the phone line and not e-mail and TCP/IP together,
// although 1 | 2 is 3.
enum tagEN_LINE_TYPE : int {
    NO_LINE = 0,
    EMAIL_LINE = 1,
    TCPIP_LINE = 2,
    PHONE_LINE = 3,
    SMS_LINE = 4,
};
using EN_LINE_TYPE = tagEN_LINE_TYPE;

// Ordered from no access to administrator, so compare by size. As bits they mislead: ACCESS_ADMIN
// & ACCESS_GUEST is 2 & 1 = 0.
enum tagEN_ACCESS_RIGHT : int {
    NO_ACCESS = 0,
    ACCESS_GUEST = 1,
    ACCESS_ADMIN = 2,
};
using EN_ACCESS_RIGHT = tagEN_ACCESS_RIGHT;

// The values are ASCII codes of operator characters: 43 is '+', 42 is '*', 60 is '<', 63 is '?'.
// They stay below 128, where the term types of the next enumeration begin, so the two ranges do
// not overlap.
enum tagEN_CALC_EX_OPERATOR : int {
    CALC_EX_BOOL_AND = 38,
    CALC_EX_BOOL_NOR = 94,
    CALC_EX_BOOL_OR = 124,
    CALC_EX_BOOL_SMALER = 60,
    CALC_EX_BOOL_IS_EQUAL = 61,
    CALC_EX_BOOL_BIGGER = 62,
    CALC_EX_BOOL_IF_THEN = 63,
    CALC_EX_ARITHM_MULT = 42,
    CALC_EX_ARITHM_PLUS = 43,
    CALC_EX_ARITHM_MINUS = 45,
    CALC_EX_ARITHM_DIV = 47,
    CALC_EX_ARITHM_MODULUS = 37,
    // The letter 'p', since '^' is already taken by CALC_EX_BOOL_NOR with 94; giving power that
    // character would make the two operators indistinguishable.
    CALC_EX_ARITHM_POW = 112,
};
using EN_CALC_EX_OPERATOR = tagEN_CALC_EX_OPERATOR;

// What a term of the extended calculator is, with one code for each of the seven append members of
// ICalculatorExInstruction. The codes need an unsigned byte or wider: 128 read as a signed char is
// -128 and matches nothing here.
enum tagEN_CALCEX_TERMTYPE : int {
    CALC_EX_OpenBracket = 128,
    CALC_EX_CloseBracket = 129,
    CALC_EX_Function = 130,
    CALC_EX_Value = 131,
    CALC_EX_ID = 132,
    CALC_EX_Operator = 133,
    CALC_EX_Stat = 134,
};
using EN_CALCEX_TERMTYPE = tagEN_CALCEX_TERMTYPE;

// Not a scale: being booked in is 1 at home and 5 when roaming, with searching, denied and unknown
// between them. A test such as >= EN_GSM_BOOKEDIN would also accept a denied registration.
enum tagEN_GSMSTATE : int {
    // The one negative code, which needs a signed type on its way: cut down to an unsigned byte,
    // -1 arrives as 255.
    EN_GSMFAILED = -1,
    // From here to EN_GSM_ROAMING the numbers agree with the registration states of the standard
    // modem command +CREG; the codes from 10 on lie outside that range.
    EN_GSM_NONETWORK = 0,
    EN_GSM_BOOKEDIN = 1,
    EN_GSM_SEARCHING = 2,
    EN_GSM_DENIED = 3,
    EN_GSM_UNKNOWN = 4,
    EN_GSM_ROAMING = 5,
    EN_GSM_NOTINSTALLED = 10,
    EN_GSM_CONNECTION = 20,
    EN_GSM_ONLYVIATCPIP = 30,
    EN_GSM_FWTOOOLD = 40,
    EN_GSM_INITIALIZING = 50,
};
using EN_GSMSTATE = tagEN_GSMSTATE;

// Bits that can be joined: working order and data together are 1 | 4 = 5. In C++ the result of |
// is an int and needs a cast back to this type. Test with &, as 5 equals none of the enumerators.
enum tagEN_EVENT_TYPE : int {
    EVENT_INVALID = 0,
    EVENT_WORKING_ORDER = 1,
    EVENT_CONDITION = 2,
    EVENT_DATA = 4,
    // A mask of 16 bits, not the sum of the three named ones, which would be 7. It therefore
    // compares unequal to a value with those three set, and it needs more than a SHORT, where
    // 0xFFFF reads as -1.
    EVENT_ALL = 0xFFFF,
};
using EN_EVENT_TYPE = tagEN_EVENT_TYPE;

// Selects what the times of ITimerInstruction stand for, the days of a week or special days; zero
// is no usable choice.
enum tagEN_TIMER_TYPE : int {
    TIMER_UNKNOWN = 0,
    TIMER_WEEK = 1,
    TIMER_SPECIALDAY = 2,
};
using EN_TIMER_TYPE = tagEN_TIMER_TYPE;

// Steps of ten, not bits, even though 10 | 20 happens to be 30, the combined delay. The pattern
// fails further on: MC_STOP_PULSE & MC_STOP_DELAYED is 60 & 20 = 20, which would take a pulse for
// a delay. Compare for equality.
enum tagEN_MICROTIMER_TYPE : int {
    MC_INVALID = 0,
    MC_START_DELAYED = 10,
    MC_STOP_DELAYED = 20,
    MC_STARTSTOP_DELAYED = 30,
    MC_CYCLE_PULSE = 40,
    MC_START_PULSE = 50,
    MC_STOP_PULSE = 60,
};
using EN_MICROTIMER_TYPE = tagEN_MICROTIMER_TYPE;

// Each numbered port has two codes, one for each electrical standard: port n is 2n - 1 as RS485
// and 2n as RS232, so port 2 gives 3 and 4. Zero is the system bus, a real choice, which a zeroed
// field therefore selects.
enum tagQXPorts : int {
    SystemBus = 0,
    Port1_RS485 = 1,
    Port1_RS232 = 2,
    Port2_RS485 = 3,
    Port2_RS232 = 4,
    Port3_RS485 = 5,
    Port3_RS232 = 6,
    // The rule for numbered ports ends here: 7 and 8 are two separate module bus connections, not
    // the RS485 and RS232 sides of a fourth port.
    ModulBus_Links = 7,
    ModulBus_Rechts = 8,
};
using QXPorts = tagQXPorts;

// The value is the rate itself and needs no table, but the type accepts any int, so a number such
// as 10000 has to be checked against the list.
enum tagQXBautRate : int {
    CSBR_110 = 110,
    CSBR_150 = 150,
    CSBR_300 = 300,
    CSBR_600 = 600,
    CSBR_1200 = 1200,
    CSBR_2400 = 2400,
    CSBR_4800 = 4800,
    CSBR_9600 = 9600,
    CSBR_14400 = 14400,
    CSBR_19200 = 19200,
    CSBR_38400 = 38400,
    CSBR_57600 = 57600,
    // Needs more than 16 bits: stored in a WORD, 115200 becomes 115200 - 65536 = 49664.
    CSBR_115200 = 115200,
};
using QXBautRate = tagQXBautRate;

// Zero means valid, so a plain truth test is true for a rejected instruction. The codes name one
// cause and do not combine: 3 is the port, not flags and baud rate together.
enum tagQXValidateInfo : int {
    QXVI_VALID = 0,
    QXVI_INVAL_FLAGS = 1,
    QXVI_INVAL_BAUDRATE = 2,
    QXVI_INVAL_PORT = 3,
    QXVI_INVAL_DATAPOINT_CNT = 4,
    QXVI_INVAL_FIELD_A = 5,
    QXVI_INVAL_FIELD_C = 6,
    QXVI_INVAL_MODBUS_MODE = 7,
    QXVI_INVAL_MODBUS_COMMAND = 8,
    QXVI_INVAL_SBUS_MODE = 9,
    QXVI_INVAL_SBUS_COMMAND = 10,
};
using QXValidateInfo = tagQXValidateInfo;

// Control field bytes of the M-Bus link layer, written in decimal. Paired requests differ by 0x20,
// the frame count bit, which a master toggles between successive frames so that the slave can
// recognise a repeat: 83 is 0x53 and 115 is 0x73.
enum tagQXMBusControlFieldInstruction : int {
    INIT_SLAVES_INSTRUCTION = 64,
    SEND_USER_DATA_SLAVES_INSTRUCTION1 = 83,
    SEND_USER_DATA_SLAVES_INSTRUCTION2 = 115,
    // Class 1 and class 2 requests differ in the lowest bit: 90 is 0x5A and 91 is 0x5B. With the
    // frame count bit set they become 122 and 123.
    REQUEST_CLASS1_DATA_INSTRUCTION1 = 90,
    REQUEST_CLASS1_DATA_INSTRUCTION2 = 122,
    REQUEST_CLASS2_DATA_INSTRUCTION1 = 91,
    REQUEST_CLASS2_DATA_INSTRUCTION2 = 123,
    // Replies from a slave: 0x08 by itself, then with 0x10, with 0x20 and with both, hence 24, 40
    // and 56. Code that expects 8 alone would miss a reply in which the slave reports one of those
    // conditions.
    GET_DATA_FROM_SLAVE_INSTRUCTION1 = 8,
    GET_DATA_FROM_SLAVE_INSTRUCTION2 = 24,
    GET_DATA_FROM_SLAVE_INSTRUCTION3 = 40,
    GET_DATA_FROM_SLAVE_INSTRUCTION4 = 56,
};
using QXMBusControlFieldInstruction = tagQXMBusControlFieldInstruction;

// The transmission mode, which both ends must share. RTU sends a byte as it is and closes the
// frame with a CRC; ASCII sends it as two hexadecimal characters, 0x5B as '5' and 'B', and uses an
// LRC.
enum tagQXModBusMode : int {
    QXModBusMode_RTU = 0,
    QXModBusMode_ASCII = 1,
};
using QXModBusMode = tagQXModBusMode;

// The function codes of the Modbus protocol itself, so they can go into a request unchanged. The
// list skips 7 to 14, so a check for 1 to 16 lets through numbers without a name here. An
// exception reply carries the code with the top bit set: 3 comes back as 0x83.
enum tagQXModBusCommand : int {
    QXMODBUS_READ_OUTPUT_COIL_STATUS = 1,
    QXMODBUS_READ_INPUT_COILS = 2,
    QXMODBUS_READ_HOLDING_REGISTERS = 3,
    QXMODBUS_READ_INPUT_REGISTERS = 4,
    QXMODBUS_WRITE_SINGLE_COIL = 5,
    QXMODBUS_WRITE_SINGLE_REGISTER = 6,
    QXMODBUS_WRITE_MULTIPLE_COILS = 15,
    QXMODBUS_WRITE_MULTIPLE_REGISTERS = 16,
};
using QXModBusCommand = tagQXModBusCommand;

// How the start of an S-Bus telegram is marked on the line; master and slaves must agree on it.
// Data mode is 0, so a zeroed field selects that mode.
enum tagQXSBusMode : int {
    QXSBusMode_Data = 0,
    QXSBusMode_Parity = 1,
    QXSBusMode_Break = 2,
};
using QXSBusMode = tagQXSBusMode;

enum tagQXSBusCommand : int {
    // Zero is a real command, reading a counter, so it cannot stand for no command.
    QXSBUS_CMD_READ_COUNTER = 0,
    QXSBUS_READ_DISPLAY_REGISTER = 1,
    QXSBUS_READ_FLAG = 2,
    QXSBUS_READ_INPUT = 3,
    QXSBUS_READ_REAL_TIME_CLOCK = 4,
    QXSBUS_READ_OUTPUT = 5,
    QXSBUS_READ_REGISTER = 6,
    QXSBUS_READ_TIMER = 7,
    // Writes are not the reads plus a fixed amount: counter 0 becomes 10, flag 2 becomes 11, clock
    // 4 becomes 12, and from there the distance stays 8, so register 6 becomes 14. Inputs and the
    // display register have no write here. Map them by name.
    QXSBUS_WRITE_COUNTER = 10,
    QXSBUS_WRITE_FLAG = 11,
    QXSBUS_WRITE_REAL_TIME_CLOCK = 12,
    QXSBUS_WRITE_OUTPUT = 13,
    QXSBUS_WRITE_REGISTER = 14,
    QXSBUS_WRITE_TIMER = 15,
    // The status reads are 20 plus the number in the name, so RS7 is 27.
    QXSBUS_READ_STATUS_RS0 = 20,
    QXSBUS_READ_STATUS_RS1 = 21,
    QXSBUS_READ_STATUS_RS2 = 22,
    QXSBUS_READ_STATUS_RS3 = 23,
    QXSBUS_READ_STATUS_RS4 = 24,
    QXSBUS_READ_STATUS_RS5 = 25,
    QXSBUS_READ_STATUS_RS6 = 26,
    QXSBUS_READ_STATUS_RS7 = 27,
};
using QXSBusCommand = tagQXSBusCommand;

// Tells which of the three bus protocols an instruction belongs to. M-Bus is 0, so a zeroed field
// already names a protocol.
enum tagQXInstructionType : int {
    QXIT_MBUS = 0,
    QXIT_ModBUS = 1,
    QXIT_SBUS = 2,
};
using QXInstructionType = tagQXInstructionType;

// Class identifiers of the coclasses, in the order of the type library.
inline constexpr CLSID CLSID_Vardo = ::com::MakeGuid("1789DBE9-8FFA-4969-BCFF-62EAC3931514");
// A class of its own beside CLSID_VardoConnectionEx further down: creating one does not create the
// other. These identifiers must equal the registered ones, or CoCreateInstance finds no class.
inline constexpr CLSID CLSID_VardoConnection = ::com::MakeGuid("EA0E5AD9-D4EF-42F3-A8CF-D99588616A87");
inline constexpr CLSID CLSID_DeviceList = ::com::MakeGuid("1011D8DA-CDAF-4EE7-B183-8E5DD80C7BF5");
inline constexpr CLSID CLSID_DeviceInfo = ::com::MakeGuid("8E4D2AAE-4996-4E77-916E-ABE23CCF1D99");
inline constexpr CLSID CLSID_DataSet = ::com::MakeGuid("0B7AE2FC-E89C-4B03-B1E6-9FBD775C10C6");
inline constexpr CLSID CLSID_data = ::com::MakeGuid("7470A4EE-8D1D-41A8-958B-B13B56B72A52");
// Names the class, not the interface: IWorkingTableEntry has its own identifier. CLSID and IID are
// the same C++ type, so swapping them in a CoCreateInstance call compiles and fails at run time.
inline constexpr CLSID CLSID_WorkingTableEntry = ::com::MakeGuid("B72305D1-F620-4F12-8689-D4109121D150");
inline constexpr CLSID CLSID_WorkingTableSet = ::com::MakeGuid("CC00E385-C867-40B1-B3E7-FB13B1675555");
inline constexpr CLSID CLSID_DataEvents = ::com::MakeGuid("C6C846D4-D3EF-4633-B097-4D35E779E10A");
inline constexpr CLSID CLSID_AlarmEvents = ::com::MakeGuid("7E1F7B31-A796-45A7-958F-6421C27EA6D7");
inline constexpr CLSID CLSID_MBusInstruction = ::com::MakeGuid("84950C54-824C-4ADD-898F-E8F3A0006D76");
inline constexpr CLSID CLSID_ModBusInstruction = ::com::MakeGuid("B7AA87B9-A1BF-4BD9-A5FD-544542D55F0C");
// The extended calculator, which takes a free sequence of terms, is a separate class from the
// plain one on the next line with its three values.
inline constexpr CLSID CLSID_CalculatorExInstruction = ::com::MakeGuid("426CA506-2010-4EBB-9AF6-221CA9DAD2FA");
inline constexpr CLSID CLSID_CalculatorInstruction = ::com::MakeGuid("51A60338-07A0-45E2-9CBD-1AFFC4FCD46D");
inline constexpr CLSID CLSID_TimerInstruction = ::com::MakeGuid("5D64DA8F-424F-42B5-B8DD-8092387C0D96");
inline constexpr CLSID CLSID_EmailInstruction = ::com::MakeGuid("FF41FFE4-6FDB-4B2B-8ECD-1C9DE39185AD");
inline constexpr CLSID CLSID_SMSInstruction = ::com::MakeGuid("7AA8B12F-29BE-43D5-A355-C81680E6473C");
inline constexpr CLSID CLSID_FieldInstruction = ::com::MakeGuid("8C45BE9D-DE17-491A-8B61-D9C2F63D4C22");
inline constexpr CLSID CLSID_MBusDataCollection = ::com::MakeGuid("56441F8B-45D1-467D-A448-C3E738BC7211");
inline constexpr CLSID CLSID_SwitchInstruction = ::com::MakeGuid("0AED3836-C480-45E5-9DCE-8CAB50F49A47");
inline constexpr CLSID CLSID_StateInstruction = ::com::MakeGuid("5473AEA0-C031-42F2-9E08-7F92B17979A9");
inline constexpr CLSID CLSID_HeatColdMeterInstruction = ::com::MakeGuid("EDDBD74B-9464-410E-BE36-6BB2055153AA");
inline constexpr CLSID CLSID_PeakLoadInstruction = ::com::MakeGuid("C800B70E-2443-4313-B0B7-A145821D2D34");
inline constexpr CLSID CLSID_StateIntegrateInstruction = ::com::MakeGuid("7D8954F4-731C-4E6D-A38E-19A754BCB86E");
inline constexpr CLSID CLSID_VardoAlarm = ::com::MakeGuid("C41CDEBD-CE09-467E-B2AF-D9420648082F");
inline constexpr CLSID CLSID_VardoListener = ::com::MakeGuid("021F6F2E-12A4-44B0-AD44-A24EA1A51C35");
inline constexpr CLSID CLSID_MsgOnCondInstruction = ::com::MakeGuid("FF3B8CB0-3C5B-4AC5-AEFA-05BDFAE46106");
inline constexpr CLSID CLSID_MsgOnWorkingInstruction = ::com::MakeGuid("34408520-A244-499B-A5D0-5774DEABED6A");
inline constexpr CLSID CLSID_MsgOnDataInstruction = ::com::MakeGuid("615C7EC2-ECCB-42AF-A080-591C4D1A03FD");
inline constexpr CLSID CLSID_MultiFunctionTimer = ::com::MakeGuid("BCEBE107-65C2-4471-B0FE-7594D3D24B56");
inline constexpr CLSID CLSID_ModBusDataCollection = ::com::MakeGuid("3D49E17A-F8C4-4F6E-9A9E-31F5393DA79B");
inline constexpr CLSID CLSID_FieldDataCollection = ::com::MakeGuid("9E3791D3-F90D-4F72-9FF9-D219652DBED4");
inline constexpr CLSID CLSID_NetworkVariables = ::com::MakeGuid("1134E34F-7DA7-4252-ADAE-9289B3456AD6");
inline constexpr CLSID CLSID_MBusSpecialInstruction = ::com::MakeGuid("9BA671E5-5CA3-486C-AC0F-5A1CC9CBD814");
// Class names say VE24 where the interface identifiers below say IO24; a search for one prefix
// misses the other.
inline constexpr CLSID CLSID_VE24CounterInstruction = ::com::MakeGuid("8A4C3176-02D9-4971-9DE1-2004D94AAE41");
inline constexpr CLSID CLSID_VE24SwitchInstruction = ::com::MakeGuid("35EDE33F-17BF-4974-A15A-466ECD2A0F9F");
inline constexpr CLSID CLSID_VE24DAInstruction = ::com::MakeGuid("4A81204E-8B43-4D6C-998E-58139684A6D5");
inline constexpr CLSID CLSID_VE24CounterDataCollection = ::com::MakeGuid("DC7016C8-4F5C-4C39-91C1-EC09D94CE6C0");
inline constexpr CLSID CLSID_LONInstruction = ::com::MakeGuid("6F60FC69-77AD-47E4-B35F-679EADEACE84");
inline constexpr CLSID CLSID_GlobalTimerTable = ::com::MakeGuid("FA8F504D-3216-4F2E-9B37-167939BD21A0");
inline constexpr CLSID CLSID_SBusInstruction = ::com::MakeGuid("10B9A676-7E4A-4833-AD82-2145272E53A7");
inline constexpr CLSID CLSID_SBusDataCollection = ::com::MakeGuid("1E5CD8EC-D44E-4844-87A7-9479BB4E7ED5");
inline constexpr CLSID CLSID_CLBusInstruction = ::com::MakeGuid("731648F7-C359-4233-BAAF-C7F57C7BEED1");
inline constexpr CLSID CLSID_VardoConnectionEx = ::com::MakeGuid("6663A756-9E2E-463C-B556-E260B0F65D3D");
inline constexpr CLSID CLSID_LONDataCollection = ::com::MakeGuid("DD043050-8954-43DC-B2F5-D0A0E384E02C");
inline constexpr CLSID CLSID_VE24StateInstruction = ::com::MakeGuid("476AAF83-5F22-4281-87DF-FF5CE4529703");
inline constexpr CLSID CLSID_VE24StateDataCollection = ::com::MakeGuid("63FC9945-112D-4C92-810B-B9F9E5C9C505");
inline constexpr CLSID CLSID_CLBusDataCollection = ::com::MakeGuid("002EFE73-02D9-4EE7-9131-1A100AB3D814");
inline constexpr CLSID CLSID_HXInstruction = ::com::MakeGuid("F844078E-FF59-4C52-A0EA-C4B3F8A8E5B1");
inline constexpr CLSID CLSID_HxDataCollection = ::com::MakeGuid("2A74579E-3063-4F79-8D6A-669937848C9C");
inline constexpr CLSID CLSID_WeblogDataPoints = ::com::MakeGuid("0F9EAFEF-1872-493D-BBDF-27CE94DB3AC0");
inline constexpr CLSID CLSID_NYXRssFeedConfig = ::com::MakeGuid("C3C505F7-5595-4D8D-8F61-6D71BA69F1E6");
inline constexpr CLSID CLSID_NYX_PIDControllerInstruction = ::com::MakeGuid("BA3BDF16-36C3-4231-8946-28523E8F9D73");
inline constexpr CLSID CLSID_NYX_PIDDataCollection = ::com::MakeGuid("4244BD2A-4373-49E0-A398-F4DF0FEFFD78");
inline constexpr CLSID CLSID_NYXRssFeedDataCollection = ::com::MakeGuid("CCB67EDB-8F3F-4AB4-A8C3-6DA9EC948B7A");
inline constexpr CLSID CLSID_NYXTemplates = ::com::MakeGuid("98FAA485-DACF-42E1-B1D9-7AEEEEE33835");
inline constexpr CLSID CLSID_NYXWirelessConfigData = ::com::MakeGuid("075914EB-C97F-4974-A730-54F83D9A5725");
inline constexpr CLSID CLSID_NYXWirelessUnknownDeviceEntry = ::com::MakeGuid("8A90F3A6-CE47-40F1-9BFC-15BB122DA7C4");
inline constexpr CLSID CLSID_NYXWirelessKnownDeviceEntry = ::com::MakeGuid("3CEB36EA-35DB-48A1-ACA7-647F749428FA");
inline constexpr CLSID CLSID_NYXWirelessKnownDeviceSet = ::com::MakeGuid("883F7E72-DDF0-436C-B21B-E8C1AD0699CB");
inline constexpr CLSID CLSID_NYXEnOceanDataCollection = ::com::MakeGuid("6F5B0AE7-B29F-4BCE-A75E-0C11A3CBD082");
inline constexpr CLSID CLSID_NYXWirelessMbusDataCollection = ::com::MakeGuid("077E9F79-D6F9-4036-A078-9E4B6B457CE2");
inline constexpr CLSID CLSID_NYXErrorMessageBehaviour = ::com::MakeGuid("36620252-F4C4-46D6-B446-3B48781934E6");
inline constexpr CLSID CLSID_WTXgateway = ::com::MakeGuid("AA758406-1B2B-480D-9AB3-26486B3BFDB7");
inline constexpr CLSID CLSID_ZAVDeviceCol = ::com::MakeGuid("10734A83-BB14-40C1-8981-F6BC9C48450B");
inline constexpr CLSID CLSID_ModbusTCPInstruction = ::com::MakeGuid("6E5E7D1E-656E-4B35-A3EC-F1AA1CF906B6");
inline constexpr CLSID CLSID_GPRS_Config = ::com::MakeGuid("E2C5553F-EA26-4D6D-858B-0A0E6D33E5A0");

// Identifiers of the interfaces declared in the group headers beside this one (the connection API,
// the data, bus and configuration objects), and of those not declared yet.
inline constexpr IID IID_IDataSet = ::com::MakeGuid("756777A9-3CE5-4D03-9ACB-A232EAA0B45A");
// These are compile-time constants with a single address across the program, as inline variables
// have. The macro at the end needs that, since it binds a constexpr reference to them. The
// interfaces of the device program objects are absent here because they carry their identifier at
// their own declaration.
inline constexpr IID IID_IData = ::com::MakeGuid("5E5B409B-CA2E-4461-AA4F-F5D958E100EC");
inline constexpr IID IID_IMBusDataCollection = ::com::MakeGuid("5E32D135-5F34-48B3-952A-AA4CB7CB428A");
inline constexpr IID IID_IModBusDataCollection = ::com::MakeGuid("D6368494-357A-4C9C-84C7-37FBF56A622F");
inline constexpr IID IID_IFieldDataCollection = ::com::MakeGuid("0E337EB7-D363-4708-B211-3E3371E0BEF9");
inline constexpr IID IID_IIO24CounterDataCollection = ::com::MakeGuid("1BC5E6EC-E764-4E6D-86E5-A1C288BE5396");
inline constexpr IID IID_ISBusDataCollection = ::com::MakeGuid("89F5893E-1820-4719-BACA-DB129746826D");
inline constexpr IID IID_INYX_PIDDataCollection = ::com::MakeGuid("AC5427FA-C756-47FB-9873-F68DC1962FE8");
inline constexpr IID IID_ICLBusInstruction = ::com::MakeGuid("CD11B91D-67B4-45D5-BCA1-2D5A0DF935D0");
inline constexpr IID IID_ILONDataCollection = ::com::MakeGuid("3821CB5C-4BF4-4611-8C75-4367D9D2C0C7");
inline constexpr IID IID_IIO24StateDataCollection = ::com::MakeGuid("9BE280E8-719C-4F05-B544-4981123AC2DD");
inline constexpr IID IID_IHxDataCollection = ::com::MakeGuid("9F1A6A90-8EA4-4A96-961A-2522B660BD95");
inline constexpr IID IID_INYXRssFeedDataCollection = ::com::MakeGuid("7B5B1E2F-58DA-41DC-99DD-0CEE74D25EA1");
// The double underscore is needed: the macro below joins IID_ to the interface's exact name, and
// that name, _IDataEvents, begins with an underscore.
inline constexpr IID IID__IDataEvents = ::com::MakeGuid("BBF0E647-4883-420F-B4D4-5C45FF484D37");
inline constexpr IID IID_IMBusInstruction = ::com::MakeGuid("D4943B53-1512-4C4C-8932-673E2CE5FC21");
inline constexpr IID IID_IModBusInstruction = ::com::MakeGuid("02EF8011-5767-4A74-A6EC-8B5174C4C731");
inline constexpr IID IID_IFieldInstruction = ::com::MakeGuid("3FAC520A-1351-4153-9085-6847DAE23D2F");
inline constexpr IID IID_INetworkVariables = ::com::MakeGuid("0C7347B1-FD34-42B7-827B-A10F86AFA539");
inline constexpr IID IID_IMBusSpecialInstruction = ::com::MakeGuid("42E837A5-2E4D-4018-B5E4-75A12CAD1157");
inline constexpr IID IID_IMsgOnCondInstruction = ::com::MakeGuid("1A623671-717A-433D-864F-2A1783893A6F");
inline constexpr IID IID_IGlobalTimerTable = ::com::MakeGuid("EA0E7413-2A5D-441B-AB35-5469E6C7F29D");
inline constexpr IID IID_INYXErrorMessageBehaviour = ::com::MakeGuid("0E21230A-D5D4-4340-8AC1-E9D970990F56");
inline constexpr IID IID_ISBusInstruction = ::com::MakeGuid("50845C46-709A-4190-916E-164CA27E6BDA");
inline constexpr IID IID_ILONInstruction = ::com::MakeGuid("A5EE571B-D541-4EBD-AB56-747ECCEE9223");
// The letter case differs from CLSID_WeblogDataPoints. The interface has to be written
// IWeblogdatapoints for the macro to find this constant.
inline constexpr IID IID_IWeblogdatapoints = ::com::MakeGuid("0ED6D58E-1E46-4C26-82E5-AF7BA0D9DBD7");
inline constexpr IID IID_INYXRssFeedConfig = ::com::MakeGuid("B3888E45-243E-47A1-BAE5-E38BACED7CDD");
inline constexpr IID IID_INYXTemplates = ::com::MakeGuid("CDB5ECE6-FC7E-4126-ACFB-FF662B4FA14E");
inline constexpr IID IID_IModbusTCPInstruction = ::com::MakeGuid("51940200-BCC7-4C66-B41F-5ACF1B61B0C4");
inline constexpr IID IID_IGPRS_Config = ::com::MakeGuid("4925FD82-0C11-4D63-BE18-2B9283432A51");
// Not the same interface as IData above: the identifiers differ, so a pointer to one has to be
// queried for the other.
inline constexpr IID IID_IQXData = ::com::MakeGuid("1FD72DC1-53A6-4DA2-8B5C-CC4C2D61511B");
inline constexpr IID IID_IEmailInstruction = ::com::MakeGuid("6833D904-6286-40F1-9D82-B0AE3DB3BC21");
inline constexpr IID IID_IHeatColdMeterInstruction = ::com::MakeGuid("5AB962CE-AFD7-4595-9BEF-1241B9AFC690");
inline constexpr IID IID_IPeakLoadInstruction = ::com::MakeGuid("803A266E-66AA-4854-B72F-358D201FA7A3");
inline constexpr IID IID_IMsgOnWorkingInstruction = ::com::MakeGuid("0C41D06F-46AE-4642-AF08-63D703B9EDD9");
inline constexpr IID IID_IMsgOnDataInstruction = ::com::MakeGuid("814A20F5-3F9F-469F-8F42-2544FDBDFF25");
inline constexpr IID IID_IIO24CounterInstruction = ::com::MakeGuid("830A2D9F-2B10-47EE-B3B8-F241D71BCC95");
inline constexpr IID IID_IIO24SwitchInstruction = ::com::MakeGuid("63019E77-BBAD-42C2-8C8A-DFD83913591F");
inline constexpr IID IID_IIO24DAInstruction = ::com::MakeGuid("2CE9DE6E-0DAC-4AB3-85B9-FF04E4BC49ED");
inline constexpr IID IID_IIO24StateInstruction = ::com::MakeGuid("7877904E-991E-40FA-80B3-DADB6C6721CF");
inline constexpr IID IID_IHXInstruction = ::com::MakeGuid("98E83F35-A735-4694-8A6A-4BA1322A072E");
inline constexpr IID IID_INYX_PIDControllerInstruction = ::com::MakeGuid("5788F2F4-5889-41D6-A45F-9F7B2BA9FBEA");
inline constexpr IID IID_ISMSInstruction = ::com::MakeGuid("22EF4F06-4A2A-4801-95E1-1AD7EFC5DBB9");
inline constexpr IID IID_ICLBusDataCollection = ::com::MakeGuid("FF270B88-1CB2-419A-9C51-AF7E5F0D5167");

// Binds an interface of a group header to the identifier constant declared above.
#define TYPELIB_INTERFACE_IID(Interface)                                                                               \
    template <> struct InterfaceIdOf<Interface> { static constexpr const IID& value = IID_##Interface; }
