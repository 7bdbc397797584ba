/*
 * Writes the programs of a device into the documentation, each program followed by the entries on
 * its grid. Write walks the programs by position and, for each, all cells of the grid; WriteEntry
 * adds one record for an entry and a second one if its instruction kind has details. Both append
 * to the output passed in, so the order of the calls is the order in the document. The application
 * core supplies the type texts and is handed on to the detail writer.
 */
#include "app/ui/autodoc/CVARDOAutoDocProgramSection.h"

#include "app/core/CVARDOManagerAppCore.h"
#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/model/CVARDOTroviBox.h"
#include "app/programs/CVARDOWorkTable.h"
#include "app/programs/CVARDOWorkTableCollection.h"
#include "app/programs/CVARDOWorkTableEntry.h"
#include "app/ui/Resource.h"
#include "app/ui/autodoc/CVARDOAutoDocEntryDetails.h"
#include "app/ui/autodoc/CVARDOAutoDocFields.h"
#include "app/ui/autodoc/CVARDOAutoDocOutput.h"

namespace {

using ProgramFields = CVARDOAutoDocFields;

// The letters of the grid's rows, from the top.
const char* const kRowLetters[CVARDOWorkTable::kRows] = {"A", "B", "C", "D", "E", "F", "G",
                                                         "H", "I", "J", "K", "L", "M"};

// German dates and times, as the common library writes them for locale 1031.
constexpr LCID kGermanLocale = 1031;

// Rows count from 0, so row 2 is "C"; a row outside the grid gives an empty text instead of
// reading past the table.
CString RowLetter(long row) {
    return row >= 0 && row < CVARDOWorkTable::kRows ? CString(kRowLetters[row]) : CString();
}

// "(x, row letter, z)"
CString GridPosition(const CVARDOWorkTableEntry& entry) {
    // Only the row becomes a letter; x and z stay numbers counting from 0. An entry at x = 4, y =
    // 2, z = 0 reads "(4, C, 0)".
    return "(" + ProgramFields::Number(entry.GetXPosition()) + ", " + RowLetter(entry.GetYPosition()) + ", " +
           ProgramFields::Number(entry.GetZPosition()) + ")";
}

// "value [unit]"
CString CycleText(const CString& value, const char* unit) {
    return value + " [" + unit + "]";
}

CString StorageCycleText(const CVARDOWorkTableEntry& entry) {
    // Minutes and seconds get their unit, so a cycle of 5 in DEF_MINUTES reads "5 [min]". Storage
    // on change shows the bare value, and an unknown type leaves the field empty.
    const CString type = entry.GetTypeCycle();
    if (type.CompareNoCase("DEF_MINUTES") == 0)
        return CycleText(entry.GetCycle(), "min");
    if (type.CompareNoCase("DEF_SECONDS") == 0)
        return CycleText(entry.GetCycle(), "s");
    if (type.CompareNoCase("DEF_CHANGE_VALUE") == 0)
        return entry.GetCycle();
    return CString();
}

// Any other unit shows as its own name.
CString MeasuringCycleText(const CVARDOWorkTableEntry& entry) {
    // Differs from the storage cycle for an unknown type: the type's name is shown in place of the
    // number, not an empty text.
    const CString type = entry.GetTypeMicroCycle();
    if (type.CompareNoCase("DEF_SECONDS") == 0)
        return CycleText(entry.GetMicroCycle(), "s");
    if (type.CompareNoCase("DEF_MILLISECONDS") == 0)
        return CycleText(entry.GetMicroCycle(), "ms");
    return type;
}

} // namespace

