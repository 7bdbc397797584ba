/*
 * Supplies the INVERT element to the base class's reading and writing hooks; every other tag is
 * swallowed, and subclasses copy through CopyInvert, which takes the base part along.
 */
#include "app/model/instructions/CVARDOInvertedInputInstruction.h"

zuk::CXmlHandler* CVARDOInvertedInputInstruction::startElementImpl(const StartElementEvent& event) {
    return getString(event) == "INVERT" ? &m_invert : zuk::gSwallowTagSet;
}

bool CVARDOInvertedInputInstruction::streamElementImpl(std::ostream& stream, std::string, int depth) const {
    return m_invert.streamElement(stream, "INVERT", depth + 1);
}

void CVARDOInvertedInputInstruction::CopyInvert(const CVARDOInvertedInputInstruction& other) {
    CopyBase(other);
    m_invert = other.m_invert;
}
