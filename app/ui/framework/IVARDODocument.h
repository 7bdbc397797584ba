// The workspace document as the dialogs, pages and controls below it see it: its root object
// and connection, the connects, the exchanges of device records and values with the connected
// device, the workspace, the OPC networks and the unit tables. The document implements it;
// lower floors reach the document through it alone. The document's encodings that need no
// document live here too, so that the document keeps them under their names.
#pragma once

#include "afx/CString.h"
#include "app/core/NYXAutoRelease.h"
#include "app/model/CVARDOTroviBox.h"
#include "com/CComPtr.h"
#include "devicecom/typelib/VARDOinterface_i.h"
#include "win/WinTypes.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class CMapStringToPtr;
class CObject;
class CView;
class CVARDOADConverter;
class CVARDOCounter;
class CVARDODeviceSession;
class CVARDOEmailTargets;
class CVARDOErrorState;
class CVARDOGlobalTimer;
class CVARDOIO24CounterCollection;
class CVARDOModem;
class CVARDORelay;
class CVARDORouter;
class CVARDOTcpIp;
class CVARDOTcpIpTargets;
class CVARDOTelephoneTargets;
class CVARDOTempSensor;
class CVARDOTime;
class CVARDOWorkSpace;
class IVARDODocumentListener;
class IVARDOMainFrame;
class IVARDOOpcServerTree;
class IVARDOProgramView;
class IVARDOProjectTree;
namespace zuk {
class CDateTime;
}

class IVARDODocument {
public:
    using Device = NYXAutoRelease<CVARDOTroviBox>;
    // The connect of a kind, made on the session thread from copies the call owns.
    using ConnectCall = std::function<HRESULT(IVardoConnection** connection)>;
    // The 18 choice flags of the whole transfer, in the order of the choice dialog.
    using TransferChoice = std::array<int, 18>;
    // The texts "Ja" and "Nein" of the program's string table.
    static constexpr UINT kTextYes = 33196;
    static constexpr UINT kTextNo = 33197;
    // The root element of the workspace file.
    static constexpr const char* kRootTag = "Device_Manager";
    // The first time-zone index that has no display byte.
    static constexpr long kDisplayZoneLimit = 100;

    // What the document tells its views (the trees among them) through UpdateAllViews, and then
    // the listeners registered with it (the frame). Each names the object that goes along.
    enum class Hint : LPARAM {
        // The sheet has a new size. No object.
        SheetResized = 0,
        // One drawn object changed and is painted again. The object.
        ObjectChanged = 1,
        // Drawn objects lose their selection. The list of them, or none for the view's selection.
        SelectionCleared = 2,
        // Drawn objects left the sheet. The list of them.
        ObjectsRemoved = 3,
        // A link over TCP/IP is made: the frame's tab display shows it. No object.
        TcpIpConnected,
        // The link to the unit has ended: every device shows disconnected. No object.
        DevicesDisconnected,
        // The windows that showed the connected unit stop their timers and read-outs, empty their
        // pages and show no connection. No object.
        ConnectionReset,
        // The workspace's elements changed: the workspace trees show them again. No object.
        WorkSpaceChanged,
        // The workspace is closing: a workspace tree that shows one closes it. No object.
        WorkSpaceClosed,
        // A channel's colour changed: the chart draws it again. The CVARDOChannelHint.
        ChannelColourChanged,
    };
    static constexpr LPARAM HintCode(Hint hint) { return static_cast<LPARAM>(hint); }
    static constexpr Hint HintOf(LPARAM code) { return static_cast<Hint>(code); }
    // `hint` with `object` to every view but `sender`, then to every listener.
    virtual void Announce(Hint hint, CObject* object = nullptr, CView* sender = nullptr) = 0;
    // A listener hears every announcement until it is removed; removing one never added is no fault.
    virtual void AddListener(IVARDODocumentListener* listener) = 0;
    virtual void RemoveListener(IVARDODocumentListener* listener) = 0;

