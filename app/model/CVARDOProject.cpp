#include "app/model/CVARDOProject.h"

#include "app/core/Guard.h"
#include "app/records/CVARDOIdCheck.h"
#include "app/model/CVARDOTroviBox.h"

#include <memory>

namespace {

bool SameId(const CString& key, const CString& id) {
    return key.CompareNoCase(id) == 0;
}

} // namespace

CVARDOProject::~CVARDOProject() {
    RemoveAllBuildings();
}

zuk::CXmlHandler* CVARDOProject::startElement(const StartElementEvent& event) {
    return vardo::Guarded("CVARDOProject::startElement", zuk::gSwallowTagSet, [&]() -> zuk::CXmlHandler* {
        if (getString(event) != "BUILDING")
            return CVARDOElement::startElement(event);
        auto building = std::make_unique<CVARDOBuilding>();
        building->SetParentId(GetId());
        building->SetParentType("PROJECT");
        building->SetId(getAttribute("ID", event).c_str());
        if (!AddBuilding(building.get()))
            return zuk::gSwallowTagSet;
        return building.release();
    });
}

bool CVARDOProject::streamElement(std::ostream& stream, std::string tag, int indent) const {
    return vardo::Guarded("CVARDOProject::streamElement", false, [&] {
        CVARDOXml::StartLine(stream, tag, indent, {{"ID", GetId().GetString()}});
        if (!CVARDOElement::streamElement(stream, tag, indent))
            return false;
        // In the order they were added (the file's order when read), which the map's walk
        // does not keep from one reading to the next.
        for (const CVARDOBuilding* building : m_buildings.InAddedOrder())
            if (!building->streamElement(stream, "BUILDING", indent + 1))
                return false;
        return CVARDOXml::EndLine(stream, tag, indent);
    });
}

CVARDOBuilding* CVARDOProject::GetBuildingWithPos(const int& pos) const {
    return vardo::Guarded("CVARDOProject::GetBuildingWithPos", static_cast<CVARDOBuilding*>(nullptr),
                          [&] { return m_buildings.At(pos); });
}

bool CVARDOProject::AddBuilding(CVARDOBuilding* building) {
    return vardo::Guarded("CVARDOProject::AddBuilding", false, [&] {
        if (!vardo::CanAddWithId("CVARDOProject::AddBuilding", "building", building))
            return false;
        m_buildings.Put(building->GetId(), building);
        return true;
    });
}

CVARDOBuilding* CVARDOProject::GetBuildingWithId(const CString& id) const {
    return vardo::Guarded("CVARDOProject::GetBuildingWithId", static_cast<CVARDOBuilding*>(nullptr), [&] {
        return m_buildings.FindIf([&](const CString& key, CVARDOBuilding*) { return SameId(key, id); });
    });
}

bool CVARDOProject::RemoveBuildingWithId(const CString& id) {
    // The building is gone afterwards whether or not the project held it.
    return vardo::Guarded("CVARDOProject::RemoveBuildingWithId", false, [&] {
        m_buildings.RemoveIf([&](const CString& key, CVARDOBuilding*) { return SameId(key, id); });
        return true;
    });
}

bool CVARDOProject::RemoveAllBuildings() {
    return vardo::Guarded("CVARDOProject::RemoveAllBuildings", false, [&] {
        m_buildings.RemoveAll();
        return true;
    });
}

template <class Ask>
auto CVARDOProject::FirstAnswer(Ask&& ask) const -> decltype(ask(std::declval<CVARDOBuilding&>())) {
    decltype(ask(std::declval<CVARDOBuilding&>())) answer{};
    m_buildings.FindIf([&](const CString&, CVARDOBuilding* building) {
        answer = ask(*building);
        return !!answer;
    });
    return answer;
}

CVARDOProject::Device CVARDOProject::GetTroviboxWithId(const CString& id) const {
    return vardo::Guarded("CVARDOProject::GetTroviboxWithId", Device(),
                          [&] { return FirstAnswer([&](CVARDOBuilding& b) { return b.GetDeviceWithId(id); }); });
}

CVARDOProject::Device CVARDOProject::GetTroviboxWithMac(const CString& mac) const {
    return vardo::Guarded("CVARDOProject::GetTroviboxWithMac", Device(),
                          [&] { return FirstAnswer([&](CVARDOBuilding& b) { return b.GetDeviceWithMac(mac); }); });
}

bool CVARDOProject::RemoveDeviceWithId(const CString& id) {
    return vardo::Guarded("CVARDOProject::RemoveDeviceWithId", false, [&] {
        CVARDOBuilding* building =
            m_buildings.FindIf([&](const CString&, CVARDOBuilding* each) { return !!each->GetDeviceWithId(id); });
        return building != nullptr && building->RemoveDeviceWithId(id);
    });
}

bool CVARDOProject::RemoveDeviceWithMac(const CString& mac) {
    return vardo::Guarded("CVARDOProject::RemoveDeviceWithMac", false, [&] {
        CVARDOBuilding* building =
            m_buildings.FindIf([&](const CString&, CVARDOBuilding* each) { return !!each->GetDeviceWithMac(mac); });
        return building != nullptr && building->RemoveTroviboxWithMac(mac);
    });
}

zuk::CXmlHandler* CVARDOProject::GetChannelWithId(const CString& id) const {
    return vardo::Guarded("CVARDOProject::GetChannelWithId", static_cast<zuk::CXmlHandler*>(nullptr),
                          [&] { return FirstAnswer([&](CVARDOBuilding& b) { return b.GetChannelWithId(id); }); });
}

bool CVARDOProject::HasDeviceRouter() const {
    return vardo::Guarded("CVARDOProject::HasDeviceRouter", false, [&] {
        return m_buildings.FindIf(
                   [](const CString&, CVARDOBuilding* building) { return building->HasDeviceRouter(); }) != nullptr;
    });
}

int CVARDOProject::GetCountDeviceRouter() const {
    return vardo::Guarded("CVARDOProject::GetCountDeviceRouter", 0, [&] {
        int count = 0;
        m_buildings.FindIf([&](const CString&, CVARDOBuilding* building) {
            count += building->GetCountDeviceRouter();
            return false;
        });
        return count;
    });
}
