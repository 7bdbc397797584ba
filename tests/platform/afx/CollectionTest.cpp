#include "afx/CArray.h"
#include "afx/CByteArray.h"
#include "afx/CMapStringToPtr.h"
#include "afx/CMapStringToString.h"
#include "afx/CObList.h"
#include "afx/CPtrArray.h"
#include "afx/CStringArray.h"
#include "afx/CStringList.h"
#include "afx/CTypedPtrArray.h"
#include "afx/CTypedPtrList.h"
#include "afx/CTypedPtrMap.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// Catches the class library's pointer exceptions so that a test can assert on them.
template <typename F> bool ThrowsInvalidArg(F&& f) {
    try {
        f();
    } catch (CException* e) {
        const bool invalidArg = e->IsKindOf(RUNTIME_CLASS(CInvalidArgException));
        e->Delete();
        return invalidArg;
    }
    return false;
}

std::vector<int> Values(const CArray<int>& array) {
    return std::vector<int>(array.GetData(), array.GetData() + array.GetSize());
}

TEST(CArray, GrowsInsertsAndRemoves) {
    CArray<int> array;
    for (int i = 0; i < 1000; ++i)
        EXPECT_EQ(array.Add(i), i);
    EXPECT_EQ(array.GetSize(), 1000);
    EXPECT_EQ(array[999], 999);
    array.SetSize(3);
    EXPECT_EQ(Values(array), (std::vector<int>{0, 1, 2}));
    array.InsertAt(1, 7, 2);
    EXPECT_EQ(Values(array), (std::vector<int>{0, 7, 7, 1, 2}));
    array.InsertAt(7, 9); // past the end: grows with zeros first
    EXPECT_EQ(Values(array), (std::vector<int>{0, 7, 7, 1, 2, 0, 0, 9}));
    array.RemoveAt(1, 3);
    EXPECT_EQ(Values(array), (std::vector<int>{0, 2, 0, 0, 9}));
    array.SetAtGrow(6, 4);
    EXPECT_EQ(array.GetUpperBound(), 6);
    EXPECT_EQ(array.GetAt(6), 4);
    array.ElementAt(0) = 5;
    EXPECT_EQ(array[0], 5);
    array.RemoveAll();
    EXPECT_TRUE(array.IsEmpty());
}

TEST(CArray, AppendAndCopyOfItself) {
    CArray<int> array;
    array.Add(1);
    array.Add(2);
    EXPECT_EQ(array.Append(array), 2);
    EXPECT_EQ(Values(array), (std::vector<int>{1, 2, 1, 2}));
    array.InsertAt(1, &array);
    EXPECT_EQ(Values(array), (std::vector<int>{1, 1, 2, 1, 2, 2, 1, 2}));
    CArray<int> other;
    other.Copy(array);
    other.Copy(other);
    EXPECT_EQ(Values(other), Values(array));
    // An element of the array given to an insert that grows it.
    array.SetAtGrow(100, array[1]);
    EXPECT_EQ(array[100], 1);
}

TEST(CArray, IndexOutsideThrowsInsteadOfReading) {
    CArray<int> array;
    array.Add(1);
    EXPECT_TRUE(ThrowsInvalidArg([&] { array.GetAt(1); }));
    EXPECT_TRUE(ThrowsInvalidArg([&] { array[-1] = 0; }));
    EXPECT_TRUE(ThrowsInvalidArg([&] { array.SetAt(5, 0); }));
    EXPECT_TRUE(ThrowsInvalidArg([&] { array.RemoveAt(0, 2); }));
    EXPECT_TRUE(ThrowsInvalidArg([&] { array.RemoveAt(-1); }));
    EXPECT_TRUE(ThrowsInvalidArg([&] { array.SetSize(-1); }));
    EXPECT_TRUE(ThrowsInvalidArg([&] { array.InsertAt(-1, 0); }));
    EXPECT_EQ(array.GetSize(), 1);
}

