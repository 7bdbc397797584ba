// The one document of the program: it owns the open workspace, the OPC network collection and
// the drawn objects of the program view, keeps the device library's root object for the whole
// run and the connection to the current device from connect to disconnect, and is the root
// handler of the workspace file. Views, trees, dialogs and pages reach the model, the root
// object and the connection through it.
//
// It reaches the frame, the trees, the program view and the dialogs it opens only through their
// virtual members, so that tests put recording doubles in their place and run it without a
// window.
#pragma once

#include "afx/CMapStringToPtr.h"
#include "afx/CSize.h"
#include "afx/CString.h"
#include "afx/CStringArray.h"
#include "afx/CObList.h"
#include "afx/CPoint.h"
#include "afx/CTypedPtrList.h"
#include "afxwin/ole/COleServerDoc.h"
#include "app/core/CVARDOVariant.h"
#include "app/core/NYXAutoRelease.h"
#include "app/device/CVARDOConnectedUnit.h"
#include "app/device/CVARDODeviceSession.h"
#include "app/device/CVARDOLinkProbe.h"
#include "app/device/IVARDOUnitDocument.h"
#include "app/document/CVARDODocumentLookup.h"
#include "app/document/CVARDOEntryBoxIndex.h"
#include "app/model/CVARDOTroviBox.h"
#include "app/ui/framework/IVARDODocument.h"
#include "app/ui/framework/IVARDODocumentPrompts.h"
#include "com/CComPtr.h"
#include "com/CComVariant.h"
#include "devicecom/typelib/VARDOinterface_i.h"
#include "zukcommon/CDateTime.h"
#include "zukcommon/CXmlHandler.h"
#include "zukcommon/DString.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class CDC;
class CVARDOCLBusObisKz;
class CVARDOGuestPassword;
class CVARDOPassword;
class CRSSFeedConfigCollection;
class NYXConstantsConfigCollection;
class CVARDOAppInfo;
class CVARDOChannel;
class CVARDODrawObject;
class IVARDOSheetView;
class CVARDOManagerAppCore;
class CVARDONetwork;
class CVARDONetworkCollection;
class CVARDOBuilding;
class CVARDOProject;
class CVARDOSessionWaiterRelay;
class CDocument;
class IVARDOApplication;

