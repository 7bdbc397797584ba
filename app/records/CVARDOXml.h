// The reading and writing steps that every model record shares: finding the value of a child
// element in the record's table, writing an element's start line (with its attributes), its
// children and its end line, and moving texts and flags between the records' accessors and
// their typed values.
#pragma once

#include "app/records/CVARDOXmlField.h"

#include "afx/CString.h"
#include "win/WinTypes.h"
#include "zukcommon/CXmlString.h"
#include "zukcommon/XmlText.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

class CVARDOXml {
public:
    // The value is read where the caller holds it: a start line's attributes live as long as
    // the call that writes it.
    using Attribute = zuk::XmlText::Attribute;

    // The value whose element name equals `name` exactly (case included), the first in table
    // order; null when the table holds no such name. `fields` is one of the records' constant
    // tables, which live as long as the program.
    template <class Record, class Fields>
    static zuk::CXmlHandler* Find(const Fields& fields, std::string_view name, Record& record) {
        const std::span<const CVARDOXmlField<Record>> table(fields);
        const std::size_t at = FieldAt(table, name);
        // The record is not const here; the table's accessors serve the writer too.
        return at < table.size() ? const_cast<zuk::CXmlHandler*>(&table[at].value(record)) : nullptr;
    }

    // Find for a record without a base that reads elements: anything else is skipped with its
    // subtree.
    template <class Record, class Fields>
    static zuk::CXmlHandler* Child(const Fields& fields, const StartElementEvent& event, Record& record) {
        zuk::CXmlHandler* handler = Find(fields, event.name, record);
        return handler != nullptr ? handler : zuk::gSwallowTagSet;
    }

    // Every value of the table as its element at `depth`, in table order; false at the first
    // that fails, the rest unwritten.
    template <class Record, class Fields>
    static bool WriteChildren(std::ostream& stream, const Fields& fields, const Record& record, int depth) {
        for (const CVARDOXmlField<Record>& field : fields) {
            if (!field.value(record).streamElementNamed(stream, field.name, depth))
                return false;
        }
        return true;
    }

    // The whole element: start line, the children one level deeper, end line. A failing child
    // leaves the end line unwritten.
    template <class Record, class Fields>
    static bool WriteElement(std::ostream& stream, const std::string& tag, int depth, const Fields& fields,
                             const Record& record, std::initializer_list<Attribute> attributes = {}) {
        StartLine(stream, tag, depth, attributes);
        return WriteChildren(stream, fields, record, depth + 1) && EndLine(stream, tag, depth);
    }

    // "<tag", each attribute as a blank, its name, " = " and its value escaped in double quotes,
    // then ">" and the line end, indented `depth` levels.
    static void StartLine(std::ostream& stream, std::string_view tag, int depth,
                          std::initializer_list<Attribute> attributes = {}) {
        zuk::XmlText::PutStartLine(stream, depth, tag, attributes);
    }
    // "</tag>" and the line end, indented `depth` levels; false when the stream failed.
    static bool EndLine(std::ostream& stream, std::string_view tag, int depth) {
        return zuk::XmlText::PutEndLine(stream, depth, tag);
    }

    // Whole texts, zero bytes included: a field read from a file or a unit keeps every byte.
    static CString Text(const zuk::CXmlString& value) { return CString(static_cast<std::string>(value)); }
    static void Store(zuk::CXmlString& value, const CString& text) { value = text.StdString(); }
    // The records' BOOL setters store true only for TRUE itself.
    static bool Flag(BOOL value) { return value == TRUE; }

    // The object an operation needs; a missing one raises, so that the operation takes its
    // failure path under the failure convention instead of touching a null member.
    template <class T> static T& Present(T* object) {
        if (object == nullptr)
            throw std::logic_error("missing model object");
        return *object;
    }

    // The element `index` of an input or relay array, `other` for an index outside it
    // (negative ones included).
    template <class Value, std::size_t Count, class Result>
    static Result At(const Value (&values)[Count], int index, Result other) {
        return static_cast<unsigned>(index) < Count ? static_cast<Result>(values[index]) : other;
    }
    // Stores `value` as element `index` of an input array; an index outside it stores nothing.
    template <class Value, std::size_t Count, class Number>
    static void StoreAt(Value (&values)[Count], int index, const Number& value) {
        if (static_cast<unsigned>(index) < Count)
            values[index] = value;
    }
    template <std::size_t Count> static void StoreAt(zuk::CXmlString (&values)[Count], int index, const CString& text) {
        if (static_cast<unsigned>(index) < Count)
            Store(values[index], text);
    }

private:
    // What a thread keeps of a table it looks names up in: a record's children come in table
    // order and records of a kind one after another, so the field after the one found last is
    // nearly always the next asked for. Taking it is right only when no earlier field has the
    // same name.
    struct TableMemo {
        const void* table = nullptr;
        std::size_t size = 0;
        bool uniqueNames = false;
        std::size_t next = 0;
    };

    // The thread's memo of the table; null when another table holds its place. `fresh` tells
    // that it was just taken for this table and knows nothing yet. Every child element of a
    // record asks here: the look stays in the caller.
    static TableMemo* Memo(const void* table, std::size_t size, bool& fresh) {
        const auto address = reinterpret_cast<std::uintptr_t>(table);
        TableMemo& memo = t_memos[(address >> 3 ^ address >> 12) % kMemoPlaces];
        if (memo.table == nullptr) {
            memo.table = table;
            memo.size = size;
            fresh = true;
        }
        return memo.table == table && memo.size == size ? &memo : nullptr;
    }

    // A place a table: the first table to take a place keeps it, so that no two tables that
    // share one take it from each other in turn; the other is looked through from the start.
    static constexpr std::size_t kMemoPlaces = 512;
    static thread_local std::array<TableMemo, kMemoPlaces> t_memos;

    // The position of the first field named `name`, or the table's size.
    template <class Record>
    static std::size_t FieldAt(std::span<const CVARDOXmlField<Record>> table, std::string_view name) {
        if (table.empty())
            return 0;
        bool fresh = false;
        TableMemo* const memo = Memo(table.data(), table.size(), fresh);
        if (memo != nullptr && fresh)
            memo->uniqueNames = UniqueNames(table);
        if (memo != nullptr && memo->uniqueNames && memo->next < table.size() && table[memo->next].name == name)
            return memo->next++;
        std::size_t at = 0;
        while (at < table.size() && table[at].name != name)
            ++at;
        if (memo != nullptr)
            memo->next = at + 1;
        return at;
    }

    template <class Record> static bool UniqueNames(std::span<const CVARDOXmlField<Record>> table) {
        for (std::size_t i = 0; i < table.size(); ++i)
            for (std::size_t j = 0; j < i; ++j)
                if (table[i].name == table[j].name)
                    return false;
        return true;
    }
};

inline thread_local std::array<CVARDOXml::TableMemo, CVARDOXml::kMemoPlaces> CVARDOXml::t_memos;
