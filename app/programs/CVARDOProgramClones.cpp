#include "app/programs/CVARDOProgramClones.h"

#include "afx/CMapStringToString.h"
#include "app/core/NumberText.h"
#include "app/core/Guard.h"
#include "app/records/CVARDOChannel.h"
#include "app/model/instructions/CVARDOCalcValueConfig.h"
#include "app/model/instructions/CVARDOFieldValueConfig.h"
#include "app/model/instructions/CVARDOLONBusValueConfig.h"
#include "app/model/instructions/CVARDOModBusValueConfig.h"
#include "app/programs/CVARDODayTimerValueConfig.h"
#include "app/programs/CVARDOReference.h"
#include "app/programs/CVARDOTemplate.h"
#include "app/programs/CVARDOWeekTimerValueConfig.h"
#include "app/programs/CVARDOWorkTableCollection.h"

#include <memory>

namespace {

constexpr int kMaxClonedPositions = 16;

// A value line is a record of exactly the values it persists, so its copy is the clone.
template <class Line> Line* CloneLine(const char* where, Line* source) {
    return vardo::Guarded(where, static_cast<Line*>(nullptr),
                          [&]() -> Line* { return source != nullptr ? new Line(*source) : nullptr; });
}

} // namespace

CVARDOWorkTableCollection* CVARDOProgramClones::GetProgramCollectionClone(CVARDOWorkTableCollection* source) {
    return GetProgramCollectionCloneFromList(source, nullptr);
}

// Without a selection every program is cloned, and a position without a program is passed over:
// all positions 1 to 16 are visited, so programs behind a gap are kept.
CVARDOWorkTableCollection* CVARDOProgramClones::GetProgramCollectionCloneFromList(CVARDOWorkTableCollection* source,
                                                                                  CMapStringToString* selection) {
    const char* where = selection != nullptr ? "CVARDOManagerView::GetProgramCollectionCloneFromList"
                                             : "CVARDOManagerView::GetProgramCollectionClone";
    return vardo::Guarded(where, static_cast<CVARDOWorkTableCollection*>(nullptr), [&]() -> CVARDOWorkTableCollection* {
        if (source == nullptr) {
            vardo::LogFailure(CString(where) + " - Invalid source program collection");
            return nullptr;
        }
        auto clone = std::make_unique<CVARDOWorkTableCollection>();
        for (int position = 1; position <= kMaxClonedPositions; ++position) {
            CVARDOWorkTable* program = source->GetProgramWithPosition(vardo::DecimalText(position));
            if (program == nullptr)
                continue;
            CString ignored;
            if (selection != nullptr && !selection->Lookup(program->GetUniqueId(), ignored))
                continue;
            CVARDOWorkTable* copy = GetProgramClone(program, clone.get());
            if (copy == nullptr)
                continue;
            if (!clone->AddProgram(copy)) {
                vardo::LogFailure(selection != nullptr
                                      ? CString(where) + " - Failed to add program with position: " + copy->GetId()
                                      : CString(where) + " - Failed to add clone program");
                delete copy;
                return nullptr;
            }
        }
        return clone.release();
    });
}

CVARDOWorkTable* CVARDOProgramClones::GetProgramClone(CVARDOWorkTable* source, CVARDOWorkTableCollection* parent) {
    return vardo::Guarded("CVARDOManagerView::GetProgramClone", static_cast<CVARDOWorkTable*>(nullptr),
                          [&]() -> CVARDOWorkTable* {
                              if (source == nullptr) {
                                  vardo::LogFailure("CVARDOManagerView::GetProgramClone - Invalid source program");
                                  return nullptr;
                              }
                              auto clone = std::make_unique<CVARDOWorkTable>(source->GetId(), parent);
                              // Everything a program persists: a clone printed, saved or edited keeps its priority.
                              clone->SetName(source->GetName());
                              clone->SetUniqueId(source->GetUniqueId());
                              clone->SetPriority(source->GetPriority());
                              for (CVARDOWorkTableEntry* entry : source->EntriesOnSheet())
                                  if (CVARDOWorkTableEntry* copy = GetEntryClone(entry))
                                      if (!clone->AddEntry(copy))
                                          delete copy;
                              return clone.release();
                          });
}

