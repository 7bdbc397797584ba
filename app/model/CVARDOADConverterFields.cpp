#include "app/model/CVARDOADConverterFields.h"

namespace {

// The voltage kinds first, then the current kinds.
constexpr CVARDOADConverterFields::Kind kADKinds[] = {{0, false, "0...10V", "0", "10"},
                                                      {1, false, "0...5V", "0", "5"},
                                                      {2, false, "0...1V", "0", "1"},
                                                      {8, true, "0...20mA", "0", "20"},
                                                      {16, true, "4...20mA", "4", "20"}};
constexpr std::size_t kADVoltageKinds = 3;

} // namespace

std::span<const CVARDOADConverterFields::Kind> CVARDOADConverterFields::Kinds() {
    return kADKinds;
}

std::span<const CVARDOADConverterFields::Kind> CVARDOADConverterFields::KindsOf(bool current) {
    return current ? Kinds().subspan(kADVoltageKinds) : Kinds().first(kADVoltageKinds);
}

const CVARDOADConverterFields::Kind* CVARDOADConverterFields::KindOfCode(int code) {
    for (const Kind& kind : kADKinds)
        if (kind.code == code)
            return &kind;
    return nullptr;
}

const CVARDOADConverterFields::Kind* CVARDOADConverterFields::KindOf(bool current, const CString& range) {
    for (const Kind& kind : KindsOf(current))
        if (range.CompareNoCase(kind.range) == 0)
            return &kind;
    return nullptr;
}

int CVARDOADConverterFields::SettingsCode(const CString& type, const CString& range) {
    for (const Kind& kind : kADKinds)
        if (type.CompareNoCase(TypeOf(kind)) == 0 && range.CompareNoCase(kind.range) == 0)
            return kind.code;
    return kDefaultCode;
}
