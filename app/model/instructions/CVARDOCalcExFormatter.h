// The translation back from the device's terms of a server object to a formula text, as the
// formula editor shows it and TERM stores it: each term becomes a text piece ending in one
// blank, and the brackets that the "if" construct implies are dropped again.
#pragma once

#include "afx/CString.h"
#include "devicecom/api/VARDOinterface_i.h"

#include <vector>

class CVARDOCalcExFormatter {
public:
    // The text of the terms from `position` up to `count` (exclusive); `position` is left after
    // the last term used. With `oneOperand`, only the first operand is rebuilt. Numbers are plain
    // decimals with a point and no exponent, so that the text compiles to the same terms. A
    // failing server call raises _com_error.
    static CString FormatCalcExTerm(ICalculatorExInstruction* object, LONG& position, LONG count, bool oneOperand);

private:
    enum PieceKind : INT {
        kOpen = 1,
        kClose = 2,
        kValue = 4,
        kOperator = 5,
        kFunction = 7,
        kReference = 9,
        kIfStart = 10,
        kIfEnd = 11,
        kIfSeparator = 12,
        kValidity = 13,
    };
    struct Piece {
        INT kind;
        CString text;
    };

    static void BuildPieces(ICalculatorExInstruction* object, LONG& position, LONG count, bool oneOperand,
                            std::vector<Piece>& pieces);
    static void AddIf(ICalculatorExInstruction* object, LONG& position, LONG count, std::size_t levelStart,
                      std::vector<Piece>& pieces);
    static void RemoveIfBrackets(std::vector<Piece>& pieces);
    static void MarkIfBrackets(const std::vector<Piece>& pieces, std::size_t first, std::vector<bool>& marked);
};