    // ---- The program view, the frame and the workspace.
    // The document's program view; null while it has none.
    IVARDOProgramView* GetView() { return GetProgramView(); }
    virtual IVARDOMainFrame* GetMainFrame() const = 0;
    virtual CVARDOWorkSpace* GetWorkSpace() const = 0;
    virtual BOOL AddTroviBoxToSelectedBuilding(CString buildingId, Device device) = 0;
    virtual BOOL AddSubtroviBoxToSelectedRouter(CString routerId, Device device) = 0;

    // ---- The root object, the connection and the connects.
    virtual CComPtr<IVardo> getVardo() = 0;
    virtual CComPtr<IVardoConnection> GetConnection() = 0;
    // The session that runs every exchange with the units, the network's device search among them.
    virtual CVARDODeviceSession& GetSession() = 0;
    virtual BOOL IsDeviceConnected() = 0;
    virtual BOOL DisconnectFromDevice() = 0;
    virtual int GetRightOfAccess() = 0;
    // A guest's log-in (right 1) writes nothing to the unit.
    bool IsGuestAccess() { return GetRightOfAccess() == 1; }
    virtual const CString& GetLastConnectFailure() const = 0;
    // The network's device search for a window, on the session as one operation named by
    // `caption`, so that the windows go on painting while the server waits for answers.
    virtual HRESULT SearchForWindow(const CString& caption, const CString& address, const CString& subnet,
                                    CComPtr<IDeviceList>& list) = 0;
    virtual CComPtr<IVardoConnection> ConnectForWindow(const CString& target, const CString& port, bool overTcpIp,
                                                       ConnectCall call, bool& cancelled) = 0;
    virtual BOOL TcpIpConnectToVardo(CString& ipAddress, CString& port, CString& password) = 0;
    virtual BOOL SerialConnectToVardo(CString& ipAddress, CString& port, CString& password, CString& phoneNumber) = 0;
    virtual BOOL IsdnConnectToVardo(CString& phoneNumber, CString& password) = 0;
    virtual BOOL ModemConnectToVardo(CString& phoneNumber, CString& password, CString& comPort, CString& baud,
                                     CString& modemInit) = 0;
    virtual void ConnectionTimeOut() = 0;
    // The program ends a link that still answers, on the user's behalf (the workspace closes):
    // the same notice as a lost link's, without a cause, as nothing broke.
    virtual void EndConnection() = 0;
    virtual CComPtr<IWorkingTableSet> GetWorkingTableSet() = 0;
    virtual BOOL ReadWorkingTableSet() = 0;
    virtual CComPtr<INetworkVariables> ReadNetworkVariables() = 0;

    // ---- Device records written to the connected device (or to every device of a MAC).
    virtual BOOL SetForAllDevicesWithMacTCPIPSettings(CString mac, NYXAutoRelease<CVARDOTcpIp> settings) = 0;
    virtual BOOL SetEmailTargetsForConnectedDevice(CVARDOEmailTargets* targets) = 0;
    virtual BOOL SetForAllDevicesWithMacEmailTargets(CString mac, CVARDOEmailTargets* targets) = 0;
    virtual BOOL SetTcpIpTargetsForConnectedDevice(CVARDOTcpIpTargets* targets) = 0;
    virtual BOOL SetForAllDevicesWithMacTcpIpTargets(CString mac, CVARDOTcpIpTargets* targets) = 0;
    virtual BOOL SetPhoneTargetsForConnectedDevice(CVARDOTelephoneTargets* targets) = 0;
    virtual BOOL SetForAllDevicesWithMacPhoneTargets(CString mac, CVARDOTelephoneTargets* targets) = 0;
    virtual BOOL SetForConnectedDeviceErrorState(CVARDOErrorState* state) = 0;
    virtual BOOL SetErrorStateThrough(IVardoConnection& connection, long firmware, CVARDOErrorState* state) = 0;
    virtual BOOL SetForConnectedDeviceTimeServers(CVARDOTime* time) = 0;
    virtual BOOL SetPCTimeForConnectedDevice(zuk::CDateTime& time) = 0;
    virtual BOOL SetSelectedTroviBoxModemSettings(CVARDOModem* modem) = 0;
    virtual BOOL SetSelectedTroviBoxGPRSSettings(CVARDOModem* modem) = 0;
    virtual BOOL SetSelectedTroviBoxBlackAndWhiteList(CVARDOModem* modem) = 0;
    virtual BOOL SetRouterSettingsForConnectedDevice(CVARDORouter* router) = 0;
    virtual BOOL SetADConverterSettingsForConnectedDevice(CVARDOADConverter* converter) = 0;
    virtual BOOL SetTempSensorSettingsForConnectedDevice(CVARDOTempSensor* sensor) = 0;
    virtual BOOL SetCounterSettingsForConnectedDevice(CVARDOCounter* counter, BOOL sendReadings,
                                                      BOOL askForRestart) = 0;
    virtual BOOL SetForConnectedDevicePortsInitialState(CVARDORelay* relay) = 0;
    virtual BOOL SetConnectedDeviceGlobalTimerSettings(CVARDOGlobalTimer* timer) = 0;

