// A project of the workspace: a group of buildings, owned and keyed by the ID each had when it
// was added, enumerated in the string map's order. ID lookups of buildings ignore case.
#pragma once

#include "app/core/NYXAutoRelease.h"
#include "app/model/CVARDOBuilding.h"
#include "app/model/CVARDOElement.h"
#include "app/records/CVARDOOwnedMap.h"

class CVARDOProject : public CVARDOElement {
public:
    using Device = NYXAutoRelease<CVARDOTroviBox>;

    CVARDOProject() = default;
    ~CVARDOProject() override;

    zuk::CXmlHandler* startElement(const StartElementEvent& event) override;
    bool streamElement(std::ostream& stream, std::string tag, int indent) const override;

    int GetCountBuildings() const { return m_buildings.GetCount(); }
    CVARDOBuilding* GetBuildingWithPos(const int& pos) const;
    // A building under an ID that is taken replaces and deletes the earlier one.
    bool AddBuilding(CVARDOBuilding* building);
    CVARDOBuilding* GetBuildingWithId(const CString& id) const;
    // Whether a building was removed.
    bool RemoveBuildingWithId(const CString& id);
    bool RemoveAllBuildings();
    Device GetTroviboxWithId(const CString& id) const;
    Device GetTroviboxWithMac(const CString& mac) const;
    bool RemoveDeviceWithId(const CString& id);
    bool RemoveDeviceWithMac(const CString& mac);
    zuk::CXmlHandler* GetChannelWithId(const CString& id) const;
    int GetCountDeviceRouter() const;
    bool HasDeviceRouter() const;

private:
    // The first non-empty answer of a building.
    template <class Ask> auto FirstAnswer(Ask&& ask) const -> decltype(ask(std::declval<CVARDOBuilding&>()));

    CVARDOOwnedMap<CVARDOBuilding> m_buildings;
};
