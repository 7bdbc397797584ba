// The device's side records in its element: the CL-Bus register identifiers, the constants and
// two RSS feeds, written where the device puts them and read back into a fresh device.
#include "ModelTestSupport.h"
#include "RssFeedTestSupport.h"
#include "WorkspaceTestSupport.h"

#include "app/sidefiles/CRSSFeedConfigCollection.h"
#include "app/sidefiles/NYXConstantsConfigCollection.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

using modeltest::Device;

// The element `tag` (its first line to its end line) as the device writes it at depth 1.
std::string Element(const CVARDOTroviBox& device, const std::string& tag, std::size_t occurrence = 0) {
    // Writing the device at depth 0 puts its direct children behind exactly one tab, which is what
    // the search below looks for.
    std::ostringstream stream;
    EXPECT_TRUE(device.streamElement(stream, "CONFIG", 0));
    const std::string text = stream.str();
    std::size_t start = 0;
    for (std::size_t i = 0; i <= occurrence; ++i) {
        // The line break and the single tab in front keep deeper elements of the same name from
        // matching. As start stands on that line break, going on from start + 1 finds the next
        // element and not the same one again.
        start = text.find("\n\t<" + tag + ">\n", i == 0 ? 0 : start + 1);
        if (start == std::string::npos)
            return "";
    }
    // The end line is searched without a line break before its tab, so a deeper end line of the
    // same name would match too. The tags asked for in this test have no child of their own name.
    const std::string end = "\t</" + tag + ">\n";
    const std::size_t stop = text.find(end, start);
    // The text begins one past the line break that start stands on, so that one character is also
    // taken off the length. The result ends with the line break after the end tag.
    return stop == std::string::npos ? "" : text.substr(start + 1, stop + end.size() - start - 1);
}

// The two values go into the text as they are, so the caller passes them already escaped, as with
// 2.8.0&amp;1 below.
std::string Registers(const char* third, const char* last) {
    std::string text = "\t<CLBUS_OBISKZ>\n";
    for (int i = 1; i <= 32; ++i) {
        const std::string name = (i < 10 ? "REG0" : "REG") + std::to_string(i);
        // Registers other than 1, 3 and 32 are expected as empty elements; they are written all
        // the same, not left out.
        const char* value = i == 1 ? "1.8.0" : i == 3 ? third : i == 32 ? last : "";
        text += "\t\t<" + name + ">" + value + "</" + name + ">\n";
    }
    return text + "\t</CLBUS_OBISKZ>\n";
}

