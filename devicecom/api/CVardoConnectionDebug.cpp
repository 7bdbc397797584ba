// The device's debug log and its message catalogue, the flash map check, the virtual COM bridge
// and the device file operations.
#include "devicecom/api/CVardoConnection.h"

#include "devicecom/api/DeviceCommands.h"
#include "devicecom/base/CRecordCursor.h"
#include "devicecom/base/CVariantArg.h"
#include "devicecom/base/LinkLog.h"
#include "devicecom/link/CSerialViaTCPConnection.h"
#include "devicecom/link/CTCP_IP_Connection.h"
#include "win/WinBase.h"
#include "zukcommon/CDateTime.h"
#include "zukcommon/CStringUtility.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

using namespace QXL_VARDO;

namespace {

constexpr int kDebugTimeout = 5;
constexpr int kCheckFlashTimeout = 50;
constexpr int kFirmwareBridge = 2504;
constexpr char kRecordStart = 3;
constexpr BYTE kNumberFollows = 0x80;
constexpr WORD kMessageNumberMask = 0x3FF;
constexpr WORD kCatalogueSize = 484;

struct LevelTag {
    char level;
    const char* tag;
};
constexpr LevelTag kLevelTags[] = {
    {'1', " EMERGENCY "}, {'2', " ERROR     "}, {'3', " WARNING   "}, {'4', " INFO      "}, {'5', " DEBUG     "}};
constexpr const char* kUnknownLevelTag = " ----------";

struct CatalogueEntry {
    WORD number;
    const char* text;
};
// The device firmware's own wording for its numbered debug messages; numbers missing here have
// no text.
constexpr CatalogueEntry kCatalogue[] = {
    {1, "Read AD: "},
    {2, "Debug is off. There are no debug messages."},
    {4, "main "},
    {6, "Read Temperature: "},
    {7, "ReadAD - sampling failed on channel: "},
    {8, "SetCalibration - invalid calibration command!"},
    {9, "GetCalibration - invalid calibration command!"},
    {10, "VARDO_checkflash - flash card is not prepared!"},
    {11, "VARDO_checkflash - invalid data size"},
    {12, "VARDO_GetBlockNumber - compact flash not present"},
    {13, "flash_WriteBlockSecure - invalid param"},
    {14, "WriteBlockSecure - buffer comparison failed"},
    {16, "flash_ReadBlockSecure - bad param"},
    {17, "flash_ReadBlockSecure - failed"},
    {18, "flash_ReadBlockSecure - empty block"},
    {19, "VARDO_GetBlockNumber - page not readable"},
    {20, "VARDO_flash_Flush - succeeded on block no: "},
    {21, "setWorkingTable - invalid working table"},
    {22, "setWorkingTable - Entries:"},
    {23, "WorkingTable_tick - invalid table entry"},
    {24, "Error: wrong type of working table entry"},
    {25, "Calculate: invalid instruction length"},
    {26, "Calculate: invalid operator"},
    {27, "Calculate: invalid ID or instruction"},
    {28, "Calculate: value exceeded valid range for 'sqrt()'"},
    {29, "Calculate: value exceeded valid range for 'exp()'"},
    {30, "Calculate: value exceeded valid range for 'log()'"},
    {31, "Calculate: value exceeded valid range for 'log10()'"},
    {32, "Calculate: invalid function"},
    {33, "Calculate: zero division"},
    {34, "Terminal - set passwd too large"},
    {35, "Terminal:121 - TCPIP data too large"},
    {36, "Terminal:122 - TCPIP data not found"},
    {37, "Terminal:123 - email data too large"},
    {38, "Terminal:124 - email data not found"},
    {39, "Terminal:11 - invalid work data"},
    {40, "Terminal: unknown command"},
    {41, "WorkDataToChar - invalid data size"},
    {42, "WorkDataToChar - invalid data type"},
    {43, "UDP_Broadcast_tick - "},
    {44, "Terminal:31 counter reading "},
    {45, "WorkingTable_tick - state change: ch "},
    {46, "Terminal:60/1 - reading ModMBus succeeded"},
    {47, "UART - parity error"},
    {48, "ReadModMbusDevice: "},
    {49, "SetPINMSN - invalid data"},
    {50, "VARDO_settime - invalid time"},
    {51, "Sendmail - invalid mail type"},
    {52, "Sendmail - invalid message job length"},
    {53, "Vardo_add_message_job - full job que - message canceled"},
    {54, "Vardo_add_message_job - invalid memory index"},
    {55, "Vardo_check_currentJob: current job index mismatch"},
    {56, "EMail Message sent"},
    {57, "EMail Message failed"},
    {58, "EMail SMTP: Socket unexpectedly closed"},
    {59, "EMail SMTP: Timed out"},
    {60, "EMail SMTP: Error sending data!"},
    {61, "EMail SMTP: Wrote "},
    {62, "EMail SMTP: Aborting"},
    {63, "EMail SMTP: Resolving "},
    {64, "EMail SMTP: resolving server failed: "},
    {65, "EMail SMTP: Opening to: "},
    {66, "EMail SMTP: opening socket"},
    {67, "EMail SMTP: Connected"},
    {68, "EMail SMTP: Wrote subject line"},
    {69, "EMail SMTP: Message finished"},
    {70, "EMail SMTP: Connection Closing"},
    {71, "EMail SMTP: Connection Closed"},
    {72, "SMTP: Read: "},
    {73, "ReadbusDevice - invalid instruction length"},
    {74, "ReadMbusDevice - invalid length for primary reading"},
    {75, "ReadMbusDevice - invalid length for secondary reading"},
    {76, "WRC - Data frame received"},
    {77, "ReadModMBusDevice - unable to open seriel interface"},
    {78, "ReadModMBusDevice - wrong baud rate"},
    {79, "ReadMbusDevice - deselect"},
    {80, "ReadMbusDevice - invalid given MBus telegram."},
    {81, "ReadMbusDevice - MBus device does not answer"},
    {82, "ReadMbusDevice - selected MBus device does not answer"},
    {83, "MBUS_SetFrame - invalid frame"},
    {84, "MBUS_SetFrame - wrong check sum in short frame"},
    {85, "MBUS_SetFrame - second start not found in long/control"},
    {86, "MBUS_SetFrame - wrong check sum in long/control frame"},
    {87, "MBUS_SetFrame - stop not fount long/control frame"},
    {88, "MBUS_SetFrame - despite all checks wrong frame"},
    {89, "---IP connection established ---- from: "},
    {90, "---IP connection closed-----"},
    {91, "com state 10: unknown error"},
    {92, "com state 11: alloc failed"},
    {93, "com state 12: size of data too large"},
    {94, "com state 13: timeout"},
    {95, "com state 14: too much data"},
    {96, "com state 15: terminal timeout"},
    {97, "com state 16: login error"},
    {98, "com state 17: invalid network ID"},
    {99, "flash_WriteData - data size exceeds file size"},
    {100, "UDP_Broadcast_tick - invalid remote ip"},
    {101, "Netbios: "},
    {102, "COM login proceedure"},
    {103, "COM check passwd"},
    {104, "COM login succeeded"},
    {105, "COM login failed"},
    {106, "Vardo_GetMailConfig - insufficent memory for email data"},
    {107, "ReadTemperature - failed on channel: "},
    {108, "setWorkingTable - no table data"},
    {109, "setWorkingTable - invalid working table"},
    {110, "getWorkingData - no (more) data"},
    {111, "VARDO_GetxData - saving current write block"},
    {112, "ReadTemperature - no sensor or broken line"},
    {113, "ReadTemperature - short-circuit or wrong sensor"},
    {114, "sf_init - initializing of internal flash failed"},
    {115, "VARDO_SFlashInit - allready initialized"},
    {116, "AllocMemData - maximum count of mem allocs hit"},
    {117, "ReadModBus - invalid ID or value"},
    {118, "VARDO_SFlashInit - Bad sector table not readable"},
    {119, "VARDO_SFlashInit - SF on Board not readable"},
    {120, "VARDO_SFlashInit - SF on Board not prepared"},
    {121, "S/flash_ReadXmem - insufficient memory"},
    {122, "SF_RedirectBadSector - bad sector table is not loaded"},
    {123, "S/flash_ReadXmem - block size mis match calculation"},
    {124, "S/flash_ReadXmem - reading of data block failed"},
    {125, "sf_readDeviceRAM - invalid memory"},
    {126, "SF_ReadRoot - datasize too large for root memory"},
    {127, "SF_ReadRoot - failed"},
    {128, "WorkingTable_init - no workingtable"},
    {129, "CalculateRelaisState - invalid relais instruction"},
    {130, "SF_WriteXmem - redirected page fault - replace device"},
    {131, "SF_WriteXmem - page load error"},
    {132, "SF_NewRedirectBadPage - bad sector table is not loaded"},
    {133, "SF_NewRedirectBadPage - table exhausted - replace device"},
    {134, "sf_Write526BlockSecure - buffer comparison failed"},
    {135, "sf_Write526BlockSecure - failed 6 times"},
    {136, "sf_Read526BlockSecure - failed 5 times"},
    {137, "SF_NewRedirectBadPage - saving failed - replace device"},
    {138, "sf_Read526BlockSecure - reading empty record"},
    {139, "S/flash_ReadXmem - reading of empty block"},
    {140, "VARDO_SGetBlockNumber - serial flash not ready"},
    {141, "VARDO_SGetBlockNumber - no time index - searching start"},
    {142, "sf_Read526BlockSecure - bad param"},
    {143, "VARDO_SGetBlockNumber - page not readable"},
    {144, "getDataBlockTime - invalid block offset"},
    {145, "getDataBlockTime - empty block"},
    {146, "VARDO_SGetDataBlock - end of index on backward search"},
    {147, "VARDO_SFlush - redirected page fault - replace device"},
    {148, "VARDO_SSaveCurrentTimeIndexBlock - wrong time index"},
    {149, "VARDO_SSaveCurrentTimeIndexBlock - redirected page fault"},
    {150, "VARDO_GetxData - flash-Card not available"},
    {151, "VARDO_SFlush - saving block: "},
    {152, "VARDO_GetxData - blockno./start date: "},
    {153, "DACQOnBoard_init - failed to recover old counter readings"},
    {154, "DACQOnBoard_tick - currupt counter store - replace device"},
    {155, "DACQOnBoard_tick - invalid page offset - switching page"},
    {156, "sf_Write526BlockSecure - invalid param"},
    {157, "Serial_Com_Init - socket modem not installed"},
    {158, "Serial_Com_Init - unknown socket modem type"},
    {159, "Serial_Com_Init - socket modem init error: "},
    {160, "Serial_Com_tick --- modem connection opened ----"},
    {161, "DACQOnBoard_setCounter - invalid data"},
    {162, "DACQOnBoard_setCounter - invalid index"},
    {163, "DACQOnBoard_resetAllCounter - succeeded"},
    {164, "DACQOnBoard_setCounter - succeeded ch: "},
    {165, "Serial_Com_Init - socket modem found: "},
    {166, "Serial_Com_Init - successfully initialized"},
    {167, "com state 18: missing data"},
    {168, "Serial_Com_tick --- modem connection closed ----"},
    {169, "Serial_Com_tick - modem hang up succeeded"},
    {170, "Serial_Com_tick - modem hang up failed"},
    {171, "Serial_Com_Init - openning serial port failed"},
    {172, "Serial_Com_Init - command succeeded: "},
    {173, "CalculateRelaisState - relais leading address invalid"},
    {174, "SM_sndrcv - RTS/CTS timeout error. Bridge between 1-6 ?"},
    {175, "CalculateRelaisState - relais lower border invalid"},
    {176, "CalculateRelaisState - relais upper border invalid"},
    {177, "S/flash_ReadXmem - stop on ring buffer end"},
    {178, "HeatColdMeter - invalid counter address"},
    {179, "HeatColdMeter - invalid flow temperature"},
    {180, "HeatColdMeter - invalid return temperature"},
    {181, "CalculateTimer - invalid instruction"},
    {182, "VARDO_flash_Flush - failed on block no: "},
    {184, "flash_WriteXmem - writing xmem data into flash-card failed"},
    {185, "flash_WriteBlockSecure - write error"},
    {186, "Terminal:129 - invalid data size"},
    {187, "TCPIP_Com_init - udp open for broadcast search failed"},
    {188, "TCPIP_Com_init - udp open for Netbios failed"},
    {189, "TCPIP_Com_init - socket initialisation failed"},
    {190, "Router_init - udp open for router failed"},
    {191, "Router_init - error opening serial port"},
    {192, "main - serial PC communication is switched off!"},
    {193, "main - sync time on RTC"},
    {194, "VARDO_Route_UDP_tick - invalid datagram size"},
    {195, "VARDO_Route_UDP_tick - invalid header"},
    {196, "VARDO_MBus_Route_tick - serial port A opened"},
    {197, "VARDO_MBus_Route_tick - serial port A closed"},
    {198, "ReadMbusDevice - serial MBus line in use"},
    {199, "Vardo_add_message_job - invalid target"},
    {200, "WorkingTable_tick - reading MBus: "},
    {201, "TestEmailCondition - invalid instruction"},
    {202, "TestEmailCondition - invalid condition value"},
    {203, "TestEmailCondition - invalid condition operator"},
    {204, "add_message: job number "},
    {205, "PeakLoadOptimization - invalid instruction"},
    {206, "Vardo_activate_Job - invalid transmission line"},
    {207, "Vardo_sendMaTick - line not available"},
    {208, "Vardo_PhoneMessage - serial port not ready or in use"},
    {209, "Vardo_PhoneMessage - calling number: "},
    {210, "Serial_Com_tick - NO CARRIER: modem closed before connect"},
    {211, "Router_Terminal - user has no routing rights"},
    {212, "Router_Terminal - route timed out"},
    {213, "Router_Terminal - route failed"},
    {214, "VARDO_Route_RS485_tick - outgoing packet failed"},
    {215, "VARDO_Route_RS485_tick - rcv buffer overflow"},
    {216, "VARDO_Route_RS485_tick - memalloc failed"},
    {217, "Router_Terminal - invalid target address"},
    {218, "PeakLoadOptimization - counter roll over"},
    {219, "PeakLoadOptimization - "},
    {220, "PeakLoadOptimization - wait on sync: "},
    {221, "PeakLoadOptimization - new account period: "},
    {222, "put_newProgram - invalid data"},
    {223, "VARDO_setPort - invalid port"},
    {224, "put_newProgram - new program too big"},
    {225, "PhoneSMSMessage - invalid number"},
    {226, "Vardo_sendSMS - calling service number:"},
    {227, "Vardo_sendSMS - via GSM to:"},
    {228, "PhoneSMSMessage - invalid protocol"},
    {229, "Vardo_sendMaTick - GSM does not recognize sms command"},
    {230, "ReadCounterSecure - invalid param"},
    {231, "ReadCounterSecure - invalid index"},
    {232, "Serial_Com_tick - NAK -> invalid message"},
    {233, "Serial_Com_tick - ACKnowledged"},
    {234, "Serial_Com_tick - reinitialize modem"},
    {235, "TestEmailCondition - invalid working table index"},
    {236, "flashWorkingTable - failed"},
    {237, "WorkingTable_tick - ModBus not installed"},
    {238, "ReadMbusDevice - received buffer too big"},
    {239, "RdWrModBus - device does not answer"},
    {240, "RdWrModBus - fault returned: "},
    {241, "RdWrModBus - device answered too short"},
    {242, "RdWrModBus - device answered different length"},
    {243, "RdWrModBus - OK"},
    {244, "Read_RFC86x_NTP - could not resolve "},
    {245, "Read_RFC868_NTP - could not open UDP socket to "},
    {246, "Read_RFC868_NTP - host %s not available: router set?"},
    {247, "Read_RFC868_NTP - failed to send empty datagram"},
    {248, "Read_RFC868_NTP - failed to get response"},
    {249, "ReadSingleSNTP - trying sntp server: "},
    {250, "Read_RFC868_NTP - ...probably not a TIME protocol server"},
    {251, "Read_RFC868_NTP - server timed out"},
    {252, "ReadNTPtime - none of the servers reported a valid time"},
    {253, "VARDO_settime - setting new time. Diff: "},
    {254, "Read_RFC867_NTP - Connection timed out: "},
    {255, "Vardo_TcpipMessage - could not resolve: "},
    {256, "Read_RFC867_NTP - Server is healthy"},
    {257, "Read_RFC867_NTP - Server may be off by up to 5 seconds"},
    {258, "Read_RFC867_NTP - data format is not readable"},
    {259, "Read_RFC867_NTP - Server failure has occured"},
    {260, "ReadModBus - device answered with invalid crc"},
    {261, "WrRdFieldDevice - write to field 1: "},
    {262, "WrRdFieldDevice - read from field 1: "},
    {263, "getNetWorkTableEntry - ID not found"},
    {264, "getNetWorkTableEntry - binary search fault"},
    {265, "setNetWorkTableValue - invalid ID"},
    {266, "addNetWorkTableEntry - full Networktable"},
    {267, "HysteresisCalc - invalid ID"},
    {268, "Modem_port_tick - Connection closed"},
    {269, "Modem_port_tick - Listening on socket"},
    {270, "Modem_port_tick - Opening socket"},
    {271, "Modem_port_tick - Error opening socket!"},
    {272, "Modem_port_tick - New Connection"},
    {273, "Modem_port_tick - timeout"},
    {274, "Serial_Com_Init - No Modem? Sending a break ..."},
    {275, "RdWrModBus - unsuported function"},
    {276, "GSM modem state - "},
    {277, "Setting incident output"},
    {278, "special MBus data: "},
    {279, "ReadbusDevice - invalid port"},
    {282, "MBus Analyser - invalid data count. ID: "},
    {283, "new Firmware - invalid memory allocation"},
    {284, "new Firmware - memory OK"},
    {285, "udp open for NTP 686 server failed"},
    {286, "time request from: "},
    {287, "Serial_Com_Init - Resetting Modem ..."},
    {288, "PIDControl - invalid state - resetting."},
    {289, "PIDControl - invalid ID"},
    {290, "Image File on flash-Card not available"},
    {291, "VARDO_xAddEntry - invalid data size"},
    {292, "Terminal - invalid crc"},
    {293, "TDiff - time missmatch"},
    {294, "WorkingTable_tick - SBus not installed"},
    {295, "SBUS-ERR 01 port bussy"},
    {296, "SBUS-ERR 02 not open"},
    {297, "SBUS-ERR 03 tra timeout"},
    {298, "SBUS-ERR 04 tra buffer"},
    {299, "SBUS-ERR 05 rec dle"},
    {300, "SBUS-ERR 06 recbuffer overflow"},
    {301, "SBUS-ERR 07 rec size"},
    {302, "SBUS-ERR 08 rec crc"},
    {303, "SBUS-ERR 09 cmd unknown"},
    {304, "SBUS-ERR 10 telsize unknown"},
    {305, "SBUS-ERR 11 0xB5"},
    {306, "SBUS-ERR 12 at telegramm"},
    {307, "SBUS-ERR 13 at unknown"},
    {308, "SBUS-ERR 14 at data"},
    {309, "SBUS-ERR 15 at no ack"},
    {310, "SBUS-ERR 16 trabuffer overflow"},
    {311, "SBUS-ERR 17 cmd unknown"},
    {312, "WorkingTable_tick - CLBus not installed"},
    {313, "CLBUS-ERROR - "},
    {314, "CalcEx - Unexpected instruction end"},
    {315, "CalcEx - Invalid instruction sequence"},
    {316, "CalcEx - Number Operands not supported"},
    {317, "CalcEx - Missing value before operand"},
    {318, "CalcEx - Empty bracket sequence"},
    {319, "CalcEx - Missing close bracket(s)!"},
    {320, "CalcEx - Close bracket without open bracket!"},
    {321, "CalcEx - Incomplete Instruction"},
    {322, "CalcEx - ExecuteFunction: Unknown Operator"},
    {323, "CalcEx - ExecuteOperator: Division by zero"},
    {324, "LON - too much datapoints"},
    {325, "LON - no subnet nor node id of LON Device set"},
    {326, "PidControl_tick - invalid controll value"},
    {327, "PidControl - ID:"},
    {328, "PidControl - off and idle"},
    {329, "PID_CalcTransferFunc - calculation failed"},
    {330, "PID_CalcTransferFunc - invalid calculation size"},
    {331, "PID_CalcTransferFunc - invalid calculation type"},
    {332, "PID_CalcTransferFunc - invalid calculation ID"},
    {333, "WorkingTable_tick - invalid WT pos from PidPrefTimeLeft"},
    {334, "PID_Actuator - full preference table"},
    {335, "PidControl - driving AntiRust cycle"},
    {336, "DriveSecurity - actual Value below min"},
    {337, "DriveSecurity - actual Value above max"},
    {338, "PID_SetActuators - overrun pos hit. Restarting controller."},
    {339, "PID_SetActuators - overrunpos pos hit. Restarting..."},
    {340, "PID_SetActuators - overrunpos neg hit Restarting..."},
    {341, "PID_SetActuators - the OpenFeedbackID is invalid"},
    {342, "PID_SetActuators - the CloseFeedbackID is invalid"},
    {343, "PID_SetActuators - CloseFeedbackID and OpenFeedbackID are closed!"},
    {344, "WorkingTable_tick - PID not installed"},
    {345, "VE24 invalid adress"},
    {346, "flash-erase error"},
    {347, "SPI-Semlock timeout "},
    {348, "troviterminalrequest"},
    {349, "Vardo_TcpipMessage - no more socks available"},
    {350, "MusRouter transmit error: "},
    {351, "TCPIPMessage - invalid/no adress"},
    {352, "Vardo_TcpipMessage - Connection timed out:"},
    {353, "Searching MBUS devices..."},
    {354, "Testing address: "},
    {355, "Defice found. Comparing with already defined: "},
    {356, "Searching MBUS reverse..."},
    {357, "Invalid frame recieved. Selecting next level..."},
    {358, "Searching MBUS devices is switched off"},
    {359, "Terminal:66 - reading SBus succeeded"},
    {360, "Terminal:66 - reading SBus failed"},
    {361, "Terminal:67 - reading CLBus succeeded"},
    {362, "Terminal:67 - reading CLBus failed"},
    {363, "ModbusSlave - listener and thread stopped"},
    {364, "Modem_port_tick - still connected. Sending a logout"},
    {365, "Modem_port_tick - hanging up modem"},
    {366, "Modem_port_tick - logout succeeded"},
    {367, "Modem_port_tick - logout failed resetting modem"},
    {368, "VARDO_xAddEntry - unknown data type"},
    {369, "Durazevev logdata written"},
    {370, "PID_SetActuators - the PositionFeedbackID is invalid"},
    {371, "PidControl - start up"},
    {372, "PID_SetActuators: CP: "},
    {373, "GetRSSFeed - no more sockets"},
    {374, "GetRSSFeed - server: "},
    {375, "GetRSSFeed - could not resolve: "},
    {376, "GetRSSFeed - server error"},
    {377, "GetRSSFeed - connection to server failed"},
    {378, "GetRSSFeed - server timed out"},
    {379, "GetRSSFeed - parse error: "},
    {380, "GetRSSFeed - succeeded "},
    {381, "GetRSSFeed - bad URL"},
    {382, "GetRSSFeed - request: "},
    {383, "setRssData - invalid service/index: "},
    {384, "StopWorkingTable - not stopped"},
    {385, "StopWorkingTable - stopped"},
    {386, "StopWorkingTable - trying to stop ..."},
    {388, "ModbusSlave - Starting listener: RS485 ("},
    {389, "CalcCriticalHum - calculating failed"},
    {390, "Multifunctiontimer - invalid state"},
    {391, "Multifunctiontimer - invalid timer type"},
    {392, "Adam - no data"},
    {393, "UART - overrun error"},
    {394, "UART - overflow error"},
    {395, "ZAV - new Entry"},
    {396, "ZAV - Entry already exists"},
    {397, "ModBus Slave - invalid register: "},
    {398, "Sendmail - invalid address: "},
    {399, "Sendmail - invalid sender: "},
    {400, "Message que: Pending jobs removed"},
    {402, "ZAV - reread failed device"},
    {403, "ZAV - invalid offset"},
    {404, "Virtual com started"},
    {405, "Virtual com stopped"},
    {406, "Virtual A -> B "},
    {407, "Virtual A <- B "},
    {408, "ZAV - new ID overflow: Pack index to add new device!"},
    {409, "CLBus : bcc ok"},
    {410, "CLBus : bcc error"},
    {411, "CLBus : data message contains more than one <STX>"},
    {412, "CLBus : data message exceeds buffer"},
    {413, "CLBus : root2xmem failure"},
    {414, "CLBus : data readout"},
    {415, "CLBus : data readout error"},
    {416, "CLBus : reading load profile"},
    {417, "CLBus : load profile read error"},
    {418, "CLBus : ACK timeout"},
    {419, "CLBus : reading registered obis values"},
    {420, "CLBus : registered obis values read error"},
    {421, "Modbus Tcp - connection error"},
    {422, "CLBus : ACK error"},
    {423, "CLBus : line in use: "},
    {424, "CLBus : terminal thread starts waiting for clbus semaphore"},
    {425, "CLBus : working table thread starts waiting for clbus semaphore"},
    {426, "CLBus : terminal thread stops waiting for clbus semaphore"},
    {427, "CLBus : working table thread stops waiting for clbus semaphore"},
    {428, "CLBus : terminal thread has aquired clbus semaphore"},
    {429, "CLBus : working table thread has aquired clbus semaphore"},
    {430, "CLBus : succeeded. Datasize: "},
    {431, "CLBus : failed"},
    {432, "Modbus_TCP_tick - client closed connection"},
    {433, "Modbus_TCP_tick - connection timed out"},
    {434, "Modbus_TCP_tick - wait for connection timed out"},
    {435, "Modbus_TCP_tick - new connection"},
    {436, "Modbus_TCP_tick - can not open port"},
    {437, "PID_AntiRust - minutes until start: "},
    {438, "ReadNTPtime - timerserver difference more than 10 minutes! Time not set!"},
    {439, "ReadNTPtime - more than one timerserver reported a difference more than 1 minute!"},
    {440, "ReadNTPtime - only one timerserver reported difference more than 1 minute! Time not set!"},
    {441, "ReadNTPtime - device time was less than 1981!"},
    {442, "ReadNTPtime - less than 2 seconds difference"},
    {443, "MBUS_SendReceiveFrame - collisions on port: "},
    {444, "ReadMbusDevice - within failure mode. Wait until module is powered on again"},
    {445, "sendmail - invalid param"},
    {446, "CLBus_CheckLine - start ..."},
    {447, "CLBus_CheckLine - line is clear"},
    {448, "CLBus_CheckLine - line is in use"},
    {449, "VirtComBreak - breaking signal ..."},
    {450, "StoppLowerLONTasks - LON thread stopped by force"},
    {451, "createLonVT - unknown SNVT"},
    {452, "CLBus : reading permanent send data"},
    {453, "setWorkingTable - stored sram value not foundt. ID: "},
    {454, "RTC_DS3234_WriteVal - sram table exhausted. ID: "},
    {455, "GetRSSFeed - error count exceeded. Invalidating all data."},
    {456, "Modbus TCP Slave - timed out. Restarting..."},
    {457, "Modbus RS485 Slave - timed out. Restarting..."},
    {458, "Modbus_TCP_tick - OK. Time used "},
    {459, "MAIN_LON - task stopped"},
    {460, "StoppLowerLONTasks - allready stopped"},
    {461, "StartLowerLONTasks - LON thread started"},
    {462, "LON_ChkInUse - in use"},
    {463, "LON_ChkInUse - now free"},
    {464, "LON_ChkInUse - timed out"},
    {465, "WrRdFieldDevice - write to field 2: "},
    {466, "WrRdFieldDevice - read from field 2: "},
    {468, "findWorkingTableEntry - ID not found"},
    {469, "Serial_Com_Init - port entry mismatch: "},
    {470, "Serial_Com_Init - connecting to proxies failed. Falling back to GSM/CSD."},
    {471, "Serial_Com_tick - SHUTDOWN in GPRS mode signaled. Reconnecting..."},
    {472, "Setting event: Trying GPRS proxy connection...."},
    {473, "Calculate: value exceeded valid range for 'asin()'"},
    {474, "Calculate: value exceeded valid range for 'acos()'"},
    {475, "PID_SetActuators: closing called too early - resarting controller"},
    {476, "PID_SetActuators: stopp opening called too early - resarting controller"},
    {477, "PidControl: "},
    {478, "PidControl - ready drive"},
    {479, "connectToProxyViaIP - invalid proxy ip"},
    {480, "connectToProxyViaIP - try to connect to: "},
    {481, "connectToProxyViaIP - failed"},
    {482, "VARDO_FlashInit - starting"},
    {483, "chkGPRSCon - sending alive msg"},
};

const char* CatalogueText(WORD number) {
    const auto found = std::lower_bound(std::begin(kCatalogue), std::end(kCatalogue), number,
                                        [](const CatalogueEntry& entry, WORD wanted) { return entry.number < wanted; });
    return found != std::end(kCatalogue) && found->number == number ? found->text : "";
}

const char* LevelTagOf(BYTE level) {
    for (const LevelTag& entry : kLevelTags)
        if (entry.level == static_cast<char>(level & 0x7F))
            return entry.tag;
    return kUnknownLevelTag;
}

CString FormatDeviceTime(DWORD seconds) {
    return zuk::CDateTime(CVardoCommon::RabbitToDATE(seconds)).Format(1031, 0);
}

std::uint32_t LittleEndian(const std::string& bytes, std::size_t offset, int width) {
    std::uint32_t value = 0;
    for (int i = 0; i < width; ++i)
        value |= static_cast<std::uint32_t>(static_cast<BYTE>(bytes[offset + i])) << (8 * i);
    return value;
}

// The debug records of a reply as lines, in the order read; damaged records are skipped and a
// record cut short at the end is dropped.
std::vector<std::string> DebugLines(const std::string& reply) {
    constexpr std::size_t kRecordHead = 7;
    std::vector<std::string> lines;
    std::size_t position = 0;
    while ((position = reply.find(kRecordStart, position)) != std::string::npos) {
        if (reply.size() - position < kRecordHead || reply[position + 5] != kRecordStart) {
            ++position;
            continue;
        }
        const DWORD time = LittleEndian(reply, position + 1, 4);
        const BYTE level = static_cast<BYTE>(reply[position + 6]);
        position += kRecordHead;
        std::string line = FormatDeviceTime(time).GetString();
        line += LevelTagOf(level);
        if ((level & kNumberFollows) != 0) {
            if (reply.size() - position < 2)
                break;
            const WORD number = static_cast<WORD>(LittleEndian(reply, position, 2) & kMessageNumberMask);
            position += 2;
            if (number < kCatalogueSize)
                line += CatalogueText(number);
        }
        const std::size_t end = std::min(reply.find(kRecordStart, position), reply.size());
        line += reply.substr(position, end - position);
        line += "\r\n";
        for (std::size_t twice; (twice = line.find("\r\r")) != std::string::npos;)
            line.erase(twice, 1);
        lines.push_back(line);
        position = end;
    }
    return lines;
}

// The raw data bytes of a VARIANT argument, as the device takes them.
void AppendDataBytes(zuk::DString& payload, const VARIANT& value, long count) {
    payload.addstr(reinterpret_cast<const char*>(&value.llVal), count);
}

// One line per flash map entry: offset, data length, block size and time; the walk ends at the
// first entry cut short.
std::string FlashMap(const std::string& reply) {
    constexpr std::size_t kEntry = 7;
    std::string text = "offset;datalength;blocksize;time\n";
    for (std::size_t position = 0; reply.size() - position >= kEntry; position += kEntry) {
        const std::uint32_t value = LittleEndian(reply, position, 3);
        const DWORD time = LittleEndian(reply, position + 3, 4);
        CString line;
        line.Format("%u;%u;%u;%s\n", (value >> 14) & 0x3FF, value & 0x3FF, (value & 0x2000) != 0 ? 528u : 512u,
                    FormatDeviceTime(time).GetString());
        text += line.GetString();
    }
    return text;
}

} // namespace

