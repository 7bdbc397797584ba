#include "app/model/CVARDOProgramming.h"

#include "app/core/Guard.h"

CVARDOProgramming::CVARDOProgramming() {
    Initialize();
}

CVARDOProgramming::~CVARDOProgramming() {
    if (m_workTables)
        m_workTables->RemoveAllPrograms();
}

bool CVARDOProgramming::Initialize() {
    return vardo::Guarded("CVARDOProgramming::Initialize", false, [&] {
        m_workTables = std::make_unique<CVARDOWorkTableCollection>();
        return true;
    });
}
