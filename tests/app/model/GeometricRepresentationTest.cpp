// The drawn object's record: its 43 children in write order, read back whole, unknown and
// wrongly cased tags skipped.
#include "app/model/CVARDOGeometricRepresentation.h"

#include "zukcommon/CXmlTreeBuilder.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The order is what the test measures against: the tag at index i is expected on output line i +
// 1, after the opening line. The index also gives the test value, so a tag inserted in the middle
// shifts the numbers of all that follow.
const std::vector<std::string> kTags = {"LEFT",
                                        "TOP",
                                        "RIGHT",
                                        "BOTTOM",
                                        "POS_X",
                                        "POS_Y",
                                        "WIDTH",
                                        "HEIGHT",
                                        "ANGLE",
                                        "PEN_SIZE",
                                        "PEN_STYLE",
                                        "PEN_WIDTH_X",
                                        "PEN_WIDTH_Y",
                                        "PEN_COLOR",
                                        "BRUSH",
                                        "BRUSH_STYLE",
                                        "BRUSH_HATCH",
                                        "BRUSH_COLOR",
                                        "FONT_NAME",
                                        "FONT_HEIGHT",
                                        "FONT_WIDTH",
                                        "FONT_ESCAPEMENT",
                                        "FONT_ORIENTATION",
                                        "FONT_WEIGHT",
                                        "FONT_ITALIC",
                                        "FONT_UNDERLINE",
                                        "FONT_STRIKEOUT",
                                        "FONT_CHARSET",
                                        "FONT_OUTPRECISION",
                                        "FONT_CLIPPRECISION",
                                        "FONT_PITCHANDFAMILY",
                                        "FONT_SIZE",
                                        "CHAR_BOLD",
                                        "CHAR_ITALIC",
                                        "CHAR_UNDERLINE",
                                        "TEXT_ALIGN",
                                        "TEXT_COLOR",
                                        "ZOOM",
                                        "IMAGE",
                                        "VISIBLE",
                                        "SELECTABLE",
                                        "RESIZABLE",
                                        "DRAGGABLE"};

// These fields are fed the text TRUE, the others a number or, for two of them, a text. A new field
// of this sort has to be listed here as well as in kTags, or it is sent a number.
const std::set<std::string> kFlags = {
    "BRUSH",          "CHAR_BOLD",    "CHAR_ITALIC",       "CHAR_UNDERLINE",     "VISIBLE",
    "SELECTABLE",     "RESIZABLE",    "DRAGGABLE",         "FONT_ITALIC",        "FONT_UNDERLINE",
    "FONT_STRIKEOUT", "FONT_CHARSET", "FONT_OUTPRECISION", "FONT_CLIPPRECISION", "FONT_PITCHANDFAMILY"};

// Written at indent 0, so the outer tags start at the margin and each child has one tab in front.
// Every child takes one line, which lets the test address it by index.
std::vector<std::string> Lines(const CVARDOGeometricRepresentation& record) {
    std::ostringstream stream;
    EXPECT_TRUE(record.streamElement(stream, "GEO", 0));
    std::vector<std::string> lines;
    std::istringstream text(stream.str());
    for (std::string line; std::getline(text, line);)
        lines.push_back(line);
    return lines;
}

TEST(GeometricRepresentation, NewRecordWritesItsChildrenInOrderAndReadsEveryFieldBack) {
    const std::vector<std::string> fresh = Lines(CVARDOGeometricRepresentation());
    // The two extra lines are the opening and closing GEO tags. The check has to stop the test on
    // a mismatch, because the loop below indexes by position.
    ASSERT_EQ(fresh.size(), kTags.size() + 2);
    EXPECT_EQ(fresh.front(), "<GEO>");
    EXPECT_EQ(fresh.back(), "</GEO>");
    for (std::size_t i = 0; i < kTags.size(); ++i)
        EXPECT_EQ(fresh[i + 1].rfind("\t<" + kTags[i] + ">", 0), 0u) << fresh[i + 1];

    // Every child with a value other than its initial one, in reverse order, plus tags to skip.
    std::string document = "<?xml version=\"1.0\"?><GEO><pos_x>77</pos_x><OTHER><LEFT>5</LEFT></OTHER>";
    // Going backwards shows that fields are found by tag and not by position. The index is
    // unsigned, so it is tested before it is lowered and the loop ends after index 0.
    for (std::size_t i = kTags.size(); i-- > 0;) {
        const std::string& tag = kTags[i];
        const bool flag = kFlags.count(tag) > 0;
        // A number is the tag's index plus one: LEFT gets 1, POS_X at index 4 gets 5, TEXT_ALIGN
        // at index 35 gets 36. The text fields carry their own tag, as in "text-IMAGE", so a
        // mix-up between them would show.
        const std::string value = tag == "IMAGE" || tag == "FONT_NAME" ? "text-" + tag
                                  : flag                               ? "TRUE"
                                                                       : std::to_string(i + 1);
        document += "<" + tag + ">" + value + "</" + tag + ">";
    }
    document += "</GEO>";
    CVARDOGeometricRepresentation read;
    ASSERT_TRUE(zuk::CXmlTreeBuilder(&read, "1.0").ReadDataString(document, true));
    const std::vector<std::string> lines = Lines(read);
    ASSERT_EQ(lines.size(), kTags.size() + 2);
    for (std::size_t i = 0; i < kTags.size(); ++i) {
        // A field that was not read would keep its initial value and produce the same line as the
        // fresh record. This needs every test value to differ from the initial one, which a
        // shifted index can upset.
        EXPECT_NE(lines[i + 1], fresh[i + 1]) << kTags[i];
        // Removing the leading tab leaves the bare element, which must occur word for word in the
        // input; a flag therefore has to be written back as TRUE in capitals.
        EXPECT_NE(document.find(lines[i + 1].substr(1)), std::string::npos) << lines[i + 1];
    }
    EXPECT_EQ(lines[5], "\t<POS_X>5</POS_X>") << "skipped tags must not reach POS_X or LEFT";
    EXPECT_EQ(lines[1], "\t<LEFT>1</LEFT>");
}

} // namespace
