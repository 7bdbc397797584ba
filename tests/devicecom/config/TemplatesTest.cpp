// The device's template list: its record of 22-byte templates and the list members.
#include "ConfigTestSupport.h"

#include "devicecom/objects/CNYXTemplates.h"

using namespace config_test;

namespace {

struct Template {
    int number, type, revision, xStart, yStart, xCount, yCount, z;
    std::string name;
};

HRESULT Add(CNYXTemplates* templates, const Template& t) {
    return templates->AddTemplate(I4(t.number), I4(t.type), I4(t.revision), I4(t.xStart), I4(t.yStart), I4(t.xCount),
                                  I4(t.yCount), I4(t.z), CComBSTR(t.name.c_str()));
}

Template At(CNYXTemplates* templates, int position) {
    CComVariant number, type, revision, xStart, yStart, xCount, yCount, z;
    CComBSTR name;
    EXPECT_EQ(templates->GetTemplateAt(I4(position), &number, &type, &revision, &xStart, &yStart, &xCount, &yCount, &z,
                                       &name),
              S_OK);
    EXPECT_EQ(number.vt, VT_UI1);
    EXPECT_EQ(type.vt, VT_UI2);
    EXPECT_EQ(revision.vt, VT_UI2);
    return {number.bVal, type.uiVal,  revision.uiVal, xStart.bVal, yStart.bVal,
            xCount.bVal, yCount.bVal, z.bVal,         TextOf(name)};
}

long CountOf(CNYXTemplates* templates) {
    CComVariant count;
    EXPECT_EQ(templates->get_Count(&count), S_OK);
    return count.lVal;
}

TEST(NYXTemplates, StreamsTheGoldenRecordAndBuildsItBack) {
    Made<CNYXTemplates> templates;
    ASSERT_EQ(Add(templates.get(), {7, 0x0102, 0x0304, 5, 6, 18, 3, 9, "Boiler-Room-A"}), S_OK);
    const std::string golden = "A5"
                               "07 0201 0403 05 06 32 09 0000" +
                               HexOf("Boiler-Room") + "00";
    EXPECT_EQ(ToHex(StreamOf(templates.get())), HexText(golden));

    Made<CNYXTemplates> read;
    ASSERT_TRUE(BuildFrom(read.get(), Hex(golden)));
    ASSERT_EQ(CountOf(read.get()), 1);
    const Template t = At(read.get(), 0);
    EXPECT_EQ(t.number, 7);
    EXPECT_EQ(t.type, 0x0102);
    EXPECT_EQ(t.revision, 0x0304);
    EXPECT_EQ(t.xCount, 2) << "18 keeps its low four bits";
    EXPECT_EQ(t.yCount, 3);
    EXPECT_EQ(t.z, 9);
    EXPECT_EQ(t.name, "Boiler-Room") << "a name of 14 characters keeps 11";
}

TEST(NYXTemplates, EmptyListAndForeignRecords) {
    Made<CNYXTemplates> templates;
    EXPECT_EQ(ToHex(StreamOf(templates.get())), "A500");
    EXPECT_TRUE(BuildFrom(templates.get(), Hex("A500")));
    EXPECT_EQ(CountOf(templates.get()), 0);

    ASSERT_EQ(Add(templates.get(), {1, 0, 0, 0, 0, 0, 0, 0, "kept"}), S_OK);
    LogCapture log;
    EXPECT_TRUE(BuildFrom(templates.get(), Hex("5A 07" + std::string(2 * 21, '1'))));
    EXPECT_TRUE(log.Logged("CNYXTemplates::build - no data"));
    EXPECT_EQ(CountOf(templates.get()), 1);
}

TEST(NYXTemplates, BuildSkipsEmptySlotsAndPartialTemplates) {
    const std::string slot = std::string(2 * 21, '3');
    const std::string record = "A5"
                               "00" +
                               slot + "FF" + slot + "02" + slot + "0304";
    Made<CNYXTemplates> templates;
    ASSERT_TRUE(BuildFrom(templates.get(), Hex(record)));
    ASSERT_EQ(CountOf(templates.get()), 1) << "slots 0 and 255 are empty, 2 bytes are no template";
    EXPECT_EQ(At(templates.get(), 0).number, 2);
}

TEST(NYXTemplates, TwentyThreeTemplatesFitTwentyFourDoNot) {
    Made<CNYXTemplates> templates;
    for (int i = 1; i <= 23; ++i)
        ASSERT_EQ(Add(templates.get(), {i, 0, 0, 0, 0, 0, 0, 0, "t"}), S_OK);
    EXPECT_EQ(StreamOf(templates.get()).laenge(), 508);
    ASSERT_EQ(Add(templates.get(), {24, 0, 0, 0, 0, 0, 0, 0, "t"}), S_OK);
    LogCapture log;
    zuk::DString out;
    EXPECT_FALSE(templates->stream(out));
    EXPECT_EQ(out.laenge(), 530) << "the bytes stay";
    EXPECT_TRUE(log.Logged("CNYXTemplates::stream - stream size exceeds 512 bytes"));
}

TEST(NYXTemplates, PositionsOutsideTheListAreInvalidArguments) {
    Made<CNYXTemplates> templates;
    CComVariant number, type, revision, xStart, yStart, xCount, yCount, z;
    CComBSTR name;
    EXPECT_EQ(templates->GetTemplateAt(I4(0), &number, &type, &revision, &xStart, &yStart, &xCount, &yCount, &z, &name),
              E_INVALIDARG);
    EXPECT_EQ(templates->RemoveTemplateAt(I4(0)), E_INVALIDARG);
    ASSERT_EQ(Add(templates.get(), {1, 0, 0, 0, 0, 0, 0, 0, "a"}), S_OK);
    ASSERT_EQ(Add(templates.get(), {2, 0, 0, 0, 0, 0, 0, 0, "b"}), S_OK);
    EXPECT_EQ(templates->GetTemplateAt(I4(2), &number, &type, &revision, &xStart, &yStart, &xCount, &yCount, &z, &name),
              E_INVALIDARG);
    EXPECT_EQ(templates->RemoveTemplateAt(I4(-1)), E_INVALIDARG);
    EXPECT_TRUE(FAILED(Add(templates.get(), {300, 0, 0, 0, 0, 0, 0, 0, "c"}))) << "300 is no byte";
    EXPECT_EQ(CountOf(templates.get()), 2);

    ASSERT_EQ(templates->RemoveTemplateAt(I4(0)), S_OK);
    EXPECT_EQ(At(templates.get(), 0).name, "b");
    ASSERT_EQ(templates->RemoveAll(), S_OK);
    EXPECT_EQ(CountOf(templates.get()), 0);
}

} // namespace
