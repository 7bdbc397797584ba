#include "app/core/CVARDORegistryTimeZoneInfo.h"

#include "app/core/Guard.h"
#include "zukcommon/CUniqueId.h"

#include <algorithm>
#include <cstring>

namespace {

using Info = CVARDORegistryTimeZoneInfo;

struct Field {
    const char* valueName;
    void* (*target)(Info&);
    std::size_t width;
    bool text;
};

constexpr Field kFields[] = {
    {"Display", [](Info& i) -> void* { return i.m_display; }, Info::kTextWidth, true},
    {"Dlt", [](Info& i) -> void* { return i.m_daylightName; }, Info::kTextWidth, true},
    {"Std", [](Info& i) -> void* { return i.m_standardName; }, Info::kTextWidth, true},
    {"MapID", [](Info& i) -> void* { return i.m_mapId; }, Info::kTextWidth, true},
    {"Index", [](Info& i) -> void* { return &i.m_index; }, sizeof(int), false},
    {"TZI", [](Info& i) -> void* { return &i.m_tzi; }, sizeof(REG_TZI_FORMAT), false},
};

} // namespace

CVARDORegistryTimeZoneInfo::CVARDORegistryTimeZoneInfo() : m_id(zuk::CUniqueId(1.0).CreateId()) {}

void CVARDORegistryTimeZoneInfo::FillFromRegistry(int, const BYTE* data, const char* name, DWORD size) {
    vardo::Guarded("CVARDORegistryTimeZoneInfo::FillFromRegistry", false, [&] {
        if (data == nullptr || name == nullptr)
            return false;
        for (const Field& field : kFields) {
            if (CString(name).CompareNoCase(field.valueName) != 0)
                continue;
            void* target = field.target(*this);
            const std::size_t count = std::min<std::size_t>(size, field.text ? field.width - 1 : field.width);
            std::memset(target, 0, field.width);
            std::memcpy(target, data, count);
            return true;
        }
        return false;
    });
}
