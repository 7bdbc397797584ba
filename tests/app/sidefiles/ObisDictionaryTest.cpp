// The OBIS dictionary model: the names and attributes its handlers accept, the errors they
// raise, matching values against value groups, and the entity unescaping.
#include "app/sidefiles/OBISDefs.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// The event views the caller's texts, as the reader's views its own.
StartElementEvent Start(const char* name, std::vector<std::pair<std::string_view, std::string_view>> attributes = {}) {
    // Moving the list does not copy the characters, so the texts have to outlive the event. The
    // literals used in these tests last as long as the program.
    return StartElementEvent{name, std::move(attributes)};
}

// The message of the error the call raises; "" when it raises none.
template <class Call> std::string Raised(Call&& call) {
    // Only errors derived from std::exception become text; anything else passes through and fails
    // the test.
    try {
        call();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "";
}

TEST(ObisDictionary, TableNamesGiveTheirKeyOrFail) {
    struct Case {
        const char* name;
        const char* key; // null: the name fails
    };
    // A name is N, a number and a letter from B to F, in either case for the n5c tried here.
    // Leading zeros fall away, so N012B gives N12B, and a number that cannot be read counts as 0,
    // so NXB gives N0B. A number left out altogether is refused.
    const Case cases[] = {{"n5c", "N5C"},   {"N12B", "N12B"}, {"N012B", "N12B"}, {"NXB", "N0B"},   {"N5F", "N5F"},
                          {"N5A", nullptr}, {"NB", nullptr},  {"X5C", nullptr},  {"N5G", nullptr}, {"", nullptr}};
    for (const Case& c : cases) {
        // Each case needs a new dictionary, since N12B and N012B have the same key and the second
        // would count as a repeated table.
        OBISDefs defs;
        zuk::CXmlHandler* handler = nullptr;
        // The handler is assigned only if the call returns, so it stays null when the name is
        // refused.
        const std::string error = Raised([&] { handler = defs.startElement(Start("TABLE", {{"NAME", c.name}})); });
        if (c.key == nullptr) {
            EXPECT_EQ(error, "invalid table name") << c.name;
            continue;
        }
        ASSERT_EQ(error, "") << c.name;
        // startElement returns the general handler type; the cast shows that it really is a table
        // before its key is read.
        const auto* table = dynamic_cast<OBISTable*>(handler);
        ASSERT_NE(table, nullptr) << c.name;
        EXPECT_EQ(table->GetKey(), c.key);
    }
    // A table built directly checks its letter as well. The first line fixes the message, the
    // second the type of the error.
    EXPECT_EQ(Raised([] { OBISTable(1, 'G'); }), "table value group character is invalid");
    EXPECT_THROW(OBISTable(1, 'a'), std::out_of_range);
}

TEST(ObisDictionary, ASecondTableOfAKeyReadsItsRowsAndIsDropped) {
    OBISDefs defs;
    auto* first = static_cast<OBISTable*>(defs.startElement(Start("TABLE", {{"NAME", "N12B"}})));
    // The leading zero falls away, so both names give the key N12B. The second call still returns
    // a handler of its own, which can take the rows that follow in the element.
    auto* second = static_cast<OBISTable*>(defs.startElement(Start("TABLE", {{"NAME", "N012B"}})));
    EXPECT_NE(first, second);
    auto row = [](const char* value) {
        return Start("ROW", {{"TABLENUMBER", "12"}, {"VALUEGROUP", "B"}, {"GROUPVALUE", value}});
    };
    static_cast<OBISTableEntry*>(first->startElement(row("1")))->startElement(Start("TEXT", {{"LANGUAGE", "DE"}}));
    EXPECT_NO_THROW(second->startElement(row("2")));
    // The row with the value 2 went to the second table, so the first, which is the one that
    // counts, does not know it.
    EXPECT_EQ(Raised([&] { first->GetEntry(2); }), "invalid group value");
}

TEST(ObisDictionary, RowsAreCheckedAgainstTheirTable) {
    struct Case {
        const char* number;
        const char* group;
        const char* value;
        const char* error;
    };
    // The order matters, because all the cases share one table: the sixth repeats the value 7 that
    // the first one stored. The number may have a blank and a plus sign in front, but the group
    // must be exactly the letter of the table, so both c and CC fail.
    const Case cases[] = {{"5", "C", "7", ""},
                          {" +5", "C", "8", ""},
                          {"6", "C", "9", "invalid table number in table entry"},
                          {"5", "c", "9", "invalid value group in table entry"},
                          {"5", "CC", "9", "invalid value group in table entry"},
                          {"5", "C", "7", "table entry with group value already exists"},
                          {"5", "C", "-1", "group value is invalid"}};
    OBISTable table(5, 'C');
    for (const Case& c : cases) {
        EXPECT_EQ(Raised([&] {
                      table.startElement(
                          Start("ROW", {{"TABLENUMBER", c.number}, {"VALUEGROUP", c.group}, {"GROUPVALUE", c.value}}));
                  }),
                  c.error)
            << c.number << c.group << c.value;
    }
    // The row whose table number was written as \" +5\" was stored like any other.
    EXPECT_NO_THROW(table.GetEntry(8));
}

TEST(ObisDictionary, RangesTakeTheirBoundsInOrderAndRefuseValuesAbove255) {
    // The bounds may come in either order: 10 and 5 are kept as 5 to 10.
    OBISRange swapped(10, 5);
    EXPECT_EQ(swapped.GetMin(), 5u);
    EXPECT_EQ(swapped.GetMax(), 10u);
    // The limit is checked before the bounds are put in order: 300 is reported as the min value
    // because it was given first, although it is the larger one.
    EXPECT_EQ(Raised([] { OBISRange(300, 1); }), "min value exceeds obis value range");
    // As an unsigned number -1 becomes 4294967295, which is above 255 and therefore refused.
    EXPECT_EQ(Raised([] { OBISRange(static_cast<std::uint32_t>(-1), 1); }), "min value exceeds obis value range");
    EXPECT_EQ(Raised([] { OBISRange(1, 256); }), "max value exceeds obis value range");
    EXPECT_THROW(OBISRange(300, 1), std::out_of_range);

    OBISRange unset;
    EXPECT_FALSE(unset.IsValid());
    EXPECT_EQ(Raised([&] { unset.GetMin(); }), "OBISRange min value is invalid");
    EXPECT_EQ(Raised([&] { unset.GetMax(); }), "OBISRange max value is invalid");
    // An unset range simply contains nothing, whereas asking for its bounds raises an error.
    EXPECT_FALSE(unset.Contains(0));
    // A value above 255 is an error and not just outside the range, so callers must be ready for
    // an exception here.
    EXPECT_EQ(Raised([&] { swapped.Contains(256); }), "value exceeds obis value range");
    swapped.Reset();
    EXPECT_FALSE(swapped.IsMinValid());

    // A nested RANGE sets the bounds as given, unchecked.
    OBISRange nested(1, 2);
    // The null handler is returned because nothing below a nested RANGE is read. The 300 raises no
    // error, unlike in the constructor, but leaves the lower bound invalid, while the upper one
    // becomes 3.
    EXPECT_EQ(nested.startElement(Start("RANGE", {{"MIN", "300"}, {"MAX", "3"}})), zuk::gNullHandler);
    EXPECT_FALSE(nested.IsMinValid());
    EXPECT_EQ(nested.GetMax(), 3u);
}

TEST(ObisDictionary, GroupsAcceptNumbersByRangeAndTextsExactly) {
    OBISValueGroup group('B');
    // The bounds 10 and 0 are swapped here too, so the group accepts 0 to 10, and the VALUE
    // element adds the text X.
    group.startElement(Start("RANGELIST"))->startElement(Start("RANGE", {{"MIN", "10"}, {"MAX", "0"}}));
    group.startElement(Start("VALUE"))->data(DataEvent{"X"});
    struct Case {
        const char* value;
        bool accepted;
    };
    // A value is read as a number for the ranges, so +7 and -0 count as 7 and 0, and an empty text
    // counts as 0. The text 7a is no number and equals no listed text, so it is refused, as is x,
    // because case matters.
    const Case cases[] = {{"7", true},   {"+7", true},  {" 0", true}, {"X", true},  {"x", false},
                          {"7a", false}, {"11", false}, {"", true},   {"-0", true}, {"-1", false}};
    for (const Case& c : cases)
        EXPECT_EQ(group.Accepts(c.value), c.accepted) << c.value;
    // Above 255 the answer is an exception and not false; 11 was merely refused.
    EXPECT_EQ(Raised([&] { group.Accepts("300"); }), "value exceeds obis value range");

    OBISValueGroup eight('D');
    // A listed value is compared as text, so 08 does not match 8, although a range containing 8
    // would take it as a number.
    eight.AddValue("8");
    EXPECT_TRUE(eight.Accepts("8"));
    EXPECT_FALSE(eight.Accepts("08"));
}

TEST(ObisDictionary, ACodeMatchesOnlyWhenEveryGivenGroupAccepts) {
    OBISCode code;
    for (auto [letter, value] : {std::pair{"C", "1"}, {"D", "8"}, {"E", "0"}})
        code.startElement(Start(letter))->startElement(Start("VALUE"))->data(DataEvent{value});
    const OBISCode::GroupValues values{{'C', "1"}, {'D', "8"}, {'E', "0"}, {'F', "255"}};
    // The code has no group for F yet, and a value given for a missing group counts as a mismatch.
    // Once F accepts 255, the same values match.
    EXPECT_FALSE(code.Matches(values));
    code.startElement(Start("F"))->startElement(Start("VALUE"))->data(DataEvent{"255"});
    EXPECT_TRUE(code.Matches(values));
    EXPECT_FALSE(code.Matches({{'C', "2"}}));
    // The reverse is allowed: the groups C, E and F of the code are not consulted when no value is
    // given for them.
    EXPECT_TRUE(code.Matches({{'D', "8"}}));
    // A second group of a letter reads its element and is dropped.
    code.startElement(Start("F"))->startElement(Start("VALUE"))->data(DataEvent{"1"});
    EXPECT_FALSE(code.GetValueGroup('F').Accepts("1"));
    // Adding a group directly raises an error for a repeated letter, unlike the same repetition in
    // an element.
    EXPECT_EQ(Raised([&] { code.AddValueGroup(new OBISValueGroup('C')); }), "value group already exists");
    EXPECT_EQ(Raised([&] { code.GetValueGroup('A'); }), "value group name is invalid");
}

TEST(ObisDictionary, TextsAreOnePerLanguageAndInfoCarriesItsLine) {
    OBISCode code;
    code.startElement(Start("TEXT", {{"LANGUAGE", "DE"}}))->data(DataEvent{"Zähler"});
    // Languages are compared exactly, so de is a language of its own and does not collide with DE.
    code.startElement(Start("TEXT", {{"LANGUAGE", "de"}}))->data(DataEvent{"klein"});
    EXPECT_EQ(Raised([&] {
                  code.startElement(Start("TEXT", {{"LANGUAGE", "DE"}}));
              }),
              "obis code description already exists for language");
    // The refused third element has not touched the text stored first.
    EXPECT_EQ(code.GetText("DE"), "Zähler");
    EXPECT_EQ(Raised([&] { code.GetText("EN"); }), "invalid language specification string");
    // Without an INFO element, asking for the line is an error; there is no default such as 0.
    EXPECT_EQ(Raised([&] { code.GetLineNumber(); }), "line number is invalid");
    code.startElement(Start("INFO", {{"LINE", "42"}}))->data(DataEvent{"Quelle"});
    EXPECT_EQ(code.GetLineNumber(), 42);
    EXPECT_EQ(code.GetInfo(), "Quelle");

    OBISTableEntry entry(3);
    // The start of the element already takes the language, even though no text follows, so the
    // next one for EN is refused.
    entry.startElement(Start("TEXT", {{"LANGUAGE", "EN"}}));
    EXPECT_EQ(Raised([&] {
                  entry.startElement(Start("TEXT", {{"LANGUAGE", "EN"}}));
              }),
              "obis table entry already exists for language");
    // The entry can be built with -1; the error comes only when its group value is asked for.
    EXPECT_EQ(Raised([] { OBISTableEntry(-1).GetGroupValue(); }), "group value is invalid");
}

TEST(ObisDictionary, UnescapeReplacesEachEntityAsLongAsTheTextHoldsIt) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // A result that holds an entity again is replaced once more: &amp;amp; becomes &amp; and then
    // &, and &amp;lt; becomes &lt; and then <. The numbered entities give single bytes, 196 being
    // C4. An unknown number and an entity without its semicolon stay as they are.
    const Case cases[] = {{"&#196;&#214;&#220;&#228;&#246;&#252;&#223;", "\xC4\xD6\xDC\xE4\xF6\xFC\xDF"},
                          {"&amp;amp;", "&"},
                          {"&amp;lt;", "<"},
                          {"a &apos;b&apos; &quot;c&quot; &gt;", "a 'b' \"c\" >"},
                          {"&#999; &#228", "&#999; &#228"},
                          {"", ""}};
    for (const Case& c : cases)
        EXPECT_EQ(OBISDefs::Unescape(c.text), c.expected) << c.text;
}

} // namespace
