/*
 * Inserts the operator found in the lexer's table and returns the focus to the formula, even for
 * an unknown code.
 */
#include "app/ui/dialogs/instructions/NYXOperationSelected.h"

#include "app/model/instructions/CVARDOCalcExVocabulary.h"

void NYXOperationSelected::OnSelected(INT code) {
    const auto& operators = CVARDOCalcExVocabulary::GetCalcExLexerOperators();
    if (const auto found = operators.find(code); found != operators.end())
        m_formula.ReplaceSel(found->second + " ", TRUE);
    m_formula.SetFocus();
}
