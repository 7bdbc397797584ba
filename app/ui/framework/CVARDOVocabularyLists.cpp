/*
 * Fills two parallel lists in one pass, so that index i in both comes from row i.
 */
#include "app/ui/framework/CVARDOVocabularyLists.h"

#include "afx/CStringArray.h"

void CVARDOVocabularyLists::Fill(std::span<const vardo::VocabularyRow> rows, CStringArray& texts, CStringArray& keys) {
    texts.RemoveAll();
    keys.RemoveAll();
    for (const vardo::VocabularyRow& row : rows) {
        texts.Add(vardo::DisplayText(row));
        keys.Add(row.key);
    }
}
