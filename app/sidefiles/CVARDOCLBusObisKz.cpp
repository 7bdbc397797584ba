#include "app/sidefiles/CVARDOCLBusObisKz.h"

#include "app/core/Guard.h"
#include "app/records/CVARDOXml.h"

#include <string_view>
#include <utility>

namespace {

// "REG01" to "REG32".
constexpr std::array<std::array<char, 6>, CVARDOCLBusObisKz::kRegisterCount> kNames = [] {
    std::array<std::array<char, 6>, CVARDOCLBusObisKz::kRegisterCount> names{};
    for (int i = 0; i < CVARDOCLBusObisKz::kRegisterCount; ++i)
        names[i] = {'R', 'E', 'G', static_cast<char>('0' + (i + 1) / 10), static_cast<char>('0' + (i + 1) % 10), 0};
    return names;
}();

} // namespace

// In write order, REG01 first.
const std::array<CVARDOXmlField<CVARDOCLBusObisKz>, CVARDOCLBusObisKz::kRegisterCount> CVARDOCLBusObisKz::kFields =
    []<std::size_t... I>(std::index_sequence<I...>) {
    return std::array<CVARDOXmlField<CVARDOCLBusObisKz>, kRegisterCount>{
        {{kNames[I].data(), kXmlElement<&CVARDOCLBusObisKz::m_registers, I>}...}};
}
(std::make_index_sequence<kRegisterCount>());

CVARDOCLBusObisKz& CVARDOCLBusObisKz::operator=(const CVARDOCLBusObisKz& other) {
    // A failure leaves the registers not yet copied as they were.
    zuk::Guarded("CVARDOCLBusObisKz::operator= - unknown exception caught", [&] {
        for (int i = 0; i < kRegisterCount; ++i)
            m_registers[i] = other.m_registers[i];
    });
    return *this;
}

bool CVARDOCLBusObisKz::operator!=(const CVARDOCLBusObisKz& other) const {
    return vardo::Guarded("CVARDOCLBusObisKz::operator!=", true, [&] {
        for (int i = 0; i < kRegisterCount; ++i) {
            if (std::string_view(m_registers[i].string()) != other.m_registers[i].string())
                return true;
        }
        return false;
    });
}

void CVARDOCLBusObisKz::SetRegister(WORD index, CString text) {
    if (index < kRegisterCount)
        CVARDOXml::Store(m_registers[index], text);
}

CString CVARDOCLBusObisKz::GetRegister(WORD index) const {
    return index < kRegisterCount ? CVARDOXml::Text(m_registers[index]) : CString();
}