CVARDOWorkTable* CVARDOProgramClones::GetEntryCollectionClone(CVARDOWorkTable* source) {
    return vardo::Guarded("CVARDOManagerView::GetEntryCollectionClone", static_cast<CVARDOWorkTable*>(nullptr),
                          [&]() -> CVARDOWorkTable* {
                              if (source == nullptr) {
                                  vardo::LogFailure(
                                      "CVARDOManagerView::GetEntryCollectionClone - Invalid source entry collection");
                                  return nullptr;
                              }
                              auto clone = std::make_unique<CVARDOWorkTable>(source->GetId(), nullptr);
                              source->ForEachEntry([&](CVARDOWorkTableEntry& entry) {
                                  if (CVARDOWorkTableEntry* copy = GetEntryClone(&entry))
                                      if (!clone->AddEntry(copy))
                                          delete copy;
                                  return true;
                              });
                              return clone.release();
                          });
}

CVARDOTemplate* CVARDOProgramClones::GetTemplateEntryCollectionClone(CVARDOTemplate* source) {
    return vardo::Guarded(
        "CVARDOManagerView::GetTemplateEntryCollectionClone", static_cast<CVARDOTemplate*>(nullptr),
        [&]() -> CVARDOTemplate* {
            if (source == nullptr) {
                vardo::LogFailure(
                    "CVARDOManagerView::GetTemplateEntryCollectionClone - Invalid source template entry collection");
                return nullptr;
            }
            auto clone = std::make_unique<CVARDOTemplate>();
            for (int index = 0; index < source->GetEntryCount(); ++index)
                if (CVARDOWorkTableEntry* entry = source->GetEntryAt(index))
                    if (CVARDOWorkTableEntry* copy = GetEntryClone(entry))
                        if (!clone->AddEntry(copy))
                            delete copy;
            return clone.release();
        });
}

CVARDOWorkTableEntry* CVARDOProgramClones::GetEntryClone(CVARDOWorkTableEntry* source) {
    return vardo::Guarded("CVARDOManagerView::GetEntryClone", static_cast<CVARDOWorkTableEntry*>(nullptr),
                          [&]() -> CVARDOWorkTableEntry* {
                              if (source == nullptr) {
                                  vardo::LogFailure("CVARDOManagerView::GetEntryClone - Invalid source entry");
                                  return nullptr;
                              }
                              std::unique_ptr<CVARDOWorkTableEntry> clone(source->Clone());
                              if (clone == nullptr) {
                                  vardo::LogFailure("CVARDOManagerView::GetEntryClone - Failed to create clone entry");
                                  return nullptr;
                              }
                              if (!CopyEntryReferencesFromEntry(source, clone.get())) {
                                  vardo::LogFailure(
                                      "CVARDOManagerView::GetEntryClone - Failed to copy reference in clone entry");
                                  return nullptr;
                              }
                              return clone.release();
                          });
}

bool CVARDOProgramClones::CopyEntryReferencesFromEntry(CVARDOWorkTableEntry* from, CVARDOWorkTableEntry* to) {
    return vardo::Guarded("CVARDOManagerView::CopyEntryReferencesFromEntry", false, [&] {
        if (from == nullptr) {
            vardo::LogFailure("CVARDOManagerView::CopyEntryReferencesFromEntry - Invalid entry from");
            return false;
        }
        if (to == nullptr) {
            vardo::LogFailure("CVARDOManagerView::CopyEntryReferencesFromEntry - Invalid entry to");
            return false;
        }
        to->RemoveReferences();
        const CVARDOReferenceCollection* references = from->GetReferenceCollection();
        if (references == nullptr)
            return true;
        for (int index = 0; index < references->GetCount(); ++index)
            if (CVARDOReference* reference = references->GetReferenceAt(index))
                if (CVARDOReference* copy = GetReferenceClone(reference))
                    if (!to->AddReference(copy))
                        delete copy;
        return true;
    });
}

