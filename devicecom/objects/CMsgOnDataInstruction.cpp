#include "devicecom/objects/CMsgOnDataInstruction.h"

namespace {

const CMsgOnDataInstruction::Kind kDataMessage = {"CMsgOnDataInstruction::build - invalid instruction size", 0x00,
                                                  false};

} // namespace

CMsgOnDataInstruction::CMsgOnDataInstruction() : CLineTypeInstruction(kDataMessage) {}