STDMETHODIMP CVardoConnection::DbgOnOff(VARIANT bOnOff) {
    return Guarded("CVardoConnection::DbgOnOff - Send-Receive Failed", S_FALSE, [&] {
        zuk::DString payload;
        int received = 0;
        const SHORT code = Exchange(bOnOff.iVal != 0 ? kDebugOn : kDebugOff, payload, kDebugTimeout, &received);
        // The caller must know that the device never switched, or it waits for messages that
        // never come; any answer of the device itself counts as done.
        if (received == 0 || code == -1) {
            LogLine(CMonitor::Error, "CVardoConnection::DbgOnOff - Send-Receive Failed");
            return S_FALSE;
        }
        return S_OK;
    });
}

STDMETHODIMP CVardoConnection::GetDbgMsges(BSTR* msgs) {
    if (msgs == nullptr)
        return E_POINTER;
    return Guarded("CVardoConnection::GetDbgMsges - exception", S_OK, [&] {
        zuk::DString payload;
        Exchange(kDebugMessages, payload, kDebugTimeout);
        const std::vector<std::string> lines = DebugLines(std::string(payload.getstr(), payload.laenge()));
        std::string joined;
        for (auto line = lines.rbegin(); line != lines.rend(); ++line)
            joined += *line;
        *msgs = zuk::CStringUtility::cStringToBSTR(CString(joined));
        return S_OK;
    });
}

