#include "app/model/instructions/CVARDOInstructionRegistry.h"

#include "app/core/Guard.h"
#include "app/model/instructions/CVARDOCLBusInstruction.h"
#include "app/model/instructions/CVARDOCalculatorInstruction.h"
#include "app/model/instructions/CVARDOFieldInstruction.h"
#include "app/model/instructions/CVARDOHCCounterInstruction.h"
#include "app/model/instructions/CVARDOHxCalcInstruction.h"
#include "app/model/instructions/CVARDOIO24AnalogInstruction.h"
#include "app/model/instructions/CVARDOIO24CounterInstruction.h"
#include "app/model/instructions/CVARDOIO24RelayInstruction.h"
#include "app/model/instructions/CVARDOIO24StateInstruction.h"
#include "app/model/instructions/CVARDOLONBusInstruction.h"
#include "app/model/instructions/CVARDOMbusInstruction.h"
#include "app/model/instructions/CVARDOMbusSyncInstruction.h"
#include "app/model/instructions/CVARDOMessageOnCondInstruction.h"
#include "app/model/instructions/CVARDOModBusInstruction.h"
#include "app/model/instructions/CVARDOModBusTCPInstruction.h"
#include "app/model/instructions/CVARDOMultiTimerInstruction.h"
#include "app/model/instructions/CVARDOPeakOptInstruction.h"
#include "app/model/instructions/CVARDOSBusInstructionConfig.h"
#include "app/model/instructions/CVARDOSendDataInstruction.h"
#include "app/model/instructions/CVARDOStateInstruction.h"
#include "app/model/instructions/CVARDOStateIntegrateInstruction.h"
#include "app/model/instructions/CVARDOSwitchInstruction.h"
#include "app/model/instructions/CVARDOSystemMonitoringInstruction.h"
#include "app/model/instructions/CVARDOTimerInstruction.h"
#include "app/model/instructions/CVARDOWriteFieldInstruction.h"
#include "app/model/instructions/NYXPIDInstruction.h"
#include "app/model/instructions/NYXVARDOCalcExInstruction.h"

namespace {

template <class Kind> CVARDOInstruction* New() {
    return new Kind;
}

// In the order the prototypes are built.
const CVARDOInstructionRegistry::Row kRows[] = {
    {4, New<CVARDOInstruction>},
    {1, nullptr},
    {2, nullptr},
    {3, New<CVARDOStateInstruction>},
    {10, New<CVARDOMbusInstruction>},
    {101, New<CVARDOMbusSyncInstruction>},
    {11, New<CVARDOModBusInstruction>},
    {12, New<CVARDOModBusTCPInstruction>},
    {20, New<CVARDOFieldInstruction>},
    {21, New<CVARDOWriteFieldInstruction>},
    {28, New<CVARDOLONBusInstruction>},
    {50, New<CVARDOCalculatorInstruction>},
    {51, New<CVARDOTimerInstruction>},
    {100, New<CVARDOSwitchInstruction>},
    {52, New<CVARDOHCCounterInstruction>},
    {56, New<CVARDOHCCounterInstruction>},
    {5, New<CVARDOStateIntegrateInstruction>},
    {53, New<CVARDOPeakOptInstruction>},
    {54, New<CVARDOMultiTimerInstruction>},
    {121, New<CVARDOSystemMonitoringInstruction>},
    {123, New<CVARDOSendDataInstruction>},
    {122, New<CVARDOMessageOnCondInstruction>},
    {198, New<CVARDOIO24AnalogInstruction>},
    {199, New<CVARDOIO24CounterInstruction>},
    {197, New<CVARDOIO24RelayInstruction>},
    {196, New<CVARDOIO24StateInstruction>},
    {13, New<CVARDOSBusInstructionConfig>},
    {59, New<NYXPIDInstruction>},
    {14, New<CVARDOCLBusInstruction>},
    {57, New<CVARDOHxCalcInstruction>},
    {58, New<NYXVARDOCalcExInstruction>},
};

} // namespace

CVARDOInstruction* CVARDOInstructionRegistry::Create(int code) {
    static CVARDOInstructionRegistry registry(kRows);
    return registry.CreateInstruction(code);
}

CVARDOInstruction* CVARDOInstructionRegistry::CreateInstruction(int code) {
    if (m_prototypes.empty() && !Fill())
        return nullptr;
    const auto found = m_prototypes.find(code);
    if (found == m_prototypes.end())
        return nullptr;
    CVARDOInstruction* instruction = found->second->Clone();
    if (instruction != nullptr)
        instruction->SetTypeCode(code);
    return instruction;
}

bool CVARDOInstructionRegistry::Fill() {
    return vardo::Guarded("CVARDOInstruction::CreateInstruction", false, [&] {
        std::map<int, NYXAutoRelease<CVARDOInstruction>> prototypes;
        NYXAutoRelease<CVARDOInstruction> previous;
        for (const Row& row : m_rows) {
            if (row.prototype != nullptr)
                previous = row.prototype();
            prototypes[row.code] = previous;
        }
        m_prototypes.swap(prototypes);
        return true;
    });
}
