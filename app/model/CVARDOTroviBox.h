// One data-logging and control unit of the workspace. A router ("DEVICE_ROUTER") hangs in a
// building, has its own connection and may carry devices below it; a device below a router
// ("DEVICE_VIA_TCPIP", "DEVICE_VIA_RS485") is addressed by its network attribute instead. The
// device owns every settings and calibration record of the unit and writes itself as one element
// of the workspace file; the same element under the root tag "CONFIG" is the device's
// configuration and calibration file. Shared through NYXAutoRelease; the last Release deletes it.
#pragma once

#include "app/core/NYXAutoRelease.h"
#include "app/model/CVARDOCalibrationCollection.h"
#include "app/model/CVARDOConfigurationCollection.h"
#include "app/model/CVARDOConnection.h"
#include "app/model/CVARDOElement.h"
#include "app/records/CVARDOOwnedMap.h"
#include "app/model/CVARDOProgramming.h"
#include "app/model/CVARDOSubTroviboxCollection.h"
#include "app/programs/CVARDOGlobalVariableCollection.h"
#include "app/programs/CVARDONetworkAttribute.h"
#include "app/programs/CVARDONetworkVariableCollection.h"
#include "app/programs/CVARDOProgram.h"
#include "app/programs/CVARDOWorkTableCollection.h"
#include "app/sidefiles/CRSSFeedConfigCollection.h"

#include "win/WinTypes.h"
#include "zukcommon/CXmlDateTime.h"

#include <map>
#include <memory>
#include <utility>

class CVARDOManagerAppCore;

class CVARDOTroviBox : public CVARDOElement {
public:
    // Variable number -> name and value of the device's constants.
    using ConstantsCache = std::map<WORD, std::pair<CString, double>>;

    CVARDOTroviBox();
    CVARDOTroviBox(const CVARDOTroviBox&) = delete;
    CVARDOTroviBox& operator=(const CVARDOTroviBox&) = delete;

    LONG AddRef();
    // Deletes the device when the count reaches 0.
    LONG Release();

    // Creates the owned members; false without an application object, every member then null.
    bool Initialize();
    bool RemoveAll();

    zuk::CXmlHandler* startElement(const StartElementEvent& event) override;
    bool streamElement(std::ostream& stream, std::string tag, int indent) const override;
    // "TROVIBOX" (any case) is stored as "DEVICE_ROUTER".
    void SetElementName(CString type);
    CString GetType() const { return m_type; }

    bool SaveConfigurationAndCalibrationToFile(CString path) const;
    // False when the file is missing or the reader fails; the device is then unchanged.
    bool OpenConfigurationAndCalibrationFromFile(CString path);

    CVARDOConnection* GetConnection() const { return m_connection.get(); }
    // The device takes `connection` as its record; the one it held is deleted.
    void SetConnection(std::unique_ptr<CVARDOConnection> connection) { m_connection = std::move(connection); }
    CVARDONetworkAttribute* GetNetworkAttribute() const { return m_networkAttribute.get(); }
    CVARDOSubTroviboxCollection* GetSubTroviboxCollection() const { return m_subDevices.get(); }
    CVARDOConfigurationCollection* GetConfigurationCollection() const { return m_configuration.get(); }
    CVARDOCalibrationCollection* GetCalibrationCollection() const { return m_calibration.get(); }
    CVARDONetworkVariableCollection* GetNetworkVariableCollection() const { return m_networkVariables.get(); }
    CVARDOGlobalVariableCollection* GetGlobalVariableCollection() const { return m_globalVariables.get(); }
    CVARDOWorkTableCollection* GetWorkTableCollection() const { return m_workTables.get(); }
    CVARDOProgramming* GetProgramming() const { return m_programming.get(); }
    CRSSFeedConfigCollection* GetRssFeedConfigCollection();
    CRSSFeedConfigCollection* GetRssFeedCollection() { return GetRssFeedConfigCollection(); }
    CRSSFeedConfigCollection* GetExistingRssFeedConfigCollection() const { return m_rssFeeds.get(); }
    void RemoveRssFeedConfigCollection() { m_rssFeeds.reset(); }
    // The MAC address of the TCP/IP settings; empty without them.
    CString GetMacAddress() const;

    zuk::CDateTime GetStartReadFlash() const { return m_startReadFlash; }
    void SetStartReadFlash(const zuk::CDateTime& start) { m_startReadFlash = start; }
    zuk::CDateTime GetFlashReadStartTime() const { return GetStartReadFlash(); }
    void SetFlashReadStartTime(const zuk::CDateTime& start) { SetStartReadFlash(start); }
    bool IsSettingsRead() const { return m_settingsRead; }
    void SetSettingsRead(bool read) { m_settingsRead = read; }
    bool IsReadComplete() const { return IsSettingsRead(); }
    void SetReadFromDevice(bool read) { SetSettingsRead(read); }

    const ConstantsCache& GetConstantsCache() const { return m_constantsCache; }
    bool IsConstantsCacheValid() const { return m_constantsCacheValid; }
    void SetConstantsCache(const ConstantsCache& cache);
    void ClearConstantsCache();
    void ResetConstantsCache() { ClearConstantsCache(); }

    // The device takes ownership on success.
    bool AddChannelsProgram(CVARDOProgram* program);
    CVARDOProgram* getProgramWithId(CString id) const;
    CVARDOProgram* getProgramWithPosition(CString position) const;
    int GetCountPrograms() const { return m_programs.GetCount(); }
    zuk::CXmlHandler* getChannelWithId(CString id) const;
    bool removeChannelWithId(CString id);
    void RemoveAllPrograms();
    bool UpdateAllPrograms();

    // Numbers the device with the lowest free network ID from "1" to "255" and stores it.
    void AddSubTrovibox(NYXAutoRelease<CVARDOTroviBox> device);
    void RemoveAllSubTrovibox();

    void RemoveAllGlobalVariables();
    void RemoveAllNetworkVariables();
    void setWorkTableCollection(CVARDOWorkTableCollection* workTables);

protected:
    ~CVARDOTroviBox() override;

private:
    struct Record;
    static const Record kRecords[16];

    bool IsRouter() const;
    bool IsTBQ() const;
    zuk::CXmlHandler* Child(const StartElementEvent& event);
    bool WriteChildren(std::ostream& stream, int depth) const;
    CRSSFeedConfigCollection& Feeds();

    CVARDOOwnedMap<CVARDOProgram> m_programs;
    bool m_settingsRead = false;
    CString m_type;
    zuk::CXmlDateTime m_startReadFlash;
    CVARDOManagerAppCore* m_app = nullptr;
    std::unique_ptr<CVARDOProgramming> m_programming;
    std::unique_ptr<CVARDOSubTroviboxCollection> m_subDevices;
    std::unique_ptr<CVARDONetworkAttribute> m_networkAttribute;
    std::unique_ptr<CVARDOConnection> m_connection;
    std::unique_ptr<CVARDOWorkTableCollection> m_workTables;
    std::unique_ptr<CVARDOConfigurationCollection> m_configuration;
    std::unique_ptr<CVARDOCalibrationCollection> m_calibration;
    std::unique_ptr<CVARDONetworkVariableCollection> m_networkVariables;
    std::unique_ptr<CVARDOGlobalVariableCollection> m_globalVariables;
    std::unique_ptr<CRSSFeedConfigCollection> m_rssFeeds;
    volatile LONG m_references = 0;
    ConstantsCache m_constantsCache;
    bool m_constantsCacheValid = false;
};
