/*
 * Turns a picked reference form into formula text: it checks the code, asks for a channel and puts
 * the result in place of the formula's selection.
 */
#include "app/ui/dialogs/instructions/NYXReferenceSelected.h"

#include "app/core/Guard.h"
#include "app/model/instructions/CVARDOCalcExVocabulary.h"
#include "app/ui/dialogs/buses/CVARDOChoiceChannelDlg.h"

#include <algorithm>
#include <iterator>

namespace {

// The written forms of the reference list's items "ref ..." (0) and "valid ..." (1).
constexpr const char* kReferenceForms[] = {"ref(%s)", "valid(%s)"};

} // namespace

void NYXReferenceSelected::OnSelected(INT code) {
    vardo::Guarded("NYXReferenceSelected::OnSelected", [&] {
        const auto& items = CVARDOCalcExVocabulary::GetCalcExReferenceMenu().ordered;
        const bool listed =
            std::any_of(items.begin(), items.end(), [&](const auto& item) { return item.code == code; });
        // The code must be in the menu and also index kReferenceForms, so a menu item without a
        // written form is ignored.
        if (!listed || code < 0 || code >= static_cast<INT>(std::size(kReferenceForms)))
            return;
        CVARDOChoiceChannelDlg chooser(m_formula.GetParent());
        chooser.m_strID = m_selectedReference;
        if (chooser.DoModal() != IDOK)
            return;
        CString text = chooser.m_strID;
        if (m_selectedReference.IsEmpty())
            text.Format(kReferenceForms[code], chooser.m_strID.GetString());
        m_formula.ReplaceSel(text, TRUE);
    });
    // Runs after a cancelled choice too, so typing can go on in the formula.
    m_formula.SetFocus();
}
