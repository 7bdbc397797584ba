#include "app/model/instructions/CVARDOCalcExFormatter.h"

#include "app/model/instructions/CVARDOCalcExTerm.h"
#include "app/model/instructions/CVARDOCalcExVocabulary.h"

#include <charconv>

namespace {

// The server keeps values as 4-byte floats: the shortest plain decimal that reads back as the
// same float. An exponent form ("1e-05") would not compile again.
CString DecimalText(float value) {
    char text[64];
    const auto written = std::to_chars(std::begin(text), std::end(text), value, std::chars_format::fixed);
    return CString(std::string_view(text, static_cast<std::size_t>(written.ptr - text)));
}

CString IdText(const char* keyword, LONG id) {
    CString text;
    text.Format("%s(%d) ", keyword, static_cast<int>(id));
    return text;
}

} // namespace

CString CVARDOCalcExFormatter::FormatCalcExTerm(ICalculatorExInstruction* object, LONG& position, LONG count,
                                                bool oneOperand) {
    std::vector<Piece> pieces;
    BuildPieces(object, position, count, oneOperand, pieces);
    RemoveIfBrackets(pieces);
    CString text;
    for (const Piece& piece : pieces)
        text += piece.text;
    return text;
}

// One level of the stream: it ends after its close bracket, or after its first term when it
// rebuilds one operand.
void CVARDOCalcExFormatter::BuildPieces(ICalculatorExInstruction* object, LONG& position, LONG count, bool oneOperand,
                                        std::vector<Piece>& pieces) {
    const std::size_t levelStart = pieces.size();
    while (position < count) {
        const CVARDOCalcExTerm term = CVARDOCalcExTerm::At(object, position++);
        switch (term.GetType()) {
        case CALC_EX_OpenBracket:
            pieces.push_back({kOpen, "( "});
            BuildPieces(object, position, count, false, pieces);
            break;
        case CALC_EX_CloseBracket:
            pieces.push_back({kClose, ") "});
            return;
        case CALC_EX_Function: {
            const CString name = CVARDOCalcExVocabulary::FunctionWord(term.GetCode());
            CString operand = FormatCalcExTerm(object, position, count, true);
            if (!operand.IsEmpty() && CString(operand).Trim().Left(1) != "(")
                operand = "( " + operand + ") ";
            pieces.push_back({kFunction, name + operand});
            break;
        }
        case CALC_EX_Value:
            pieces.push_back({kValue, DecimalText(term.GetNumber()) + " "});
            break;
        case CALC_EX_ID:
            pieces.push_back({kReference, IdText("ref", term.GetId())});
            break;
        case CALC_EX_Stat:
            pieces.push_back({kValidity, IdText("valid", term.GetId())});
            break;
        case CALC_EX_Operator: {
            const LONG code = term.GetCode();
            if (code == CVARDOCalcExVocabulary::kIfThenCode) {
                AddIf(object, position, count, levelStart, pieces);
            } else {
                pieces.push_back({kOperator, CVARDOCalcExVocabulary::OperatorWord(code) + " "});
                BuildPieces(object, position, count, true, pieces);
            }
            break;
        }
        }
        if (oneOperand)
            return;
    }
}

// The "?" after a condition already rebuilt at this level: "if( " goes before the condition,
// and the two branches follow, each after a "; ".
void CVARDOCalcExFormatter::AddIf(ICalculatorExInstruction* object, LONG& position, LONG count, std::size_t levelStart,
                                  std::vector<Piece>& pieces) {
    pieces.insert(pieces.begin() + static_cast<std::ptrdiff_t>(levelStart), {kIfStart, "if( "});
    for (int branch = 0; branch < 2; ++branch) {
        pieces.push_back({kIfSeparator, "; "});
        BuildPieces(object, position, count, true, pieces);
    }
    pieces.push_back({kIfEnd, ") "});
}

// "( if( ( c ) ; ( a ) ; ( b ) ) )" loses the brackets that the construct brings with it. The
// marks of all constructs are collected before any piece goes: an enclosing construct marks the
// brackets of the ones inside it too, and removing them early would shift other pieces into
// their place.
void CVARDOCalcExFormatter::RemoveIfBrackets(std::vector<Piece>& pieces) {
    std::vector<bool> marked(pieces.size(), false);
    for (std::size_t first = 0; first + 1 < pieces.size(); ++first) {
        if (pieces[first].kind == kOpen && pieces[first + 1].kind == kIfStart)
            MarkIfBrackets(pieces, first, marked);
    }
    for (std::size_t index = pieces.size(); index-- > 0;) {
        if (marked[index])
            pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

void CVARDOCalcExFormatter::MarkIfBrackets(const std::vector<Piece>& pieces, std::size_t first,
                                           std::vector<bool>& marked) {
    const auto isAt = [&](std::size_t index, INT kind) { return index < pieces.size() && pieces[index].kind == kind; };
    const auto mark = [&](std::size_t index, INT kind) {
        if (isAt(index, kind))
            marked[index] = true;
    };
    mark(first + 2, kOpen);
    int nesting = 0;
    for (std::size_t index = first + 2; index < pieces.size(); ++index) {
        const INT kind = pieces[index].kind;
        if (kind == kIfSeparator) {
            mark(index - 1, kClose);
            mark(index + 1, kOpen);
        } else if (kind == kIfStart) {
            ++nesting;
        } else if (kind == kIfEnd && nesting > 0) {
            --nesting;
        } else if (kind == kIfEnd) {
            mark(index - 1, kClose);
            if (isAt(index + 1, kClose)) {
                marked[first] = true;
                marked[index + 1] = true;
            }
            return;
        }
    }
}
