#include "devicecom/objects/CStateInstruction.h"

CStateInstruction::CStateInstruction()
    : CInvertFlagInstruction("CStateInstruction::build - invalid instruction size") {}
