#include "app/programs/CVARDOProgram.h"

#include "app/core/CVARDOConversions.h"
#include "app/core/Guard.h"
#include "app/records/CVARDOOpcXml.h"

zuk::CXmlHandler* CVARDOProgram::startElement(const StartElementEvent&) {
    return zuk::gSwallowTagSet;
}

bool CVARDOProgram::streamElement(std::ostream& stream, std::string, int indent) const {
    return vardo::Guarded("CVARDOProgram::streamElement", false, [&] {
        const CString name = GetId() + "_" + CVARDOConversions().MakeOpcElementName(GetName());
        return CVARDOOpcXml::BrowseGroup(stream, indent, name, "Program", GetId(), [&](int depth) {
            const long z = GetProgramNumber();
            for (long y = 0; y < kRows; ++y) {
                for (long x = 0; x < kColumns; ++x) {
                    const CVARDOChannel* channel = GetChannelWithXYZPosition(x, y, z);
                    if (channel != nullptr && !channel->streamElement(stream, "", depth))
                        return false;
                }
            }
            return true;
        });
    });
}
