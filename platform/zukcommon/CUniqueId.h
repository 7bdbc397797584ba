// Generator of identifier texts that are never repeated: unique among all generators of the
// process and, by a random part drawn once per process, across processes and runs. The text is
// 41 characters of lower-case hexadecimal digits and one '-', so it never needs escaping.
#pragma once

#include <string>

namespace zuk {

class CUniqueId {
public:
    // The number is accepted as callers pass it (0.4, 1.0); it does not change the identifiers.
    explicit CUniqueId(double number);

    std::string CreateId();
};

} // namespace zuk
