// The lines of an instruction's value list (calculator operands, M-Bus value configurations):
// owned, keyed by their ids, and placed in the chain by their INDEX text "1" to n, where n is
// the number of lines. A line is found by its position text compared without regard to case,
// the first in the map's order winning.
#pragma once

#include "afx/CMapStringToPtr.h"
#include "afx/CString.h"
#include "afx/CTypedPtrMap.h"
#include "app/core/Guard.h"
#include "app/core/NumberText.h"
#include "zukcommon/CXmlHandler.h"

#include <set>
#include <vector>

template <class Line> class CVARDOValueList {
public:
    CVARDOValueList() = default;
    CVARDOValueList(const CVARDOValueList&) = delete;
    CVARDOValueList& operator=(const CVARDOValueList&) = delete;
    ~CVARDOValueList() { RemoveAll(); }

    // Takes the line; one stored under the same id is deleted.
    void Add(Line* line) {
        Line* old = nullptr;
        if (m_lines.Lookup(line->GetId(), old) && old != line)
            delete old;
        m_lines.SetAt(line->GetId(), line);
    }
    // Add for the instructions' AddValueConfig, named `where` in the log: a missing line or one
    // without id is refused and stays the caller's.
    bool AddChecked(Line* line, const CString& where) {
        if (line == nullptr) {
            vardo::LogFailure(where + " - Invalid value config");
            return false;
        }
        if (line->GetId().IsEmpty()) {
            vardo::LogFailure(where + " - Invalid value config id");
            return false;
        }
        Add(line);
        return true;
    }
    // The handler of a VALUECONFIG element: a new line with the element's ID, handed to `add`;
    // one that `add` refuses is dropped with the element's content.
    template <class AddLine> static zuk::CXmlHandler* ReadLine(const StartElementEvent& event, AddLine&& add) {
        auto* line = new Line;
        line->SetId(zuk::CXmlHandler::getAttribute("ID", event).c_str());
        if (add(line))
            return line;
        delete line;
        return zuk::gSwallowTagSet;
    }
    bool RemoveWithId(const CString& id) {
        Line* line = nullptr;
        if (!m_lines.Lookup(id, line))
            return false;
        m_lines.RemoveKey(id);
        delete line;
        return true;
    }
    void RemoveAll() {
        ForEach([](Line* line) { delete line; });
        m_lines.RemoveAll();
    }

    Line* WithId(const CString& id) const {
        Line* line = nullptr;
        return m_lines.Lookup(id, line) ? line : nullptr;
    }
    Line* WithIndex(const CString& index) const {
        return First([&](const Line& line) { return line.GetIndex().CompareNoCase(index) == 0; });
    }
    // The first line, in the map's order, that `match` accepts; null when none does.
    template <class Match> Line* First(Match&& match) const {
        Line* found = nullptr;
        ForEach([&](Line* line) {
            if (found == nullptr && match(*line))
                found = line;
        });
        return found;
    }
    Line* AtPosition(int position) const { return WithIndex(vardo::DecimalText(position)); }
    int Count() const { return static_cast<int>(m_lines.GetCount()); }

    // The lines at the positions 1 to n, then those no position finds (an INDEX outside 1 to
    // n, or a second line of one position), so that a save keeps every line. Stops at the first
    // line for which `write` gives false.
    template <class Write> bool ForEachToWrite(Write&& write) const {
        const std::vector<Line*> placed = ByPosition();
        std::set<const Line*> written;
        for (const Line* line : placed) {
            if (line == nullptr)
                continue;
            written.insert(line);
            if (!write(*line))
                return false;
        }
        bool ok = true;
        ForEach([&](Line* line) {
            if (ok && written.count(line) == 0)
                ok = write(*line);
        });
        return ok;
    }

private:
    // The line AtPosition finds for each position 1 to n, in one walk of the map: a position's
    // text is its plain decimal number, so an INDEX names position p exactly when it reads as p
    // with nothing before or after the digits and no leading zero.
    std::vector<Line*> ByPosition() const {
        std::vector<Line*> placed(static_cast<size_t>(Count()), nullptr);
        ForEach([&](Line* line) {
            const int position = PositionOf(line->GetIndex());
            if (position >= 1 && position <= Count() && placed[static_cast<size_t>(position - 1)] == nullptr)
                placed[static_cast<size_t>(position - 1)] = line;
        });
        return placed;
    }
    static int PositionOf(const CString& index) {
        const int length = index.GetLength();
        if (length == 0 || length > 9 || index[0] == '0')
            return 0;
        int position = 0;
        for (int i = 0; i < length; ++i) {
            if (index[i] < '0' || index[i] > '9')
                return 0;
            position = position * 10 + (index[i] - '0');
        }
        return position;
    }

    template <class Visit> void ForEach(Visit&& visit) const {
        for (POSITION position = m_lines.GetStartPosition(); position != nullptr;) {
            CString id;
            Line* line = nullptr;
            m_lines.GetNextAssoc(position, id, line);
            visit(line);
        }
    }

    CTypedPtrMap<CMapStringToPtr, CString, Line*> m_lines;
};
