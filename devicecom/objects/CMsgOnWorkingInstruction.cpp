#include "devicecom/objects/CMsgOnWorkingInstruction.h"

namespace {

// The working message marks its byte with 0x10.
const CMsgOnWorkingInstruction::Kind kWorkingMessage = {"CMsgOnWorkingInstruction::build - invalid instruction size",
                                                        0x10, true};

} // namespace

CMsgOnWorkingInstruction::CMsgOnWorkingInstruction() : CLineTypeInstruction(kWorkingMessage) {}
