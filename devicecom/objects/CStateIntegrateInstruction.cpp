#include "devicecom/objects/CStateIntegrateInstruction.h"

CStateIntegrateInstruction::CStateIntegrateInstruction()
    : CInvertFlagInstruction("CStateIntegrateInstruction::build - invalid instruction size") {}