    // ---- Values of the connected device.
    virtual BOOL GetSelectedTroviBoxTempSensorValue(int& channel, double& value) = 0;
    virtual BOOL GetFromConnectedDeviceADConverterValue(int& channel, double& value) = 0;
    virtual BOOL GetFromConnectedDeviceCounterValue(int& channel, double& value) = 0;
    virtual BOOL GetFromConnectedDeviceCounterValueAndUnit(int& channel, double& value, CString& unit) = 0;
    virtual BOOL GetStateValueForConnectedDevice(int& channel, int& state) = 0;
    virtual BOOL SetSelectedTroviBoxCounterValue(int& channel, double& value) = 0;
    virtual int GetFromConnectedDeviceCurrentValueForEntryWithId(int& id, double& value) = 0;
    virtual CString GetValueFormatFromType(CString type, double& value) = 0;
    virtual BOOL ReadRelayValueAt(int& index, int& state) = 0;
    virtual BOOL ReadNetworkValueAt(int& position, double& value) = 0;

    // ---- The VE24 module.
    virtual CComPtr<IIO24CounterDataCollection> ReadAllVE24Counters() = 0;
    virtual BOOL SetForConnectedDeviceVE24CounterSettings(CVARDOIO24CounterCollection* counters) = 0;
    virtual BOOL SetVE24CounterValue(int& counter, double& reading) = 0;
    virtual BOOL AllVE24CountersToZero() = 0;
    virtual BOOL SetVE24VoltageOrCurrentForChannelWithId(int& kind, int channel, float value, int& uncalibrated) = 0;
    virtual BOOL SetVE24RelayValueForChannelWithId(int channel, int value) = 0;

    // ---- The OPC networks.
    virtual BOOL UpdateOpcServerNetworkWithId(CString networkId, CMapStringToPtr& channels) = 0;
    virtual BOOL UpdateOpcServerSubNetworkWithId(CString subNetworkId, CMapStringToPtr& channels) = 0;

    // ---- The unit tables.
    // The character '0' for a text that the map does not hold.
    virtual char GetUnitCodeFromString(const CString& unit) = 0;
    // Every unit text of both tables, sorted.
    virtual std::vector<CString> GetAllUnits() const = 0;

    // ---- Encodings that need no document.
    // Whether the file's root element is that of a workspace file, kRootTag.
    static bool IsWorkspaceFile(const CString& path);
    // What the user is told of a file that holds no readable workspace: its path and, when the
    // read ended on a syntax fault, that fault's line (`faultLine` 0 for none).
    static CString UnreadableWorkspaceText(const CString& path, int faultLine);
    // The display time zone travels as one byte whose nibbles are the two decimal digits of the
    // zone's index in the time-zone list (12 goes as 0x12, a negative index as 0). An index of
    // kDisplayZoneLimit or more has no such byte: the byte the device shows now (`deviceByte`)
    // stays, logged.
    static std::uint8_t DisplayTimeZoneByte(long index, std::uint8_t deviceByte);

protected:
    ~IVARDODocument() = default;

private:
    // The program view as the document finds it (the document's own GetView gives the whole view).
    virtual IVARDOProgramView* GetProgramView() = 0;
};