TEST(CArray, NamedArraysHoldTheirTypes) {
    CStringArray texts;
    texts.Add("a");
    texts.Add(CString("b"));
    texts.InsertAt(0, "c");
    EXPECT_EQ(texts[0] + texts[1] + texts[2], "cab");
    CByteArray bytes;
    bytes.SetSize(2);
    EXPECT_EQ(bytes[0], 0);
    bytes.Add(0xFF);
    EXPECT_EQ(bytes.GetData()[2], 0xFF);
}

struct Record {
    int id;
};

TEST(CTypedPtrArray, GivesTheElementType) {
    CTypedPtrArray<CPtrArray, Record*> records;
    Record a{1}, b{2};
    records.Add(&a);
    records.InsertAt(0, &b);
    EXPECT_EQ(records[0]->id, 2);
    EXPECT_EQ(records.GetAt(1)->id, 1);
    records.ElementAt(1) = &b;
    EXPECT_EQ(records[1], &b);
}

std::vector<std::string> Forward(const CStringList& list) {
    std::vector<std::string> out;
    for (POSITION pos = list.GetHeadPosition(); pos;)
        out.emplace_back(list.GetNext(pos).GetString());
    return out;
}

TEST(CList, PositionsWalkBothWaysAndSurviveEdits) {
    using V = std::vector<std::string>;
    CStringList list;
    const POSITION b = list.AddTail("b");
    list.AddHead("a");
    list.AddTail("d");
    list.InsertAfter(b, "c");
    list.InsertBefore(list.GetHeadPosition(), "0");
    EXPECT_EQ(Forward(list), (V{"0", "a", "b", "c", "d"}));
    std::vector<std::string> backward;
    for (POSITION pos = list.GetTailPosition(); pos;)
        backward.emplace_back(list.GetPrev(pos).GetString());
    EXPECT_EQ(backward, (V{"d", "c", "b", "a", "0"}));
    EXPECT_EQ(list.Find("c"), list.FindIndex(3));
    EXPECT_EQ(list.Find("c", list.Find("c")), nullptr);
    EXPECT_EQ(list.FindIndex(5), nullptr);
    EXPECT_EQ(list.FindIndex(-1), nullptr);
    list.RemoveAt(b);
    list.SetAt(list.GetHeadPosition(), "z");
    EXPECT_EQ(list.RemoveHead(), "z");
    EXPECT_EQ(list.RemoveTail(), "d");
    EXPECT_EQ(Forward(list), (V{"a", "c"}));
    EXPECT_EQ(list.GetCount(), 2);
    CStringList copy;
    copy.AddTail(&list);
    copy.AddHead(&list);
    EXPECT_EQ(Forward(copy), (V{"a", "c", "a", "c"}));
}

TEST(CList, EmptyListAndNullPositionThrow) {
    CStringList list;
    POSITION none = nullptr;
    EXPECT_TRUE(ThrowsInvalidArg([&] { list.GetHead(); }));
    EXPECT_TRUE(ThrowsInvalidArg([&] { list.RemoveTail(); }));
    EXPECT_TRUE(ThrowsInvalidArg([&] { list.GetNext(none); }));
    EXPECT_TRUE(ThrowsInvalidArg([&] { list.RemoveAt(none); }));
    EXPECT_TRUE(list.IsEmpty());
}

class Shape : public CObject {
public:
    explicit Shape(int id) : id(id) {}
    int id;
};

