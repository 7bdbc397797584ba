// The prototypes from which instructions are created by type code. The table of rows is built
// whole on first use: a prototype that throws leaves it empty (logged), and the next call tries
// again, so no run goes on with some codes missing.
#pragma once

#include "app/core/NYXAutoRelease.h"
#include "app/model/instructions/CVARDOInstruction.h"

#include <map>
#include <span>

class CVARDOInstructionRegistry {
public:
    struct Row {
        int code;
        // A new prototype with its class's defaults; null shares the prototype of the row
        // before (the plain reading kinds share one).
        CVARDOInstruction* (*prototype)();
    };

    explicit CVARDOInstructionRegistry(std::span<const Row> rows) : m_rows(rows) {}

    // The program's registry, over the rows of every kind.
    static CVARDOInstruction* Create(int code);

    // A clone of the code's prototype carrying `code`; null for a code without a row or while
    // the table cannot be built.
    CVARDOInstruction* CreateInstruction(int code);

private:
    bool Fill();

    std::span<const Row> m_rows;
    std::map<int, NYXAutoRelease<CVARDOInstruction>> m_prototypes;
};
