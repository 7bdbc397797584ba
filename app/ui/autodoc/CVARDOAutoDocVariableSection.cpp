/*
 * Turns a device's network or global variables into documentation records. Both public methods
 * hand their collection and their set of texts to one template, WriteVariables, which logs the
 * count and writes a record for each variable it gets. The value text is picked by overload:
 * AddVariableFields for a network variable adds a unit, which the one for a global variable leaves
 * out. Nothing is kept between calls.
 */
#include "app/ui/autodoc/CVARDOAutoDocVariableSection.h"

#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/model/CVARDOTroviBox.h"
#include "app/programs/CVARDOGlobalVariableCollection.h"
#include "app/programs/CVARDONetworkVariableCollection.h"
#include "app/ui/Resource.h"
#include "app/ui/autodoc/CVARDOAutoDocFields.h"
#include "app/ui/autodoc/CVARDOAutoDocOutput.h"

namespace {

using VariableFields = CVARDOAutoDocFields;

// What a section says of itself and where its tab name comes from.
struct VariableSectionTexts {
    UINT area;
    UINT tab;
    const char* missing;
    const char* counted;
};

CVARDOAutoDocFields& AddVariableFields(CVARDOAutoDocFields& fields, const CVARDONetworkVariable& variable) {
    return fields.Add(IDS_VARDO_COLUMN_ID, variable.GetId())
        .Add(IDS_VARDO_STATUS, VariableFields::YesNo(variable.GetState()))
        .Add(IDS_VARDO_COLUMN_UNIT, variable.GetUnit());
}

CVARDOAutoDocFields& AddVariableFields(CVARDOAutoDocFields& fields, const CVARDOGlobalVariable& variable) {
    return fields.Add(IDS_VARDO_COLUMN_ID, variable.GetId())
        .Add(IDS_VARDO_STATUS, VariableFields::YesNo(variable.GetState()));
}

// Collection needs GetCount and GetVariableWitIndex, and its variable type needs an
// AddVariableFields overload. An empty collection logs a count of 0, writes no record and still
// returns true.
template <class Collection>
bool WriteVariables(CVARDOAutoDocOutput& output, const Collection* variables, const VariableSectionTexts& texts) {
    if (variables == nullptr) {
        vardo::LogFailure(texts.missing);
        return false;
    }
    const int count = variables->GetCount();
    vardo::LogLine(zuk::CMonitor::Info, texts.counted + VariableFields::Number(count));
    const CString area = vardo::LoadText(texts.area);
    const CString tab = vardo::LoadText(texts.tab);
    for (int v = 0; v < count; ++v) {
        // Indexes are texts that start at 1: with a count of 3 the loop asks for "1", "2" and "3".
        // An index without a variable is skipped, so the logged count can exceed the records
        // written.
        const auto* variable = variables->GetVariableWitIndex(VariableFields::Number(v + 1));
        if (variable == nullptr)
            continue;
        // Made anew in each round, so one variable's fields do not run into the next record.
        VariableFields fields;
        output.WriteRecord({area, tab, variable->GetName(), AddVariableFields(fields, *variable).Text()});
    }
    return true;
}

// Filled by position, so the order must follow VariableSectionTexts. The last text ends in a colon
// and a space because the count is appended to it.
const VariableSectionTexts kNetworkVariableTexts = {
    IDS_VARDO_NETWORK_VARIABLE_TAB, IDS_VARDO_NETWORK_VARIABLE,
    "CMainFrame::OnDeviceAutoDocumentation - Failed to get network variable collection from connected device",
    "CMainFrame::OnDeviceAutoDocumentation - Count read network variables from connected device for documentation: "};

const VariableSectionTexts kGlobalVariableTexts = {
    IDS_VARDO_GLOBAL_VARIABLE_TAB, IDS_VARDO_GLOBAL_VARIABLE,
    "CMainFrame::OnDeviceAutoDocumentation - Failed to get global variable collection from connected device",
    "CMainFrame::OnDeviceAutoDocumentation - Count read global variables from connected device for documentation: "};

} // namespace

bool CVARDOAutoDocVariableSection::WriteNetworkVariables(CVARDOAutoDocOutput& output, const CVARDOTroviBox& device) {
    return WriteVariables(output, device.GetNetworkVariableCollection(), kNetworkVariableTexts);
}

bool CVARDOAutoDocVariableSection::WriteGlobalVariables(CVARDOAutoDocOutput& output, const CVARDOTroviBox& device) {
    return WriteVariables(output, device.GetGlobalVariableCollection(), kGlobalVariableTexts);
}
