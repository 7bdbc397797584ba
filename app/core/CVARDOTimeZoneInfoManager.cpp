#include "app/core/CVARDOTimeZoneInfoManager.h"

#include "app/core/CVARDOManagerAppCore.h"
#include "app/core/CVARDORegistryManager.h"
#include "app/core/Guard.h"
#include "win/TimeZones.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

constexpr DWORD kValueBufferSize = 512;
constexpr DWORD kTziSize = 44;

// Opens a key below HKEY_LOCAL_MACHINE for reading and closes it again.
class ReadKey {
public:
    ReadKey(CVARDORegistryManager& registry, const CString& path) {
        if (registry.RegOpenKeyEx(HKEY_LOCAL_MACHINE, path, 0, KEY_READ, &m_key) != ERROR_SUCCESS)
            m_key = nullptr;
    }
    ~ReadKey() {
        if (m_key != nullptr)
            RegCloseKey(m_key);
    }
    ReadKey(const ReadKey&) = delete;
    ReadKey& operator=(const ReadKey&) = delete;
    HKEY Get() const { return m_key; }

private:
    HKEY m_key = nullptr;
};

} // namespace

CVARDOTimeZoneInfoManager::CVARDOTimeZoneInfoManager() {
    EnumerateTimeZones();
}

CVARDOTimeZoneInfoManager::~CVARDOTimeZoneInfoManager() {
    RemoveAllRegistryTimeZoneInfo();
}

void CVARDOTimeZoneInfoManager::EnumerateTimeZones() {
    vardo::Guarded("CVARDOTimeZoneInfoManager::EnumerateTimeZones", false, [&] {
        // The application's registry manager, while the application constructs this list.
        CVARDORegistryManager own;
        CVARDOManagerAppCore* app = CVARDOManagerAppCore::GetApp();
        CVARDORegistryManager& registry = app != nullptr ? app->GetRegistryManager() : own;
        const ReadKey zones(registry, win::kTimeZonesKey);
        if (zones.Get() == nullptr)
            return false;
        registry.EnumerateSubKeys(zones.Get(), m_keyNames);
        GetFullTimeZoneInfoFromRegistry(registry);
        SortTimeZoneList();
        return true;
    });
}

void CVARDOTimeZoneInfoManager::GetFullTimeZoneInfoFromRegistry(CVARDORegistryManager& registry) {
    vardo::Guarded("CVARDOTimeZoneInfoManager::GetFullTimeZoneInfoFromRegistry", false, [&] {
        std::vector<BYTE> buffer(kValueBufferSize);
        for (INT_PTR i = 0; i < m_keyNames.GetSize(); ++i) {
            CString path;
            path.Format("%s\\%s", win::kTimeZonesKey, m_keyNames[i].GetString());
            const ReadKey zone(registry, path);
            CStringArray valueNames;
            if (zone.Get() != nullptr)
                registry.EnumerateKeyValueNames(zone.Get(), valueNames);
            auto* info = new (std::nothrow) CVARDORegistryTimeZoneInfo;
            if (info == nullptr) {
                vardo::LogFailure("CVARDOTimeZoneInfoManager::GetFullTimeZoneInfoFromRegistry - Failed to create from "
                                  "registry time zone info");
                return false;
            }
            for (INT_PTR v = 0; v < valueNames.GetSize(); ++v) {
                DWORD size = valueNames[v].CompareNoCase("TZI") == 0 ? kTziSize : kValueBufferSize;
                DWORD type = 0;
                std::fill(buffer.begin(), buffer.end(), BYTE{0});
                if (registry.RegQueryValueEx(zone.Get(), valueNames[v], nullptr, &type, buffer.data(), &size) ==
                    ERROR_SUCCESS)
                    info->FillFromRegistry(static_cast<int>(v), buffer.data(), valueNames[v], size);
            }
            m_zones.Add(info);
            m_byId.SetAt(info->m_id, info);
        }
        return true;
    });
}

void CVARDOTimeZoneInfoManager::SortTimeZoneList() {
    vardo::Guarded("CVARDOTimeZoneInfoManager::SortTimeZoneList", false, [&] {
        std::vector<CVARDORegistryTimeZoneInfo*> zones;
        for (INT_PTR i = 0; i < m_zones.GetSize(); ++i)
            zones.push_back(m_zones[i]);
        // From the west (the largest bias, UTC-12:00) to the east; equal biases by standard name.
        std::sort(zones.begin(), zones.end(), [](const auto* a, const auto* b) {
            if (a->m_tzi.Bias != b->m_tzi.Bias)
                return a->m_tzi.Bias > b->m_tzi.Bias;
            return std::strcmp(a->m_standardName, b->m_standardName) < 0;
        });
        for (std::size_t i = 0; i < zones.size(); ++i)
            m_zones[static_cast<INT_PTR>(i)] = zones[i];
        return true;
    });
}

CVARDORegistryTimeZoneInfo* CVARDOTimeZoneInfoManager::GetRegistryTimeZoneInfoFromIndex(const int& index) {
    if (index < 0 || index >= GetCount()) {
        vardo::LogFailure("CVARDOTimeZoneInfoManager::GetRegistryTimeZoneInfoFromIndex - Invalid Index");
        return nullptr;
    }
    return m_zones[index];
}

int CVARDOTimeZoneInfoManager::GetCurrentTimeZone() {
    return vardo::Guarded("CVARDOTimeZoneInfoManager::GetCurrentTimeZone", -1, [&] {
        TIME_ZONE_INFORMATION local{};
        GetTimeZoneInformation(&local);
        const CString standardName(local.StandardName);
        for (int i = 0; i < GetCount(); ++i) {
            const CVARDORegistryTimeZoneInfo* zone = m_zones[i];
            if (zone == nullptr) {
                vardo::LogFailure("CVARDOTimeZoneInfoManager::GetCurrentTimeZone - Failed to get time zone info");
                return -1;
            }
            if (zone->m_tzi.Bias == local.Bias && zone->m_tzi.StandardBias == local.StandardBias &&
                std::strcmp(zone->m_standardName, standardName) == 0)
                return i;
        }
        return -1;
    });
}

BOOL CVARDOTimeZoneInfoManager::RemoveAllRegistryTimeZoneInfo() {
    return vardo::Guarded("CVARDOTimeZoneInfoManager::RemoveAllRegistryTimeZoneInfo", FALSE, [&]() -> BOOL {
        POSITION position = m_byId.GetStartPosition();
        while (position != nullptr) {
            CString id;
            CVARDORegistryTimeZoneInfo* info = nullptr;
            m_byId.GetNextAssoc(position, id, info);
            delete info;
        }
        m_byId.RemoveAll();
        m_keyNames.RemoveAll();
        m_zones.RemoveAll();
        return TRUE;
    });
}