STDMETHODIMP CVardoConnection::Debug(BSTR Method, VARIANT Param1, VARIANT Param2, VARIANT Param3, BSTR TargetFile,
                                     VARIANT* bResult) {
    if (bResult == nullptr)
        return E_POINTER;
    CVariantArg::Write<std::int32_t>(bResult, 0);
    if (!LinkOrLog(CMonitor::Notice, "CVardoConnection::Debug - no connection"))
        return S_OK;
    if (zuk::CStringUtility::bstrToCString(Method).CompareNoCase("CHECK_FLASH") != 0) {
        LogLine(CMonitor::Notice, "CVardoConnection::Debug - unknown debug method");
        return S_OK;
    }
    return Guarded("CVardoConnection::Debug - exception", S_OK, [&] {
        CVariantArg::Write<bool>(bResult, false);
        zuk::DString payload;
        AppendDataBytes(payload, Param1, 4);
        AppendDataBytes(payload, Param2, 1);
        AppendDataBytes(payload, Param3, 4);
        const SHORT code = Exchange(kCheckFlash, payload, kCheckFlashTimeout);
        // Only the device's success counts as a check done.
        if (code != 1)
            return S_OK;
        const std::string text = FlashMap(std::string(payload.getstr(), payload.laenge()));
        const CString target = zuk::CStringUtility::bstrToCString(TargetFile);
        std::ofstream file(win::PosixPath(target.GetString()), std::ios::binary | std::ios::trunc);
        if (file) {
            for (char c : text)
                file << (c == '\n' ? "\r\n" : std::string(1, c));
            LogFormat(CMonitor::Info, "CVardoConnection::Debug - data successfully written to: %s", target.GetString());
        }
        CVariantArg::Write<bool>(bResult, true);
        return S_OK;
    });
}

