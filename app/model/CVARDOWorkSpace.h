// The root of the model: a named container of projects with a folder path, written as the
// WORKSPACE element of the workspace file. It answers the questions that cross the whole tree
// and copies one settings record into every device of the workspace with a given MAC address,
// so that a unit present in several places keeps the same settings everywhere.
#pragma once

#include "app/core/NYXAutoRelease.h"
#include "app/records/CVARDOOwnedMap.h"
#include "app/model/CVARDOProject.h"
#include "app/records/CVARDORoot.h"

#include "afx/CMapStringToPtr.h"
#include "win/WinTypes.h"

#include <vector>

class CVARDOEmailTargets;
class CVARDOTcpIp;
class CVARDOTcpIpTargets;
class CVARDOTelephoneTargets;

class CVARDOWorkSpace : public CVARDORoot {
public:
    using Device = NYXAutoRelease<CVARDOTroviBox>;

    CVARDOWorkSpace();
    ~CVARDOWorkSpace() override;

    bool Initialize();

    zuk::CXmlHandler* startElement(const StartElementEvent& event) override;
    bool streamElement(std::ostream& stream, std::string tag, int indent) const override;
    // streamElement in its three parts, for a writer that writes the projects a few at a time:
    // the start line with the workspace's own fields, each project as PROJECT one level in, and
    // the end line.
    bool streamHead(std::ostream& stream, const std::string& tag, int indent) const;
    static bool streamProject(std::ostream& stream, const CVARDOProject& project, int indent);
    static bool streamTail(std::ostream& stream, const std::string& tag, int indent);
    // In the order they were added (the file's order when read), which the map's walk does not
    // keep from one reading to the next.
    std::vector<CVARDOProject*> ProjectsInAddedOrder() const { return m_projects.InAddedOrder(); }

    CString GetPath() const { return CVARDOXml::Text(m_path); }
    void SetPath(CString path) { CVARDOXml::Store(m_path, path); }
    BOOL IsModified() const { return m_modified; }
    // Each change is counted, so that what copies the workspace (the backup) knows it changed since.
    void SetModified(BOOL modified) {
        m_modified = modified;
        if (modified)
            ++m_changeCount;
    }
    unsigned long GetChangeCount() const { return m_changeCount; }

    int GetCountProjects() const { return m_projects.GetCount(); }
    CVARDOProject* GetProjectWithPos(const int& pos) const;
    // Every project at its position (GetProjectWithPos), from one walk of the map: a walk for
    // each position costs the square of the projects.
    std::vector<CVARDOProject*> ProjectsInPositionOrder() const;
    // A project under an ID that is taken replaces and deletes the earlier one.
    bool AddProject(CVARDOProject* project);
    // Exact key.
    CVARDOProject* GetProjectWithId(const CString& id) const;
    bool RemoveProjectWithId(const CString& id);
    bool RemoveAllProjects();

    CVARDOBuilding* GetBuildingWithId(const CString& id) const;
    bool RemoveBuildingWithId(const CString& id);
    Device GetDeviceWithId(const CString& id) const;
    bool RemoveDeviceWithId(const CString& id);
    // A device of a building, else one directly below it.
    Device GetDeviceWithMac(const CString& mac) const;
    // Whether a device was removed.
    bool RemoveDeviceWithMac(const CString& mac);
    // The devices of buildings with that MAC address, by ID; the buildings keep owning them.
    bool GetAllDevicesWithMac(const CString& mac, CMapStringToPtr& devices) const;
    int GetCountDeviceRouter() const;
    // Whether any building holds a router: stops at the first, for the update handlers that ask
    // at every idle pass.
    bool HasDeviceRouter() const;
    zuk::CXmlHandler* GetChannelWithId(const CString& id) const;

    // Copy the record's fields into every device of the buildings with the MAC address
    // (compared without regard to case). An empty MAC address changes nothing.
    bool SetForAllDevicesWithMacTCPIPSettings(const CString& mac, NYXAutoRelease<CVARDOTcpIp> settings);
    bool SetForAllDevicesWithMacTcpIpTargets(const CString& mac, CVARDOTcpIpTargets* targets);
    bool SetForAllDevicesWithMacEmailTargets(const CString& mac, CVARDOEmailTargets* targets);
    bool SetForAllDevicesWithMacPhoneTargets(const CString& mac, CVARDOTelephoneTargets* targets);

private:
    static const CVARDOXmlField<CVARDOWorkSpace> kFields[1];

    // Visits the devices of every building (those the buildings count as routers) until
    // visit(device) returns false; false with the log line "<operation> - Failed to get ..."
    // when the tree has a gap.
    template <class Visit> bool WalkDevices(const char* operation, Visit&& visit) const;
    // Copies `source` into target(device) of each matching device with copy(source, target,
    // device); a device for which target gives null stops the walk with false.
    template <class Record, class Target, class Copy>
    bool Propagate(const char* operation, const char* invalid, const CString& mac, const Record* source,
                   Target&& target, Copy&& copy);

    zuk::CXmlString m_path;
    BOOL m_modified = FALSE;
    unsigned long m_changeCount = 0;
    CVARDOOwnedMap<CVARDOProject> m_projects;
};
