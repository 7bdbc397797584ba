// The data tree in the real main frame: the channels of a device's programs with the images of
// their kind and read data, sub-channels where the kind has them, in sheet order; the variable
// branches of the connected device and their rebuilds; deleting read data.
#include "TreeFixture.h"

#include "app/records/CVARDOChannel.h"
#include "app/model/CVARDODataSimple.h"
#include "app/model/CVARDOWorkSpace.h"
#include "app/programs/CVARDOGlobalVariable.h"
#include "app/programs/CVARDONetworkVariable.h"
#include "app/ui/Resource.h"
#include "app/ui/controls/CVARDOListCtrl.h"
#include "app/ui/dataviews/CVARDOTableFormView.h"

#include "afxwin/testing/WindowTesting.h"

namespace {

using afxwin::testing::ModalResponder;
using treetest::Device;
using treetest::TreeProgram;

// A channel of the device `deviceId` as a read gives it: its id is the device's, "::" and the
// entry's.
CVARDOChannel* NewChannel(const CString& deviceId, const char* name, const char* type, long x, long y, long z,
                          bool withValue) {
    auto* channel = new CVARDOChannel();
    // The name is the last part of the id, so channels of one device need different names to be
    // told apart by id.
    channel->SetId(deviceId + "::" + name);
    channel->SetName(name);
    channel->SetUnit("kWh");
    channel->SetType(type);
    channel->SetXPosition(x);
    channel->SetYPosition(y);
    channel->SetZPosition(z);
    // Without a value the channel gets no data object at all, which the tree shows like a channel
    // that was never read. With one it holds a single sample, 21.5.
    if (withValue) {
        auto* data = new CVARDODataSimple();
        data->AddData(46000.0, 21.5);
        channel->SetData(data);
    }
    return channel;
}

class DataTreeTest : public TreeProgram {
protected:
    void SetUp() override {
        TreeProgram::SetUp();
        OpenWorkspace(treetest::SampleWorkspace());
        // The device is reached through the id of its tree item, so the workspace has to be open
        // and the data tree filled by now.
        central = doc.GetWorkSpace()->GetDeviceWithId(Data().GetIDFromItem(ItemWithLabel(Data(), "Zentrale")));
        ASSERT_NE(central.get(), nullptr);
        auto* program = new CVARDOProgram();
        program->SetId(central->GetId() + "::prog-1");
        program->SetName("Heizkreis");
        program->SetNumberText("1");
        program->SetProgramNumber(0);
        // Added out of sheet order: the tree shows row 0 first, then row 1.
        program->AddChannel(NewChannel(central->GetId(), "Pumpe", "DEF_CALCULATOR", 3, 1, 0, true));
        // Sheet order goes by row (y) first and by column (x) within it. Row 0 gives Modbus at 1
        // and Vorlauf at 5, row 1 gives Zähler at 0 and Pumpe at 3; Zähler has the smallest column
        // and still comes third.
        program->AddChannel(NewChannel(central->GetId(), "Vorlauf", "DEF_READ_TEMP", 5, 0, 0, false));
        CVARDOChannel* modbus = NewChannel(central->GetId(), "Modbus", "DEF_READ_MODBUS", 1, 0, 0, true);
        // The sub-channels hang on the Modbus channel and are not added to the program, so they
        // appear one level lower in the tree.
        modbus->AddSubChannel(NewChannel(central->GetId(), "Register 1", "DEF_READ_MODBUS", 0, 0, 0, false));
        modbus->AddSubChannel(NewChannel(central->GetId(), "Register 2", "DEF_READ_MODBUS", 1, 0, 0, false));
        program->AddChannel(modbus);
        program->AddChannel(NewChannel(central->GetId(), "Z\xE4hler", "DEF_READ_MBUS", 0, 1, 0, true));
        ASSERT_TRUE(central->AddChannelsProgram(program));
        auto* variable = new CVARDONetworkVariable();
        variable->SetId("300");
        variable->SetIndex("1");
        variable->SetName("Aussentemperatur");
        // The literal is split because C is a hexadecimal digit: written in one piece, the escape
        // would take it in as part of the number.
        variable->SetUnit("\xB0"
                          "C");
        ASSERT_TRUE(central->GetNetworkVariableCollection()->AddVariable(variable));
    }
    int Image(HTREEITEM item, bool selected) {
        // Both start at -1, which is no image index, so a call that leaves them untouched cannot
        // pass for a match.
        int image = -1, selectedImage = -1;
        Data().GetTreeCtrl().GetItemImage(item, image, selectedImage);
        return selected ? selectedImage : image;
    }
    // Joins the labels of the direct children in tree order, with a bar after each one, the last
    // included. Deeper levels are not visited, and an item without children gives an empty string.
    std::string Below(const char* label) {
        CTreeCtrl& tree = Data().GetTreeCtrl();
        std::string text;
        for (HTREEITEM item = tree.GetChildItem(ItemWithLabel(Data(), label)); item != nullptr;
             item = tree.GetNextSiblingItem(item))
            text += std::string(tree.GetItemText(item)) + "|";
        return text;
    }

