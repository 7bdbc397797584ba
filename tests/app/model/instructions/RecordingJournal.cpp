#include "RecordingJournal.h"

namespace {

struct TypeRow {
    VARTYPE type;
    const char* name;
};

constexpr TypeRow kTypes[] = {
    {VT_EMPTY, "EMPTY"}, {VT_I2, "I2"},     {VT_I4, "I4"},   {VT_R4, "R4"},   {VT_R8, "R8"},
    {VT_BSTR, "BSTR"},   {VT_BOOL, "BOOL"}, {VT_I1, "I1"},   {VT_UI1, "UI1"}, {VT_UI2, "UI2"},
    {VT_UI4, "UI4"},     {VT_I8, "I8"},     {VT_UI8, "UI8"}, {VT_INT, "INT"}, {VT_UINT, "UINT"},
};

} // namespace

std::string RecordingJournal::TypeName(const VARIANT& value) {
    for (const TypeRow& row : kTypes) {
        if (row.type == value.vt)
            return row.name;
    }
    return "VT" + std::to_string(value.vt);
}

void RecordingJournal::Add(const char* call, std::initializer_list<std::string> argumentTypes) {
    std::string line = call;
    line += '(';
    for (const std::string& type : argumentTypes)
        line += (line.back() == '(' ? "" : ",") + type;
    m_calls.push_back(line + ')');
}

std::string RecordingJournal::Text() const {
    std::string text;
    for (const std::string& call : m_calls)
        text += call + '\n';
    return text;
}