CVARDOReference* CVARDOProgramClones::GetReferenceClone(CVARDOReference* source) {
    return vardo::Guarded("CVARDOManagerView::GetReferenceClone", static_cast<CVARDOReference*>(nullptr),
                          [&]() -> CVARDOReference* {
                              if (source == nullptr) {
                                  vardo::LogFailure("CVARDOManagerView::GetReferenceClone - Invalid source reference");
                                  return nullptr;
                              }
                              auto* clone = new CVARDOReference;
                              clone->SetName(source->GetName());
                              clone->SetUnit(source->GetUnit());
                              clone->SetToId(source->GetToId());
                              clone->SetTableId(source->GetTableId());
                              clone->SetExternal(source->IsExternal());
                              clone->SetId(source->GetId());
                              clone->SetType(source->GetType());
                              clone->SetDescription(source->GetDescription());
                              return clone;
                          });
}

// The clone starts without measured data: the source keeps the only owner of its series.
CVARDOChannel* CVARDOProgramClones::GetChannelClone(CVARDOChannel* source) {
    return vardo::Guarded("CVARDOManagerView::GetChannelClone", static_cast<CVARDOChannel*>(nullptr),
                          [&]() -> CVARDOChannel* {
                              if (source == nullptr)
                                  return nullptr;
                              auto* clone = new CVARDOChannel;
                              clone->SetXPosition(source->GetXPosition());
                              clone->SetYPosition(source->GetYPosition());
                              clone->SetZPosition(source->GetZPosition());
                              clone->SetValueValid(source->IsValueValid() ? 1 : 0);
                              clone->SetAccessRights(source->GetAccessRights());
                              clone->SetScanRate(source->GetScanRate());
                              clone->SetPeriod(source->GetPeriod());
                              clone->SetSamplingRate(source->GetSamplingRate());
                              clone->SetId(source->GetId());
                              clone->SetType(source->GetType());
                              clone->SetName(source->GetName());
                              clone->SetUnit(source->GetUnit());
                              clone->SetReadout(source->GetReadout());
                              clone->SetAddress(source->GetAddress());
                              clone->SetParentId(source->GetParentId());
                              clone->SetParentName(source->GetParentName());
                              clone->SetValue(source->GetValue());
                              clone->SetColor(source->GetColor());
                              clone->SetChannelKind(source->GetChannelKind());
                              return clone;
                          });
}

CVARDODayTimerValueConfig* CVARDOProgramClones::GetCloneDayTimerValueConfig(CVARDODayTimerValueConfig* source) {
    return CloneLine("CVARDOManagerView::GetCloneDayTimerValueConfig", source);
}

CVARDOWeekTimerValueConfig* CVARDOProgramClones::GetCloneWeekTimerValueConfig(CVARDOWeekTimerValueConfig* source) {
    return CloneLine("CVARDOManagerView::GetCloneWeekTimerValueConfig", source);
}

CVARDOModBusValueConfig* CVARDOProgramClones::GetCloneModBusValueConfig(CVARDOModBusValueConfig* source) {
    return CloneLine("CVARDOManagerView::GetCloneModBusValueConfig", source);
}

CVARDOFieldValueConfig* CVARDOProgramClones::GetCloneFieldValueConfig(CVARDOFieldValueConfig* source) {
    return CloneLine("CVARDOManagerView::GetCloneFieldValueConfig", source);
}

CVARDOLONBusValueConfig* CVARDOProgramClones::GetCloneLONBusValueConfig(CVARDOLONBusValueConfig* source) {
    return CloneLine("CVARDOManagerView::GetCloneLONBusValueConfig", source);
}

CVARDOCalcValueConfig* CVARDOProgramClones::GetCloneCalcValueConfig(CVARDOCalcValueConfig* source) {
    return CloneLine("CVARDOManagerView::GetCloneCalcValueConfig", source);
}