STDMETHODIMP CVardoConnection::StartVirtualCom(VARIANT Port, VARIANT Baud, VARIANT Parity, VARIANT SevenBit,
                                               VARIANT interCharTimeout, BSTR pVirtCOMport, VARIANT* bResult) {
    if (bResult == nullptr)
        return E_POINTER;
    CVariantArg::Write<std::int32_t>(bResult, 0);
    if (m_pConnection == nullptr)
        return S_OK;
    if (m_firmwareNumber < kFirmwareBridge) {
        LogLine(CMonitor::Notice, "CVardoConnection::StartVirtualCom - incompatible firmware");
        return S_OK;
    }
    std::int32_t port = 0, baud = 0, parity = 0, sevenBit = 0, interCharacter = 0;
    for (HRESULT hr : {CVariantArg::Read(Port, port), CVariantArg::Read(Baud, baud), CVariantArg::Read(Parity, parity),
                       CVariantArg::Read(SevenBit, sevenBit), CVariantArg::Read(interCharTimeout, interCharacter)})
        if (FAILED(hr))
            return hr;
    return Guarded("CVardoConnection::StartVirtualCom - exception", S_OK, [&] {
        CString portName = zuk::CStringUtility::bstrToCString(pVirtCOMport);
        if (portName.Find("\\\\.\\") < 0)
            portName = "\\\\.\\" + portName;
        if (m_bridge) {
            LogLine(CMonitor::Error, "CVardoConnection::StartVirtualCom - port already open");
            return S_OK;
        }
        CBlockingSocket* socket = nullptr;
        if (m_linkKind == 4 || m_linkKind == 9)
            socket = &static_cast<CTCP_IP_Connection*>(m_pConnection)->GetSocket();
        else if (m_linkKind == 8)
            socket = &static_cast<CSerialViaTCPConnection*>(m_pConnection)->GetSocket();
        if (socket == nullptr) {
            LogLine(CMonitor::Error, "CVardoConnection::StartVirtualCom - method not possible on this connection");
            return S_OK;
        }
        auto bridge = std::make_unique<CVirtualCOMThread>();
        bridge->m_pSocket = socket;
        bridge->m_strPortName = portName;
        bridge->m_nBaudrate = baud;
        bridge->m_nParityMode = parity;
        bridge->m_bSevenDataBits = static_cast<DWORD>(sevenBit);
        // The device must hear the start request before the bridge takes the socket over: from
        // then on the link's own frames are refused.
        zuk::DString request;
        request.addstr("\0\0\0\0\0\0\0\0\0\0\0\0", 12);
        CRecordCursor cursor(request);
        cursor.Write<std::uint32_t>(static_cast<std::uint32_t>(baud));
        cursor.Write<std::uint8_t>(static_cast<std::uint8_t>(port));
        cursor.Write<std::uint8_t>(static_cast<std::uint8_t>(parity));
        cursor.Write<std::uint8_t>(static_cast<std::uint8_t>(sevenBit));
        cursor.WriteAt<std::uint16_t>(8, static_cast<std::uint16_t>(interCharacter));
        Exchange(kStartBridge, request, 0);
        if (!bridge->StartCOMThread()) {
            LogLine(CMonitor::Error, "CVardoConnection::StartVirtualCom - starting virtual com failed");
            // The device already bridges; its side ends on the bridge's stop token.
            socket->Write(CVirtualCOMThread::kStopToken, static_cast<int>(std::strlen(CVirtualCOMThread::kStopToken)),
                          kDebugTimeout);
            return S_OK;
        }
        m_bridge = std::move(bridge);
        LogLine(CMonitor::Info, "CVardoConnection::StartVirtualCom - turning on succeeded");
        CVariantArg::Write<std::int32_t>(bResult, 1);
        return S_OK;
    });
}