class CVARDOManagerDoc : public COleServerDoc,
                         public zuk::CXmlHandler,
                         public IVARDODocument,
                         public IVARDOUnitDocument {
    DECLARE_DYNCREATE(CVARDOManagerDoc)
public:
    // Unit text (case counts) to the unit's one-byte code.
    using UnitMap = std::map<CString, char>;

    CVARDOManagerDoc();
    ~CVARDOManagerDoc() override;

    // The document `app` registered, or a view's own document, in this class: the one place that
    // casts it from the interfaces the application and the views keep. Null without one, or when
    // a test registered a stand-in of another class.
    static CVARDOManagerDoc* Of(const IVARDOApplication* app);
    static CVARDOManagerDoc* Of(CDocument* document);

    // ---- Core and lifecycle ----

    // The one-time start: frame and trees, the root object, the unit tables, the OPC networks,
    // the user name. Later calls after a success return TRUE at once.
    virtual BOOL Initialize();
    BOOL OnNewDocument() override;
    // Each change is counted, so that what copies the document (the backup) knows it changed since.
    void SetModifiedFlag(BOOL bModified = TRUE) override;
    // The document's changes and its workspace's.
    unsigned long GetChangeCount() const;
    // Only keeps the path; the program view opens it on its first update.
    BOOL OnOpenDocument(LPCSTR lpszPathName) override;
    // The workspace file to open at start-up; empty when there is none.
    const CString& GetPathToOpen() const { return m_strPathToOpen; }
    // The framework's save (Strg+S, and its question before another file replaces this one) is
    // the frame's workspace save, however the workspace was opened; without a workspace there is
    // nothing to write. FALSE when the save failed.
    BOOL DoFileSave() override;
    void OnCloseDocument() override;
    // Nothing embeds on this platform: both give null.
    COleServerItem* OnGetEmbeddedItem() override;
    CDocObjectServer* GetDocObjectServer(LPOLEDOCUMENTSITE pDocSite) override;

    // New references; empty when there is none.
    CComPtr<IVardo> getVardo() override;
    CComPtr<IVardoConnection> GetConnection() override;
    // The session that runs every exchange with the current unit.
    CVARDODeviceSession& GetSession() override { return *m_pSession; }
    // The unit connected to, with its identity and the timers that watch its link.
    CVARDOConnectedUnit& GetConnectedUnit() { return m_connectedUnit; }
    // Why the last connect failed, with address and port where the link has them; empty after
    // a success or a cancel.
    const CString& GetLastConnectFailure() const override { return m_strConnectFailure; }
    bool WasConnectCancelled() const { return m_bConnectCancelled; }
    // A lost link as the user is told it: `textId` formatted with the address and port the link
    // went to and what a look there finds now (the unit refuses connections, is silent, or takes
    // them but did not answer). False, and nothing formatted, for a link by phone.
    bool TellLostLink(UINT textId, CString& text);
    CComPtr<IWorkingTableSet> GetWorkingTableSet() override;
    void Announce(Hint hint, CObject* object = nullptr, CView* sender = nullptr) override;
    void AddListener(IVARDODocumentListener* listener) override;
    void RemoveListener(IVARDODocumentListener* listener) override;
    // The connection's access right from firmware 2309 on, else 2; 1 means restricted.
    int GetRightOfAccess() override;
    CVARDOWorkSpace* GetWorkSpace() const override { return m_pWorkSpace; }
    CVARDONetworkCollection* GetNetworkCollection() const { return m_pNetworkCollection; }
    IVARDOMainFrame* GetMainFrame() const override { return m_pMainFrame; }
    BOOL ReadWorkingTableSet() override;
    // The device program that a caller built or read; the document keeps it until replaced.
    void SetWorkingTableSet(CComPtr<IWorkingTableSet> set) { m_pWorkingTableSet = set; }
    // The connected device's feature letters, cached until the next connect or disconnect.
    CString& GetConnectedDeviceFeatureText() override;
    // The address and port of the last direct TCP/IP connection; empty for the other links.
    const CString& GetLastIpAddress() const { return m_strLastIpAddress; }
    const CString& GetLastIpPort() const { return m_strLastIpPort; }
    // The first of the document's views that shows the sheets, looked up once and then kept;
    // null while there is none.
    IVARDOSheetView* GetView();
    // The same view as the program view, for the windows that call no more of it.
    IVARDOProgramView* GetProgramView() override;
    // The program view that goes is no longer kept.
    void ForgetView(const IVARDOSheetView* view) {
        if (m_pView == view)
            m_pView = nullptr;
    }
    BOOL InitViewOrientation();
    CSize GetSize();
    CSize GetDocSize() { return GetSize(); }
    // Closes the workspace in the document: title and workspace file name emptied, the
    // workspace deleted.
    BOOL RemoveWorkSpace();

    // ---- Workspace file ----

    // A failed save is told in a message that names the file and the cause; the workspace
    // stays marked as changed.
    BOOL SaveAll();
    // The whole file to `path`, created readable by its owner only; a failed write leaves the
    // file that was there.
    BOOL SaveAllInFile(CString path);
    // What SaveAllInFile writes, in `text`.
    BOOL SaveAllInString(std::string& text);
    // The application's workspace file into a new workspace; a file that does not read
    // completely leaves none.
    BOOL Open();
    // The workspace of the file at `path` into `read`, while the document keeps the one it has;
    // `read` stays null for a file without one. False for a missing file (logged) and for one
    // that does not read completely (the user told).
    bool ReadWorkSpaceFile(const CString& path, std::unique_ptr<CVARDOWorkSpace>& read);
    // `workSpace` (null for none) becomes the document's, which has none now, and shows in the
    // project tree.
    void AdoptWorkSpace(std::unique_ptr<CVARDOWorkSpace> workSpace);
    // Tells the user that the file at `path` gave no workspace.
    // `faultLine`: the line of the syntax fault that ended the read, 0 for none.
    void ShowUnreadableWorkSpace(const CString& path, int faultLine = 0);
    void ShowUnsavedWorkSpace(const CString& path, DWORD cause);
    void SetAppInfo(CVARDOAppInfo* appInfo) { m_pAppInfo = appInfo; }
    const CVARDOAppInfo* GetAppInfo() const { return m_pAppInfo; }
    zuk::CXmlHandler* startElement(const StartElementEvent& event) override;
    bool streamElement(std::ostream& stream, std::string tag, int depth) const override;

    // ---- Workspace elements ----

    void NewElementFromParent(CString parentId, CString parentType);
    void NewDeviceViaTcpIpFromParent(CString parentId, CString parentType);
    void NewDeviceViaRs485FromParent(CString parentId, CString parentType);
    BOOL AddTroviBoxToSelectedBuilding(CString buildingId, Device device) override;
    BOOL AddSubtroviBoxToSelectedRouter(CString routerId, Device device) override;
    void EditSelectedElementProperty(CString id, CString type);
    BOOL deleteWorkSpaceWithId(CString id);
    BOOL deleteProjectWithId(CString id);
    BOOL deleteBuildingWithId(CString id);
    BOOL deleteProjectFromWorkSpace(CString id);
    BOOL RemoveDeviceWithId(CString id);
    void RemoveFromDeviceWithIdAllPrograms(CString id);
    // A kind of device below a router, as the element operations create them.
    struct SubDeviceKind;

    // ---- OPC network collection ----

    BOOL CheckOpcInstalation();
    BOOL InitOpcNetworks();
    BOOL UpdateNetworkCollectionFromWorkSpace();
    // TRUE when the collection holds at least one channel.
    BOOL IsNetworkCollectionEmptyFromChannel();
    void EditSelectedNetworkProperty(CString id, CString type);
    BOOL deleteNetworkWithId(CString networkId);
    BOOL deleteSubNetworkWithId(CString subNetworkId);
    BOOL deleteAllChannelFromNetworkWithId(CString networkId);
    BOOL deleteAllChannelFromSubNetworkWithId(CString subNetworkId);
    BOOL deleteChannelFromNetworkWithId(CString networkId, CString channelId);
    BOOL deleteChannelFromSubNetworkWithId(CString subNetworkId, CString channelId);
    BOOL RemoveAllNetwork();
    BOOL UpdateOpcServerNetworkWithId(CString networkId, CMapStringToPtr& channels) override;
    BOOL UpdateOpcServerSubNetworkWithId(CString subNetworkId, CMapStringToPtr& channels) override;
    CVARDONetwork* getNetworkWithId(CString networkId);
    BOOL AddChannelInSubNetworkWithId(CString subNetworkId, CVARDOChannel* channel);
    BOOL AddChannelInNetworkWithId(CString networkId, CVARDOChannel* channel);
    CVARDOChannel* getChannelFromNetworkWithId(CString networkId, CString channelId);
    CVARDOChannel* getChannelFromSubNetworkWithId(CString subNetworkId, CString channelId);
    // Export and import of the OPC server configuration file; a failed import leaves the
    // collection and the tree as they were.
    BOOL SaveNetworkCollectionToFile(CString path);
    BOOL OpenNetworkCollectionFromFile(CString path);

    // ---- Drawn objects of the program view ----

    void Draw(CDC* pDC, IVARDOSheetView* view);
    void InvalidateAllObjects(IVARDOSheetView* view);
    CVARDODrawObject* ObjectAt(CPoint& point);
    CVARDODrawObject* GetObjectWithId(CString id);
    CVARDODrawObject* GetObjectWithTableId(CString tableId);
    CVARDODrawObject* GetObjectWithXYZPosition(int& x, int& y, int& z);
    // The entry boxes of the shown sheet; -1 when the list holds an empty entry.
    int GetCountInputsInSelectedTable(IVARDOSheetView* view);
    void Add(CVARDODrawObject* object);
    void Remove(CVARDODrawObject* object);
    void RemoveAll();
    // The list in drawing order, for the program view's walks over it.
    CTypedPtrList<CObList, CVARDODrawObject*>* GetObjects() { return &m_objects; }
    // An object changed its table ID, place or type; the list changed its order.
    void EntryBoxKeysChanged(CVARDODrawObject* object) { m_entryBoxes.Changed(object); }
    void ObjectsReordered() { m_entryBoxes.Invalidate(); }

    // ---- Unit tables ----

    // The device and M-Bus unit tables of the root object into the unit map.
    BOOL ReadAllVardoUnits();
    // The character '0' for a text that the map does not hold.
    char GetUnitCodeFromString(const CString& unit) override;
    // Through the device unit table alone: empty, or 0, when the code or name is not in it.
    CString GetVardoUnitText(char code);
    char GetVardoUnitCode(const CString& name);
    UnitMap* GetUnitMap() { return &m_mapUnits; }
    // Every unit text of both tables, sorted.
    std::vector<CString> GetAllUnits() const override;

    // The connection state that the element operations use; defined with the connection.
    BOOL DisconnectFromDevice() override;
    BOOL IsDeviceConnected() override;

protected:
    DECLARE_MESSAGE_MAP()
    DECLARE_DISPATCH_MAP()
    DECLARE_INTERFACE_MAP()

    // Counters of the default device names.
    int m_nDeviceCounter = 0;
    int m_nTcpIpDeviceCounter = 0;
    int m_nRs485DeviceCounter = 0;
    CSize m_sizeDoc;
    CString m_strLastIpAddress;
    CString m_strLastIpPort;
    CString m_strLastPassword;
    unsigned long m_changeCount = 0;
    CString m_strPathToOpen;
    // One code byte per device unit, and the names in the same order.
    zuk::DString m_strUnitCodes;
    CStringArray m_arrUnitNames;
    CVARDOVariant m_variant;
    CComPtr<IVardo> m_pVardo;
    // Not owned.
    CVARDOAppInfo* m_pAppInfo = nullptr;
    BOOL m_bInitialized = FALSE;
    IVARDOMainFrame* m_pMainFrame = nullptr;
    UnitMap m_mapUnits;
    CVARDOWorkSpace* m_pWorkSpace = nullptr;
    // Null while the OPC server program is not installed.
    CVARDONetworkCollection* m_pNetworkCollection = nullptr;
    CVARDOManagerAppCore* m_pApp = nullptr;
    CTypedPtrList<CObList, CVARDODrawObject*> m_objects{10};
    CVARDOEntryBoxIndex m_entryBoxes;
    IVARDOSheetView* m_pView = nullptr;
    // The frame's trees, in the view list while the document lives.
    CView* m_pProjectTreeView = nullptr;
    CView* m_pDataTreeView = nullptr;
    CView* m_pOpcServerTreeView = nullptr;
    // Not owned; each removes itself before it goes.
    std::vector<IVARDODocumentListener*> m_listeners;
    // Shared with the connection's proxy, which hands its last release to the session thread.
    std::shared_ptr<CVARDODeviceSession> m_pSession = std::make_shared<CVARDODeviceSession>();
    // The session's waiter: the progress, and the end of each operation heard by the document.
    std::unique_ptr<CVARDOSessionWaiterRelay> m_pSessionWaiter;
    // What a connection's link was last known to be while the program rests; asked again for
    // another connection, after a disconnect, after each of the session's operations and around
    // each keep-alive echo, so that the windows' update handlers ask nothing of the session
    // (none: to be asked).
    std::optional<std::pair<const IVardoConnection*, bool>> m_linkAlive;
    // The right of access a connection gave for the unit's firmware number; the connection sets
    // it when it reads the firmware of the unit it logged in to, so it is asked again after a
    // connect or a disconnect, for another connection and when the firmware number read changes.
    struct KnownRight {
        const IVardoConnection* connection;
        int firmware;
        int right;
    };
    std::optional<KnownRight> m_rightOfAccess;
    CVARDOConnectedUnit m_connectedUnit;
    CComPtr<IVardoConnection> m_pConnection;
    CString m_strConnectFailure;
    bool m_bConnectCancelled = false;
    // Where the current link over TCP/IP went to; empty for a link by phone.
    CString m_strLinkAddress;
    int m_nLinkPort = 0;
    CComPtr<IWorkingTableSet> m_pWorkingTableSet;
    CComPtr<INetworkVariables> m_pNetworkVariables;
    CString m_strFeatureText;
    bool m_bConnected = false;
    // What the program's instructions look up through the document.
    CVARDODocumentLookup m_lookup{*this};

private:
    // The kept program view, m_pView, through its interface: no look-up.
    IVARDOProgramView* KeptView() const;
    // The project tree through its narrow interface; null while there is none.
    // Who answers the questions to the user (the frame); without one nobody can, and the question
    // counts as cancelled.
    IVARDODocumentPrompts* Prompts() const;
    IVARDOProjectTree* ProjectTree() const;
    IVARDOOpcServerTree* OpcTree() const;
    // Steps of Initialize.
    BOOL FindFrameAndTrees();
    // The trees leave the view list without closing the document.
    void LeaveTreesOut();
    BOOL CreateRootObject();
    void ReadDeviceUnitNames();
    BOOL AskForUserName();

    // Steps of the element operations.
    void NewWorkSpaceFromChoice(const IVARDODocumentPrompts::NewElement& choice);
    void NewProjectFromChoice(const IVARDODocumentPrompts::NewElement& choice, const CString& parentId,
                              const CString& parentType);
    CVARDOProject* CreateProject(const IVARDODocumentPrompts::NewElement& choice, const CString& parentId,
                                 const CString& parentType);
    // A new building from the user's answer; null when it is cancelled.
    CVARDOBuilding* AskForBuilding();
    static void AddBuildingToProject(CVARDOProject& project, CVARDOBuilding* building);
    void NewBuildingInProject(const CString& projectId);
    void NewRouterInBuilding(const CString& parentId, const CString& parentType);
    void NewSubDevice(const SubDeviceKind& kind, int& counter, const CString& parentId, const CString& parentType);
    BOOL AskForDeviceName(int& counter, const char* format, CString& name);
    void EditSubDeviceProperty(const CString& id);
    void EditChannelProperty(const CString& id);
    // The workspace is modified; with `rebuildTree` the project tree shows it again.
    void WorkSpaceChanged(bool rebuildTree);
    static CString MacAddressOf(const Device& device);

    // Steps of the drawn-object operations: the first entry box that `match` takes, an empty
    // entry ending the walk with a log line under the operation's name; the duplicate checks.
    template <class Match> CVARDODrawObject* FirstEntryBox(const char* operation, Match&& match);
    bool CanAddEntryBox(CVARDODrawObject& object);

    // Steps of the OPC operations.
    BOOL MirrorRouter(const Device& router);
    // The collection's removal, under the operation's name; the workspace is modified after one.
    BOOL RemoveFromCollection(const char* operation, const std::function<bool()>& removal);
    template <class Element, class Find>
    Element* FindForChannel(const char* operation, const CString& id, const char* invalidIdText, bool channelGiven,
                            const char* invalidChannelText, Find&& find);

    // ---- Device connection and device operations ----
public:
    // What an operation checks before it calls the device library, in the order of its row.
    enum class DeviceCheck { None, Root, Connection, View, Record, Live, Workspace };
    // What an exception from the library does to the connection: nothing; always close it; close
    // it when the connection still answers; close it when IsDeviceConnected says it is connected.
    enum class AfterException { Keep, Drop, DropWhenAlive, DropWhenConnected };
    struct CheckRule {
        DeviceCheck check = DeviceCheck::None;
        const char* text = nullptr;
    };
    // One row of the device operations' table.
    struct DeviceOperation {
        const char* name;
        std::array<CheckRule, 4> checks;
        const char* failure; // logged when the device refuses; null: the call logs its own texts
        bool marksModified;  // a success marks the workspace modified
        AfterException afterException;
        const char* exceptionText = "unknown exception caught";
    };
    // The texts of the program's string table that the device operations show.
    static constexpr UINT kTextTcpIpChanged = 110;
    static constexpr UINT kTextConnectionEnded = 33066;
    static constexpr UINT kTextRestartQuestion = 33084;
    static constexpr UINT kTextPressF1Flash = 33121;
    static constexpr UINT kTextCounterFactorsRefused = 33200;
    static constexpr UINT kTextObisListRefused = 33206;
    static constexpr UINT kTextPressF1Ports = 33271;
    static constexpr UINT kTextOk = 33302;
    static constexpr UINT kTextQuit = 33561;
    static constexpr UINT kTextReduceTimerNames = 33901;
    static constexpr UINT kTextTransferGroupFailed = 34901;
    static constexpr UINT kTextTransferNothingSent = 34902;

    // How a connect kind logs: its name and refusal text; ISDN and modem check the view first.
    // A link over TCP/IP names its default port, so that a failure can be told by its cause.
    struct ConnectKind {
        const char* name;
        const char* refusal;
        bool viewFirst;
        int defaultPort;
    };
    // A connect that a window holds for itself (the setup assistant's), made as the document's
    // own: on the session thread, its step naming `target`, with a cancel; the connection comes
    // as the session's proxy, null after a failure or a cancel (`cancelled` tells which). A
    // failed link over TCP/IP (to `port`) is explained as GetLastConnectFailure.
    HRESULT SearchForWindow(const CString& caption, const CString& address, const CString& subnet,
                            CComPtr<IDeviceList>& list) override;
    CComPtr<IVardoConnection> ConnectForWindow(const CString& target, const CString& port, bool overTcpIp,
                                               ConnectCall call, bool& cancelled) override;

    // Connection.
    BOOL TcpIpConnectToVardo(CString& ipAddress, CString& port, CString& password) override;
    virtual BOOL ProxyConnectToVardo(CString& ipAddress, CString& port, CString& user, CString& password,
                                     int& deviceId);
    BOOL SerialConnectToVardo(CString& ipAddress, CString& port, CString& password, CString& phoneNumber) override;
    BOOL IsdnConnectToVardo(CString& phoneNumber, CString& password) override;
    // The port text is upper-cased in place.
    BOOL ModemConnectToVardo(CString& phoneNumber, CString& password, CString& comPort, CString& baud,
                             CString& modemInit) override;
    void ConnectionTimeOut() override;
    void EndConnection() override;

    // Communication settings.
    BOOL SetPasswordForConnectedDevice(CVARDOPassword* password);
    BOOL SetGuestPasswordForConnectedDevice(CVARDOGuestPassword* password);
    BOOL SetSelectedTroviBoxTCPIPSettings(NYXAutoRelease<CVARDOTcpIp> settings, BOOL askForRestart);
    BOOL SetForAllDevicesWithMacTCPIPSettings(CString mac, NYXAutoRelease<CVARDOTcpIp> settings) override;
    BOOL SetEmailTargetsForConnectedDevice(CVARDOEmailTargets* targets) override;
    BOOL SetForAllDevicesWithMacEmailTargets(CString mac, CVARDOEmailTargets* targets) override;
    BOOL SetTcpIpTargetsForConnectedDevice(CVARDOTcpIpTargets* targets) override;
    BOOL SetForAllDevicesWithMacTcpIpTargets(CString mac, CVARDOTcpIpTargets* targets) override;
    BOOL SetPhoneTargetsForConnectedDevice(CVARDOTelephoneTargets* targets) override;
    BOOL SetForAllDevicesWithMacPhoneTargets(CString mac, CVARDOTelephoneTargets* targets) override;
    BOOL SetForConnectedDeviceErrorState(CVARDOErrorState* state) override;
    // The same through a connection of the caller's own (the setup assistant's) to a device of
    // `firmware`.
    BOOL SetErrorStateThrough(IVardoConnection& connection, long firmware, CVARDOErrorState* state) override;
    BOOL SetForConnectedDeviceTimeServers(CVARDOTime* time) override;
    BOOL SetPCTimeForConnectedDevice(zuk::CDateTime& time) override;
    BOOL SetSelectedTroviBoxModemSettings(CVARDOModem* modem) override;
    BOOL SetSelectedTroviBoxGPRSSettings(CVARDOModem* modem) override;
    BOOL SetSelectedTroviBoxBlackAndWhiteList(CVARDOModem* modem) override;
    BOOL SetRouterSettingsForConnectedDevice(CVARDORouter* router) override;

    // The encodings of the settings: a relay's error mask (relay 0 or 1), the analog input's
    // settings code, and a number rounded to six decimal places.
    static std::uint16_t ErrorStateMask(const CVARDOErrorState& state, int relay);
    static int ADSettingsCode(const CString& type, const CString& range);
    static double RoundToSixPlaces(double value);
    // A SAFEARRAY held in a VARIANT of its element type, freed with it; empty for none.
    static CComVariant ArrayVariant(SAFEARRAY* array, VARTYPE element);

    // Units and values.
    BOOL GetSelectedTroviBoxTempSensorValue(int& channel, double& value) override;
    BOOL GetFromConnectedDeviceADConverterValue(int& channel, double& value) override;
    BOOL GetFromConnectedDeviceCounterValue(int& channel, double& value) override;
    BOOL GetFromConnectedDeviceCounterValueAndUnit(int& channel, double& value, CString& unit) override;
    BOOL GetStateValueForConnectedDevice(int& channel, int& state) override;
    BOOL SetSelectedTroviBoxCounterValue(int& channel, double& value) override;

    // Input and port settings.
    BOOL SetADConverterSettingsForConnectedDevice(CVARDOADConverter* converter) override;
    BOOL SetTempSensorSettingsForConnectedDevice(CVARDOTempSensor* sensor) override;
    BOOL SetCounterSettingsForConnectedDevice(CVARDOCounter* counter, BOOL sendReadings, BOOL askForRestart) override;
    BOOL SetCLBusObisKzSettingsForConnectedDevice(CVARDOCLBusObisKz* registers);
    BOOL TroviboxPortsDefinition();
    BOOL SetForConnectedDevicePortsInitialState(CVARDORelay* relay) override;

    // Whole transfer and device tables.
    BOOL SetAllSettingsForConnectedDevice(CString path, const TransferChoice& choice, BOOL askForRestart);
    BOOL SaveConfigurationFromConnectedDevice(CString path);
    BOOL SetConnectedDeviceConstantsSettings(NYXConstantsConfigCollection* constants, bool sending) override;
    BOOL SetConnectedDeviceGlobalTimerSettings(CVARDOGlobalTimer* timer) override;
    bool SetConnectedDeviceRssConifg(CRSSFeedConfigCollection* feeds);
    BOOL SetTimeDriftForConnectedDevice(CVARDOTime* time);
    BOOL InitializeConnectedTroviboxFlash();
    // Group 18 of the whole transfer: the loaded feeds go to the device first and replace the
    // connected device's feeds in the model only when the device took them.
    bool SendRssFeedsToConnectedDevice(CVARDOTroviBox& source);

    // VE24 module.
    CComPtr<IIO24CounterDataCollection> ReadAllVE24Counters() override;
    BOOL SetForConnectedDeviceVE24CounterSettings(CVARDOIO24CounterCollection* counters) override;
    BOOL SetVE24CounterValue(int& counter, double& reading) override;
    BOOL AllVE24CountersToZero() override;
    BOOL SetVE24VoltageOrCurrentForChannelWithId(int& kind, int channel, float value, int& uncalibrated) override;
    BOOL SetVE24RelayValueForChannelWithId(int channel, int value) override;

    // Current values.
    int GetFromConnectedDeviceCurrentValueForEntryWithId(int& id, double& value) override;
    CString GetValueFormatFromType(CString type, double& value) override;
    BOOL ReadRelayValueAt(int& index, int& state) override;
    BOOL ReadNetworkValueAt(int& position, double& value) override;
    CComPtr<INetworkVariables> ReadNetworkVariables() override;
    BOOL HasDevicesInWorkSpace();

private:
    BOOL Connect(const ConnectKind& kind, const CString& target, const CString& port, ConnectCall call);
    // The connection from the session thread, or null after a cancel.
    CComPtr<IVardoConnection> ConnectOnSession(const ConnectKind& kind, ConnectCall call);
    void ExplainConnectFailure(const ConnectKind& kind, const CString& target, const CString& port);
    // The place a connect went to, kept for the notice of a lost link.
    void NoteLinkPlace(const ConnectKind& kind, const CString& target, const CString& port);
    static int PortOf(const ConnectKind& kind, const CString& port);
    // What a look at address and port finds, on the session thread; none when the user gave up.
    std::optional<CVARDOLinkProbe::Outcome> LookAt(const CString& address, int port);
    // The device server's text for the last connect.
    CString ServerLastError();
    void StartConnectionTimers();
    void ForgetLastIpConnection();
    void ResetWindowsAfterDisconnect();
    // "The connection ended", with the lost link's place, cause and operation when `lost`.
    void TellConnectionEnded(bool lost);
    bool ConnectionAnswersAlive();
    // ConnectionAnswersAlive as last known at rest; asks it only when it is due again or while
    // the session is busy.
    bool LinkAnswersAlive();
    // The link's state is asked again at its next use.
    void LinkStateDue() { m_linkAlive.reset(); }

    static void LogDeviceFailure(const char* operation, const char* text);
    bool Passes(DeviceCheck check, const void* record);
    // The connection for a call; raises when there is none, as the library's wrapper does.
    IVardoConnection& LiveConnection();
    // The call's VARIANT answer as a boolean; a failure code raises.
    bool Answer(const std::function<HRESULT(VARIANT* result)>& call);
    long ViewFirmware() const;
    void AfterDeviceException(AfterException after);
    BOOL RunDeviceOperation(const DeviceOperation& operation, const void* record, const std::function<bool()>& call);
    // The restart question, its buttons captioned as given (empty: OK and Cancel); true when the
    // user chose the restart, which the frame then does.
    bool AskForRestart(const CString& okText, const CString& cancelText);

    bool WriteIpSettings(const char* operation, IDeviceInfo& info, const CVARDOTcpIp& settings, bool throughConnection);
    bool WriteIpSettingsToConnectedDevice(const char* operation, const CVARDOTcpIp& settings);
    BOOL SetErrorMessageBehaviour(IVardoConnection& connection, CVARDOErrorState* state);
    bool SendStatusOutputs(IVardoConnection& connection, const CVARDOErrorState& state);
    // The display time-zone byte of the connected device; false when it does not answer.
    bool ReadDisplayTimeZoneByte(std::uint8_t& byte);
    bool ReadCounter(int channel, double& value, CString* unit);
    void ReportTransferFailure(const char* failed, const std::vector<const char*>& sent);
    int ConstantsCapacity();
    bool SendConstants(const NYXConstantsConfigCollection& constants, int capacity);
    bool ReadConstants(NYXConstantsConfigCollection& constants, int capacity);
    CComPtr<IIO24Connection> VE24Connection(const char* operation);
};
