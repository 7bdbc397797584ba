// A vocabulary as the two lists a choice control works with: the display texts it shows and,
// at the same positions, the keys stored for them.
#pragma once

#include "app/core/Vocabulary.h"

#include <span>

class CStringArray;

class CVARDOVocabularyLists {
public:
    // What the lists held goes; the rows follow in their order.
    static void Fill(std::span<const vardo::VocabularyRow> rows, CStringArray& texts, CStringArray& keys);
};