TEST(DeviceSideRecords, AreWrittenInTheDeviceElementAndReadBackIntoAFreshDevice) {
    // Declared first, the application object is destroyed last, after both devices and the folder.
    modeltest::ModelApp app;
    apptest::TempFolder folder("device_side_records");
    Device device = modeltest::NewDevice("r1", "DEVICE_ROUTER");
    // This reference, like the two below, points into the device's own records. It is used again
    // in the last check, so the device has to live until then.
    CVARDOCLBusObisKz& registers = *device->GetCalibrationCollection()->GetCLBusObisKz();
    registers.SetRegister(0, "1.8.0");
    registers.SetRegister(2, "C.1.0");
    registers.SetRegister(31, "2.8.0&1");
    NYXConstantsConfigCollection& constants = *device->GetConfigurationCollection()->GetConstants();
    // The larger ID is added first, because the constants are to be written in the order of their
    // IDs. The feeds further down keep the order in which they were added.
    for (int id : {65101, 65100}) {
        auto* constant = new NYXConstantsConfig;
        constant->SetId(id);
        constant->SetName(("K" + std::to_string(id)).c_str());
        // The value 1e6 is expected as 1e+06, the form that six significant digits give to a
        // number with seven places before the point, while 0.25 stays in plain notation.
        constant->SetValue(id == 65100 ? 0.25 : 1e6);
        constants.Add(id, constant);
    }
    CRSSFeedConfigCollection& feeds = *device->GetRssFeedConfigCollection();
    // The first feed has one token with a unit and the second has none, which shows both forms: a
    // TOKEN block with its children, and no such block at all.
    feeds.Add(feedtest::NewFeed("Wetter", 15, false, "/wetter", "10.0.0.9", {{"Temp:", "°C"}}));
    feeds.Add(feedtest::NewFeed("Strompreis", 60, true, "/preis?zone=1", "preise.example.org:81", {}));

    // The ampersand set in the last register as plain text must appear escaped in the element,
    // while the record itself keeps the plain form.
    EXPECT_EQ(Element(*device.get(), "CLBUS_OBISKZ"), Registers("C.1.0", "2.8.0&amp;1"));
    EXPECT_EQ(Element(*device.get(), "CONSTANTS"), "\t<CONSTANTS>\n"
                                                   "\t\t<CONSTANT ID = \"65100\">\n"
                                                   "\t\t\t<NAME>K65100</NAME>\n"
                                                   "\t\t\t<VALUE>0.25</VALUE>\n"
                                                   "\t\t</CONSTANT>\n"
                                                   "\t\t<CONSTANT ID = \"65101\">\n"
                                                   "\t\t\t<NAME>K65101</NAME>\n"
                                                   "\t\t\t<VALUE>1e+06</VALUE>\n"
                                                   "\t\t</CONSTANT>\n"
                                                   "\t</CONSTANTS>\n");
    // The degree sign is the single byte B0 here, not its two UTF-8 bytes. The literal is split
    // after it because the C that follows is a hexadecimal digit and would otherwise become part
    // of the escape.
    EXPECT_EQ(Element(*device.get(), "RSSFeedConfig"), "\t<RSSFeedConfig>\n"
                                                       "\t\t<FEEDNAME>Wetter</FEEDNAME>\n"
                                                       "\t\t<REQUEST>/wetter</REQUEST>\n"
                                                       "\t\t<IP>10.0.0.9</IP>\n"
                                                       "\t\t<FLASH>FALSE</FLASH>\n"
                                                       "\t\t<MINUTECYCLE>15</MINUTECYCLE>\n"
                                                       "\t\t<TOKEN>\n"
                                                       "\t\t\t<TOKEN>Temp:</TOKEN>\n"
                                                       "\t\t\t<UNIT>\xB0"
                                                       "C</UNIT>\n"
                                                       "\t\t</TOKEN>\n"
                                                       "\t</RSSFeedConfig>\n");
    // Occurrence 1 is the second feed: each feed is an element of its own directly below the
    // device, with no list element around them.
    EXPECT_EQ(Element(*device.get(), "RSSFeedConfig", 1), "\t<RSSFeedConfig>\n"
                                                          "\t\t<FEEDNAME>Strompreis</FEEDNAME>\n"
                                                          "\t\t<REQUEST>/preis?zone=1</REQUEST>\n"
                                                          "\t\t<IP>preise.example.org:81</IP>\n"
                                                          "\t\t<FLASH>TRUE</FLASH>\n"
                                                          "\t\t<MINUTECYCLE>60</MINUTECYCLE>\n"
                                                          "\t</RSSFeedConfig>\n");

    const std::string path = folder.Path("geraet.qxc");
    ASSERT_TRUE(device->SaveConfigurationAndCalibrationToFile(path.c_str()));
    EXPECT_TRUE(modeltest::XmllintAccepts(path));
    // This device is created bare, without the name and type given to the first, so the records
    // compared below can only have come from the file.
    Device fresh(new CVARDOTroviBox);
    ASSERT_TRUE(fresh->OpenConfigurationAndCalibrationFromFile(path.c_str()));
    // Element gives an empty text for a missing element, and two of those would be equal. That
    // cannot hide a loss here, because the checks above have already compared the first device's
    // elements with full texts.
    for (const char* tag : {"CLBUS_OBISKZ", "CONSTANTS"})
        EXPECT_EQ(Element(*fresh.get(), tag), Element(*device.get(), tag)) << tag;
    // The loop below looks at two feeds only, so a third one would go unnoticed without this
    // count.
    ASSERT_EQ(fresh->GetRssFeedConfigCollection()->GetSize(), 2);
    for (std::size_t feed : {0u, 1u})
        EXPECT_EQ(Element(*fresh.get(), "RSSFeedConfig", feed), Element(*device.get(), "RSSFeedConfig", feed)) << feed;
    // The record's own comparison looks at the register values in memory, after the escaping in
    // the file has been undone.
    EXPECT_TRUE(*fresh->GetCalibrationCollection()->GetCLBusObisKz() == registers);
}

} // namespace