STDMETHODIMP CVardoConnection::StopVirtualCom(VARIANT* bResult) {
    if (bResult == nullptr)
        return E_POINTER;
    if (!m_bridge) {
        CVariantArg::Write<std::int32_t>(bResult, 0);
        return S_OK;
    }
    const bool stopped = m_bridge->StopCOMThread();
    m_bridge.reset();
    LogLine(CMonitor::Info, "CVardoConnection::StopVirtualCom - closed");
    CVariantArg::Write<bool>(bResult, stopped);
    return S_OK;
}

STDMETHODIMP CVardoConnection::get_VirtualComRunning(VARIANT* pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    CVariantArg::Write<std::int32_t>(pVal, m_bridge ? m_bridge->VirtualComRunning() : -1);
    return S_OK;
}

STDMETHODIMP CVardoConnection::Advise(VARIANT, _IDataEvents*, VARIANT*) {
    return S_OK;
}

STDMETHODIMP CVardoConnection::Unadvise(VARIANT) {
    return S_OK;
}

STDMETHODIMP CVardoConnection::PutFile(BSTR FilePath, BSTR NewFileName, VARIANT bCompress, VARIANT bWriteFat,
                                       VARIANT* bResult) {
    SetVardoFats();
    return CVardoFAT::PutFile(FilePath, NewFileName, bCompress, bWriteFat, bResult);
}

STDMETHODIMP CVardoConnection::GetFile(BSTR FilePath, BSTR FileName, VARIANT* bResult) {
    SetVardoFats();
    return CVardoFAT::GetFile(FilePath, FileName, bResult);
}

STDMETHODIMP CVardoConnection::DeleteFile(BSTR FileName, VARIANT bWriteFat, VARIANT* bResult) {
    SetVardoFats();
    return CVardoFAT::DeleteFileA(FileName, bWriteFat, bResult);
}

STDMETHODIMP CVardoConnection::nyxDeleteMyFile(BSTR FileName, VARIANT bWriteFat, VARIANT* bResult) {
    SetVardoFats();
    return CVardoFAT::DeleteFileA(FileName, bWriteFat, bResult);
}

STDMETHODIMP CVardoConnection::GetDirectory(SAFEARRAY** Filelist, SAFEARRAY** FileSizes, VARIANT* FreeSpace,
                                            VARIANT* bResult) {
    if (Filelist == nullptr || FileSizes == nullptr)
        return E_POINTER;
    *Filelist = nullptr;
    *FileSizes = nullptr;
    SetVardoFats();
    return CVardoFAT::GetDirectory(Filelist, FileSizes, FreeSpace, bResult);
}
