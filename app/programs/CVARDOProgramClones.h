// Clones of programs, entries, references, channels and value lines: new objects the caller
// owns, taking every value of their source, identifiers included. They need no view: the program
// view's clone members hand their work to these.
#pragma once

class CMapStringToString;
class CVARDOCalcValueConfig;
class CVARDOChannel;
class CVARDODayTimerValueConfig;
class CVARDOFieldValueConfig;
class CVARDOLONBusValueConfig;
class CVARDOModBusValueConfig;
class CVARDOReference;
class CVARDOTemplate;
class CVARDOWeekTimerValueConfig;
class CVARDOWorkTable;
class CVARDOWorkTableCollection;
class CVARDOWorkTableEntry;

class CVARDOProgramClones {
public:
    static CVARDOWorkTableCollection* GetProgramCollectionClone(CVARDOWorkTableCollection* source);
    // Only the programs whose unique ID is a key of `selection`; every program without one.
    static CVARDOWorkTableCollection* GetProgramCollectionCloneFromList(CVARDOWorkTableCollection* source,
                                                                        CMapStringToString* selection);
    static CVARDOWorkTable* GetProgramClone(CVARDOWorkTable* source, CVARDOWorkTableCollection* parent);
    static CVARDOWorkTable* GetEntryCollectionClone(CVARDOWorkTable* source);
    static CVARDOTemplate* GetTemplateEntryCollectionClone(CVARDOTemplate* source);
    static CVARDOWorkTableEntry* GetEntryClone(CVARDOWorkTableEntry* source);
    static bool CopyEntryReferencesFromEntry(CVARDOWorkTableEntry* from, CVARDOWorkTableEntry* to);
    static CVARDOReference* GetReferenceClone(CVARDOReference* source);
    static CVARDOChannel* GetChannelClone(CVARDOChannel* source);
    static CVARDODayTimerValueConfig* GetCloneDayTimerValueConfig(CVARDODayTimerValueConfig* source);
    static CVARDOWeekTimerValueConfig* GetCloneWeekTimerValueConfig(CVARDOWeekTimerValueConfig* source);
    static CVARDOModBusValueConfig* GetCloneModBusValueConfig(CVARDOModBusValueConfig* source);
    static CVARDOFieldValueConfig* GetCloneFieldValueConfig(CVARDOFieldValueConfig* source);
    static CVARDOLONBusValueConfig* GetCloneLONBusValueConfig(CVARDOLONBusValueConfig* source);
    static CVARDOCalcValueConfig* GetCloneCalcValueConfig(CVARDOCalcValueConfig* source);
};