    Device central;
};

TEST_F(DataTreeTest, ChannelImagesFollowTheirKindAndReadData) {
    struct Case {
        const char* type;
        bool withData;
        bool withValue;
        int image, selected;
        bool subChannels;
    };
    // Bus types have images 25 and 26 whether or not they hold data, and some of them allow
    // sub-channels. For the other types the data decides: 5 and 6 with a sample, 17 and 18
    // without. A data object with no sample in it counts as no data, as the second calculator row
    // shows.
    const Case cases[] = {
        {"DEF_READ_MBUS", true, true, 25, 26, false},    {"DEF_CLBUS", false, false, 25, 26, false},
        {"DEF_READ_MODBUS", false, false, 25, 26, true}, {"DEF_SBUS", true, true, 25, 26, true},
        {"def_lonbus", false, false, 25, 26, true},      {"DEF_CALCULATOR", true, true, 5, 6, false},
        {"DEF_CALCULATOR", true, false, 17, 18, false},  {"DEF_TIMER", false, false, 17, 18, false},
    };
    for (const Case& c : cases) {
        CVARDOChannel channel;
        channel.SetType(c.type);
        // Three states are told apart: no data object, an empty one, and one with a sample.
        if (c.withData) {
            auto* data = new CVARDODataSimple();
            if (c.withValue)
                data->AddData(46000.0, 1.0);
            channel.SetData(data);
        }
        const CVARDODataTreeView::ChannelLook look = CVARDODataTreeView::LookOfChannel(channel);
        EXPECT_EQ(look.image, c.image) << c.type;
        EXPECT_EQ(look.selectedImage, c.selected) << c.type;
        EXPECT_EQ(look.subChannels, c.subChannels) << c.type;
    }
}

TEST_F(DataTreeTest, ProgramsShowTheirChannelsInSheetOrderAndOnlyTheConnectedDeviceItsVariables) {
    // The first update runs with no connected device. The variable set up for the router exists in
    // the model already, yet its branch must stay out of the tree.
    ASSERT_TRUE(Data().UpdateTreeView());
    EXPECT_EQ(Below("Zentrale"), "Programm: \"Heizkreis\"|") << "not connected: no variables";
    EXPECT_EQ(Below("Programm: \"Heizkreis\""), "Modbus [kWh]|Vorlauf [kWh]|Z\xE4hler [kWh]|Pumpe [kWh]|");
    EXPECT_EQ(Below("Modbus [kWh]"), "Register 1 [kWh]|Register 2 [kWh]|");
    EXPECT_EQ(Below("Z\xE4hler [kWh]"), "") << "M-Bus channels have no sub-channels";
    EXPECT_EQ(Image(ItemWithLabel(Data(), "Pumpe [kWh]"), false), 5);
    // Vorlauf was added without data, so its selected image is 18, while Pumpe has a sample and
    // shows 5.
    EXPECT_EQ(Image(ItemWithLabel(Data(), "Vorlauf [kWh]"), true), 18);
    EXPECT_EQ(Image(ItemWithLabel(Data(), "Register 2 [kWh]"), false), 25);
    EXPECT_EQ(Image(ItemWithLabel(Data(), "Programm: \"Heizkreis\""), false), 4);

    // Makes the router the connected device; the tree takes this up at the next update. The branch
    // of global variables then appears although the test added none.
    view.ConnectedUnit().SetDevice(central);
    ASSERT_TRUE(Data().UpdateTreeView());
    EXPECT_EQ(Below("Zentrale"), "Programm: \"Heizkreis\"|Netzwerkvariablen|Globalvariablen|");
    EXPECT_EQ(Below("Netzwerkvariablen"), "Aussentemperatur 300 [\xB0"
                                          "C]|");
    // The selected image of the connected router is 8; after the disconnection at the end of the
    // case it is 7 again.
    EXPECT_EQ(Image(ItemWithLabel(Data(), "Zentrale"), true), 8);
    EXPECT_EQ(Image(ItemWithLabel(Data(), "Netzwerkvariablen"), false), 22);

    // Branch rebuilds: the branch goes after the device's other children.
    auto* second = new CVARDONetworkVariable();
    // The second variable gets no unit, so its label ends in empty brackets.
    second->SetId("301");
    second->SetIndex("2");
    second->SetName("Innen");
    ASSERT_TRUE(central->GetNetworkVariableCollection()->AddVariable(second));
    ASSERT_TRUE(Data().UpdateFromConnectedDeviceAllNetworkVariables());
    // With P, N and G for programs, network and global variables, the order begins as P N G.
    // Rebuilding N gives P G N, rebuilding P gives G N P, and rebuilding G gives N P G.
    EXPECT_EQ(Below("Zentrale"), "Programm: \"Heizkreis\"|Globalvariablen|Netzwerkvariablen|");
    EXPECT_EQ(Below("Netzwerkvariablen"), "Aussentemperatur 300 [\xB0"
                                          "C]|Innen 301 []|");
    ASSERT_TRUE(Data().UpdateFromConnectedDeviceAllPrograms());
    EXPECT_EQ(Below("Zentrale"), "Globalvariablen|Netzwerkvariablen|Programm: \"Heizkreis\"|");
    ASSERT_TRUE(Data().UpdateFromConnectedDeviceAllGlobalVariables());
    EXPECT_EQ(Below("Zentrale"), "Netzwerkvariablen|Programm: \"Heizkreis\"|Globalvariablen|");

    // A disconnection gives the routers their images back and leaves the branches.
    ASSERT_TRUE(Data().SetAllDevicesWithDisconectedImage());
    EXPECT_EQ(Image(ItemWithLabel(Data(), "Zentrale"), true), 7);
    EXPECT_NE(ItemWithLabel(Data(), "Netzwerkvariablen"), nullptr);
}

// Runs the command twice, first refused and then confirmed. The call counts are checked after both
// runs, so a count of 1 also shows that the refused run left the table and the chart alone.
TEST_F(DataTreeTest, DeletingReadDataAnsweredJaRemovesTheProgramsFromModelAndTree) {
    ASSERT_TRUE(Data().UpdateTreeView());
    Data().SelectItem(ItemWithLabel(Data(), "Zentrale"));
    EXPECT_TRUE(Enabled(Data(), ID_VARDO_REMOVE_READ_DATA)) << "programs known, connected or not";
    {
        // The responder has to be in place before the command, because the question is modal and
        // Command does not return until it is answered. The block ends its life before the next
        // one is set up.
        ModalResponder responder;
        CString question;
        treetest::ExpectQuestion(responder, IDCANCEL, question);
        Command(Data(), ID_VARDO_REMOVE_READ_DATA);
        EXPECT_EQ(question, "Wollen Sie wirklich gelesenen Daten l\xF6schen?");
    }
    EXPECT_EQ(central->GetCountPrograms(), 1) << "Nein changes nothing";
    {
        ModalResponder responder;
        CString question;
        treetest::ExpectQuestion(responder, IDOK, question);
        Command(Data(), ID_VARDO_REMOVE_READ_DATA);
    }
    EXPECT_EQ(central->GetCountPrograms(), 0);
    EXPECT_EQ(Below("Zentrale"), "");
    EXPECT_EQ(calls.Count("table:remove"), 1);
    EXPECT_EQ(calls.Count("graphic:remove"), 1);
    // With the programs gone there is nothing left to delete, so the command is disabled for the
    // same device.
    Data().SelectItem(ItemWithLabel(Data(), "Zentrale"));
    EXPECT_FALSE(Enabled(Data(), ID_VARDO_REMOVE_READ_DATA));
}

// The table and the chart show channels of the programs that go: they let them go while they
// still exist, so that neither is left with them when the tree's deletion then fails.
TEST_F(DataTreeTest, DeletingReadDataEmptiesTheTableAndChartBeforeTheProgramsGo) {
    ASSERT_TRUE(Data().UpdateTreeView());
    Data().SelectItem(ItemWithLabel(Data(), "Zentrale"));
    // Starts at -1 to tell the failures apart: -1 means the table was never asked to remove
    // anything, 0 that it was asked after the programs had gone.
    int programsAtRemove = -1;
    int programsAtChartRemove = -1;
    // Runs inside the command, at the moment the table is told to let its channels go, and notes
    // how many programs the device still has.
    frame->table.removing = [&] { programsAtRemove = central->GetCountPrograms(); };
    frame->graphic.removing = [&] { programsAtChartRemove = central->GetCountPrograms(); };
    {
        ModalResponder responder;
        CString question;
        treetest::ExpectQuestion(responder, IDOK, question);
        Command(Data(), ID_VARDO_REMOVE_READ_DATA);
    }
    // The hooks refer to local variables of this test, so they are cleared before those go out of
    // scope.
    frame->table.removing = nullptr;
    frame->graphic.removing = nullptr;
    EXPECT_EQ(programsAtRemove, 1);
    EXPECT_EQ(programsAtChartRemove, 1);
    EXPECT_EQ(central->GetCountPrograms(), 0);
}

// The frame's own table view showing a channel of the programs that go: it is emptied, and the
// channel's data goes with the programs while nothing refers to it any more.
TEST_F(DataTreeTest, DeletingReadDataEmptiesTheRealTableShowingAChannel) {
    // Has to be set before the table view is fetched, so that the frame hands out its real view;
    // the last line of the case switches it back.
    frame->realTable = true;
    CVARDOTableFormView* table = frame->GetTableFormView();
    ASSERT_NE(table, nullptr);
    // The view is made ready by hand with the message that a frame sends to its views once they
    // are created.
    table->SendMessage(WM_INITIALUPDATE, 0, 0);
    ASSERT_TRUE(Data().UpdateTreeView());
    Data().SelectItem(ItemWithLabel(Data(), "Pumpe [kWh]"));
    // Puts the channel into the table first, so that the deletion below meets a view that still
    // refers to its data.
    Command(Data(), ID_VARDO_DATA_IN_TABLE_VIEW);
    ASSERT_NE(table->GetTable(), nullptr);
    ASSERT_EQ(table->GetTable()->GetItemCount(), 1) << "the channel's one sample";
    // Column 2 holds the value 21.5, written with a decimal comma and six places.
    EXPECT_EQ(table->GetTable()->GetItemText(0, 2), "21,500000");
    Data().SelectItem(ItemWithLabel(Data(), "Zentrale"));
    {
        ModalResponder responder;
        CString question;
        treetest::ExpectQuestion(responder, IDOK, question);
        Command(Data(), ID_VARDO_REMOVE_READ_DATA);
    }
    EXPECT_EQ(central->GetCountPrograms(), 0);
    EXPECT_EQ(Below("Zentrale"), "");
    EXPECT_EQ(table->GetTable()->GetItemCount(), 0);
    // The table's commands see no channel any more: a repaint and a copy touch nothing gone.
    table->RedrawWindow();
    // Runs the posted messages now, while the test can still notice a paint that reaches for the
    // deleted channel.
    EXPECT_TRUE(afxwin::testing::RunPosted()) << "the repaint ran";
    EXPECT_EQ(table->GetTable()->GetItemCount(), 0);
    frame->realTable = false;
}

TEST_F(DataTreeTest, ChannelCommandsShowTheChannelInTheFormViews) {
    ASSERT_TRUE(Data().UpdateTreeView());
    Data().SelectItem(ItemWithLabel(Data(), "Pumpe [kWh]"));
    // The id is kept before the command runs, since the chart's recorded call is compared with it.
    const CString id = Data().GetIDFromItem(Data().GetSelectedItem());
    EXPECT_TRUE(Enabled(Data(), ID_VARDO_DATA_IN_TABLE_VIEW));
    EXPECT_TRUE(Enabled(Data(), ID_VARDO_DATA_IN_GRAPHIC_VIEW));
    Command(Data(), ID_VARDO_DATA_IN_GRAPHIC_VIEW);
    // The command does two things: it brings the frame's tab 4 to the front and hands the channel
    // to the chart, once each.
    EXPECT_EQ(calls.Count("frame:tab 4"), 1);
    EXPECT_EQ(calls.Count("graphic:add " + std::string(id)), 1);
    // An M-Bus channel with data: the table, not the graphic.
    Data().SelectItem(ItemWithLabel(Data(), "Z\xE4hler [kWh]"));
    EXPECT_TRUE(Enabled(Data(), ID_VARDO_DATA_IN_TABLE_VIEW));
    EXPECT_FALSE(Enabled(Data(), ID_VARDO_DATA_IN_GRAPHIC_VIEW));
    // Ctrl+Del only on an item with children.
    EXPECT_FALSE(Enabled(Data(), ID_VARDO_CLEAR_ALL));
    // Modbus has its two registers as children, whereas the M-Bus channel selected before has
    // none.
    Data().SelectItem(ItemWithLabel(Data(), "Modbus [kWh]"));
    EXPECT_TRUE(Enabled(Data(), ID_VARDO_CLEAR_ALL));
}

} // namespace
