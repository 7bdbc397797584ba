// The document's entry boxes by table ID and by sheet position, so that adding a box checks its
// table ID and place without a walk over every object. It answers as the walk over the list
// would: the first entry box in list order, with table IDs compared without regard to case. It
// follows boxes added at the list's tail and boxes whose table ID, place or type change; it is
// built anew from the list when asked after a change it cannot follow (the list reordered, an
// object gone or added elsewhere).
#pragma once

#include "afx/CObList.h"
#include "afx/CString.h"
#include "afx/CTypedPtrList.h"

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>

class CVARDODrawObject;

class CVARDOEntryBoxIndex {
public:
    using Objects = CTypedPtrList<CObList, CVARDODrawObject*>;

    // What the index holds may no longer be the list's.
    void Invalidate() { m_valid = false; }
    // `object` was added at the tail of `objects`.
    void Added(const Objects& objects, CVARDODrawObject* object);
    // An object's table ID, place or type changed.
    void Changed(CVARDODrawObject* object);
    // The first entry box of `objects` with that table ID or that position; null when there is
    // none. `usable` is false when the list holds an empty entry: the caller walks the list then.
    CVARDODrawObject* WithTableId(const Objects& objects, const CString& tableId, bool& usable);
    CVARDODrawObject* WithPosition(const Objects& objects, int x, int y, int z, bool& usable);

private:
    using Position = std::tuple<int, int, int>;
    // Objects in list order: the number of their place in the list.
    using Ordered = std::set<std::pair<long, CVARDODrawObject*>>;
    struct Keys {
        long order = 0;
        bool box = false;
        std::string tableId;
        Position position;
    };

    static std::string Folded(const CString& text);
    void Take(CVARDODrawObject* object);
    void Enter(CVARDODrawObject* object, Keys& keys);
    void Leave(CVARDODrawObject* object, const Keys& keys);
    // Built anew unless it still follows the list: valid, and the list's length and ends as seen.
    bool Follow(const Objects& objects);
    template <class Map, class Key> static CVARDODrawObject* First(const Map& map, const Key& key);

    bool m_valid = false;
    bool m_usable = true;
    long m_next = 0;
    INT_PTR m_count = 0;
    const CVARDODrawObject* m_head = nullptr;
    const CVARDODrawObject* m_tail = nullptr;
    std::unordered_map<const CVARDODrawObject*, Keys> m_keys;
    std::unordered_map<std::string, Ordered> m_byTableId;
    std::map<Position, Ordered> m_byPosition;
};
