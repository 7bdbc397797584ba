// The programs that the setup assistant reads from the connected device (one collection, apart
// from the device's own work tables that the read-out of programs fills).
#pragma once

#include "app/programs/CVARDOWorkTableCollection.h"

#include <memory>

class CVARDOProgramming {
public:
    CVARDOProgramming();
    virtual ~CVARDOProgramming();

    bool Initialize();
    CVARDOWorkTableCollection* GetWorkTableCollection() const { return m_workTables.get(); }

private:
    std::unique_ptr<CVARDOWorkTableCollection> m_workTables;
};