TEST(CTypedPtrList, OwnedObjectsOverCObList) {
    CTypedPtrList<CObList, Shape*> shapes(10);
    shapes.AddTail(new Shape(1));
    shapes.AddTail(new Shape(2));
    shapes.AddHead(new Shape(0));
    std::vector<int> ids;
    for (POSITION pos = shapes.GetHeadPosition(); pos;)
        ids.push_back(shapes.GetNext(pos)->id);
    EXPECT_EQ(ids, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(shapes.GetTail()->id, 2);
    while (!shapes.IsEmpty())
        delete shapes.RemoveHead();
}

TEST(CMap, LookupRemoveAndIterationCoverEveryKey) {
    CMapStringToString map;
    std::map<std::string, std::string> expected;
    for (int i = 0; i < 200; ++i) {
        CString key;
        key.Format("key%d", i);
        map.SetAt(key, key + "=v");
        expected[key.GetString()] = std::string(key.GetString()) + "=v";
    }
    map["key5"] = "changed";
    expected["key5"] = "changed";
    EXPECT_TRUE(map.RemoveKey("key7"));
    EXPECT_FALSE(map.RemoveKey("key7"));
    expected.erase("key7");
    EXPECT_EQ(map.GetCount(), 199);
    CString value;
    EXPECT_TRUE(map.Lookup("key5", value));
    EXPECT_EQ(value, "changed");
    EXPECT_FALSE(map.Lookup("KEY5", value)); // keys compare with case
    EXPECT_FALSE(map.Lookup("key7", value));

    std::map<std::string, std::string> seen;
    for (POSITION pos = map.GetStartPosition(); pos;) {
        CString key;
        map.GetNextAssoc(pos, key, value);
        EXPECT_TRUE(seen.emplace(key.GetString(), value.GetString()).second) << key.GetString();
    }
    EXPECT_EQ(seen, expected);
}

TEST(CMap, OrderIsBucketThenLatestKeyFirst) {
    // Integer keys hash to key / 16; with 17 buckets: 16 -> 1, 288 -> 1 (18 % 17), 32 -> 2, 0 -> 0.
    CMap<UINT, UINT, int, int> map;
    map[32] = 1;
    map[16] = 2;
    map[0] = 3;
    map[288] = 4;
    std::vector<UINT> order;
    for (POSITION pos = map.GetStartPosition(); pos;) {
        UINT key;
        int value;
        map.GetNextAssoc(pos, key, value);
        order.push_back(key);
    }
    EXPECT_EQ(order, (std::vector<UINT>{0, 288, 16, 32}));
    EXPECT_EQ(map.GetHashTableSize(), 17u);
    map.InitHashTable(7); // 288 -> 18 % 7 = 4, 32 -> 2, 16 -> 1, 0 -> 0
    order.clear();
    for (POSITION pos = map.GetStartPosition(); pos;) {
        UINT key;
        int value;
        map.GetNextAssoc(pos, key, value);
        order.push_back(key);
    }
    EXPECT_EQ(order, (std::vector<UINT>{0, 16, 32, 288}));
    int value = 0;
    EXPECT_TRUE(map.Lookup(288, value));
    EXPECT_EQ(value, 4);
}

TEST(CMap, RemovingTheVisitedKeyDuringIterationIsSafe) {
    CMapStringToPtr map;
    int items[20];
    for (int i = 0; i < 20; ++i) {
        CString key;
        key.Format("%i", i);
        map.SetAt(key, &items[i]);
    }
    int visited = 0;
    for (POSITION pos = map.GetStartPosition(); pos;) {
        CString key;
        void* value = nullptr;
        map.GetNextAssoc(pos, key, value);
        EXPECT_TRUE(map.RemoveKey(key));
        ++visited;
    }
    EXPECT_EQ(visited, 20);
    EXPECT_TRUE(map.IsEmpty());
    EXPECT_EQ(map.GetStartPosition(), nullptr);
    POSITION none = nullptr;
    CString key;
    void* value = nullptr;
    EXPECT_TRUE(ThrowsInvalidArg([&] { map.GetNextAssoc(none, key, value); }));
}

TEST(CTypedPtrMap, OwnedRecordsByText) {
    CTypedPtrMap<CMapStringToPtr, CString, Record*> records;
    auto a = std::make_unique<Record>(Record{1});
    records.SetAt(CString("a"), a.get());
    records["b"] = nullptr;
    Record* found = nullptr;
    EXPECT_TRUE(records.Lookup("a", found));
    EXPECT_EQ(found, a.get());
    EXPECT_TRUE(records.Lookup("b", found));
    EXPECT_EQ(found, nullptr);
    std::set<std::string> keys;
    for (POSITION pos = records.GetStartPosition(); pos;) {
        CString key;
        Record* record = nullptr;
        records.GetNextAssoc(pos, key, record);
        keys.insert(key.GetString());
    }
    EXPECT_EQ(keys, (std::set<std::string>{"a", "b"}));
    EXPECT_TRUE(records.RemoveKey("a"));
    EXPECT_EQ(records.GetCount(), 1);
}

} // namespace