bool CVARDOAutoDocProgramSection::Write(CVARDOAutoDocOutput& output, const CVARDOTroviBox& device) {
    const CVARDOWorkTableCollection* programs = device.GetWorkTableCollection();
    if (programs == nullptr) {
        vardo::LogFailure("CMainFrame::OnDeviceAutoDocumentation - Failed to get program collection from connected "
                          "device");
        // Nothing has been written to the output at this point. A device with a collection but no
        // programs is no failure and returns true.
        return false;
    }
    const int count = programs->GetProgramCount();
    vardo::LogLine(zuk::CMonitor::Info,
                   "CMainFrame::OnDeviceAutoDocumentation - Count read programs from connected device for "
                   "documentation: " +
                       ProgramFields::Number(count));
    const CString area = vardo::LoadText(IDS_VARDO_PROGRAMS_TAB);
    for (int i = 0; i < count; ++i) {
        // Programs are looked up by a text counting from 1, while i counts from 0.
        const CVARDOWorkTable* program = programs->GetProgramWithPosition(ProgramFields::Number(i + 1));
        // A missing position is skipped together with its grid cells.
        if (program == nullptr)
            continue;
        output.WriteRecord({area, vardo::LoadText(IDS_VARDO_PROGRAM_TITLE), ProgramFields::Quoted(program->GetName()),
                            ProgramFields()
                                .Add(IDS_VARDO_PRIORITY, program->GetPriority())
                                .Add(IDS_VARDO_POSITION, program->GetId())
                                .Add(IDS_VARDO_INSTRUCTIONS, ProgramFields::Number(program->GetEntryCount()))
                                .Text()});
        // Rows are the outer loop, so entries come out row by row from A, and within a row by
        // rising x.
        for (int y = 0; y < CVARDOWorkTable::kRows; ++y) {
            for (int x = 0; x < CVARDOWorkTable::kColumns; ++x) {
                // The z position of an entry is the program's index from 0: the program looked up
                // as "1" has its entries at z = 0. Using i + 1 here too would list the entries of
                // the next program.
                if (const CVARDOWorkTableEntry* entry = program->getEntryWithXYZPosition(x, y, i))
                    WriteEntry(output, *entry);
            }
        }
    }
    return true;
}

void CVARDOAutoDocProgramSection::WriteEntry(CVARDOAutoDocOutput& output, const CVARDOWorkTableEntry& entry) {
    const CString area = vardo::LoadText(IDS_VARDO_PROGRAMS_TAB);
    const CString typeName = entry.GetTypeName();
    const CString typeText = m_app.GetTypeFromDefinedCommandType(typeName);
    const CString tag = ProgramFields::Quoted(entry.GetName());
    // For DEF_READ_MBUS the address field is labelled as data points; the value still comes from
    // GetAddress.
    const UINT addressLabel = typeName.CompareNoCase("DEF_READ_MBUS") == 0 ? IDS_VARDO_DATA_POINTS : IDS_VARDO_ADDRESS;
    // Written for every entry, whatever its kind. The start time is formatted with the fixed
    // German locale, so it does not vary with the settings of the machine.
    output.WriteRecord({area, vardo::LoadText(IDS_VARDO_INSTRUCTION), tag,
                        ProgramFields()
                            .Add(IDS_VARDO_COLUMN_ID, entry.GetId())
                            .Add("XYZ", GridPosition(entry))
                            .Add(IDS_VARDO_TYPE, typeText)
                            .Add(addressLabel, entry.GetAddress())
                            .Add(IDS_VARDO_COLUMN_UNIT, entry.GetUnit())
                            .Add(IDS_VARDO_ACTIVE, ProgramFields::YesNo(entry.IsActive()))
                            .Add(IDS_VARDO_FLASH, ProgramFields::YesNo(entry.IsFlash()))
                            .Add(IDS_VARDO_SRAM, ProgramFields::YesNo(entry.IsSram()))
                            .Add(IDS_VARDO_STORAGE_CYCLE, StorageCycleText(entry))
                            .Add(IDS_VARDO_MEASURING_CYCLE, MeasuringCycleText(entry))
                            .Add(IDS_VARDO_START_TIME, entry.GetStartTime().Format(kGermanLocale, 0))
                            .Add(IDS_VARDO_MOVING_AVERAGE, ProgramFields::YesNo(entry.IsAverage()))
                            .Text()});
    CString details;
    // Without details the entry keeps just the record above. The second record repeats the tag,
    // which ties it to its entry.
    if (CVARDOAutoDocEntryDetails::Describe(m_app, typeName, entry.GetInstruction(), details))
        output.WriteRecord({area, typeText + " " + vardo::LoadText(IDS_VARDO_INSTRUCTIONS), tag, details});
}
