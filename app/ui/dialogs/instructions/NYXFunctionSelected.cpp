#include "app/ui/dialogs/instructions/NYXFunctionSelected.h"

#include "app/model/instructions/CVARDOCalcExVocabulary.h"

void NYXFunctionSelected::OnSelected(INT code) {
    const auto& functions = CVARDOCalcExVocabulary::GetCalcExParserFunctions();
    if (const auto found = functions.find(code); found != functions.end()) {
        const CString& name = found->second;
        // The caret goes back into the brackets: before ")", or after "( " in front of the
        // first ';' of an "if".
        const bool isIf = code == CVARDOCalcExVocabulary::kIfCode;
        m_formula.ReplaceSel(name + (isIf ? "( ; ; )" : "()"), TRUE);
        long start = 0;
        long end = 0;
        m_formula.GetSel(start, end);
        const long caret = end - (isIf ? 5 : 1);
        m_formula.SetSel(caret, caret);
    }
    m_formula.SetFocus();
}
