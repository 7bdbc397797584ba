// The translation of a formula text into the device's terms: lexing, word classification, the
// bracket check and the parse, each step reporting its errors with their character positions.
#pragma once

#include "app/model/instructions/CalcExError.h"

#include "afx/CString.h"
#include "devicecom/api/VARDOinterface_i.h"

class CVARDOCalcExCompiler {
public:
    // Appends the terms of `text` to `object` (when one is given; else only checks the text),
    // as far as the compile gets: a failed compile leaves the terms appended so far. With
    // `idCheckOff`, a reference whose id fails the id check is still accepted. Never raises.
    static CalcExCompileResult CompileCalcExTerm(const CString& text, ICalculatorExInstruction* object,
                                                 bool idCheckOff);
};
