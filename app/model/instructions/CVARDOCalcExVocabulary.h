// The words of the extended calculator's formula language: its operators (codes of the server's
// EN_CALC_EX_OPERATOR), its functions (codes of EN_CALC_FUNC, with "if" as 65535 for the
// parser) and its reference keywords, as the lexer, the parser, the text rebuilding and the
// formula editor's pop-up menus use them. Every word is compared with its letter case.
#pragma once

#include "afx/CString.h"
#include "win/WinTypes.h"

#include <map>
#include <vector>

struct CalcExMenuEntry {
    CString text;
    INT code;
};

// A table as a map from code to text and as its rows in order.
struct CalcExTable {
    std::map<INT, CString> texts;
    std::vector<CalcExMenuEntry> ordered;
};

class CVARDOCalcExVocabulary {
public:
    // The parser's code of "if", which the server does not know.
    static constexpr INT kIfCode = 65535;
    // The operator that joins the condition of an "if" to its two branches.
    static constexpr INT kIfThenCode = 63;

    // The tables are built on first use and live until the process ends.
    static const CalcExTable& GetCalcExOperatorTable();
    static const CalcExTable& GetCalcExFunctionTable();
    // The operators without "?", which no text may hold.
    static const std::map<INT, CString>& GetCalcExLexerOperators();
    // The functions and "if".
    static const std::map<INT, CString>& GetCalcExParserFunctions();
    static const std::vector<CalcExMenuEntry>& GetCalcExOperatorMenu();
    // The functions with "if" placed in their order.
    static const std::vector<CalcExMenuEntry>& GetCalcExFunctionMenu();
    // "ref ..." (0) and "valid ..." (1).
    static const CalcExTable& GetCalcExReferenceMenu();

    // Empty for a code outside the table.
    static CString GetCalcExOperatorText(INT code);
    static CString GetCalcExFunctionText(INT code);
    // The word of a code a device term holds: its text from the table, or else the code form
    // "op#<code>" or "fn#<code>", which the lexer reads back as the same code, so that a term the
    // vocabulary has no word for is kept in the formula text.
    static CString OperatorWord(INT code);
    static CString FunctionWord(INT code);
    // The two prefixes of the code form, and the highest code it takes (a record byte).
    static constexpr const char* kOperatorCodePrefix = "op#";
    static constexpr const char* kFunctionCodePrefix = "fn#";
    static constexpr INT kHighestCode = 255;
};
