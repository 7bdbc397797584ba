// Base of the records whose content the program does not model yet: the element is written as
// its start and end line, and every child read is skipped with its subtree, so that a file
// holding more than the record knows still reads.
#pragma once

#include "app/records/CVARDOXmlRecord.h"

#include <array>

template <class Record> class CVARDOOpaqueRecord : public CVARDOXmlRecord<Record> {
protected:
    static constexpr std::array<CVARDOXmlField<Record>, 0> kFields{};
};
