// The program view offscreen as the program shows it: the program's application object with a
// real document, a host frame standing for the program frame with the main tool bar and its zoom
// box at the top, the view as the frame's client, the real program tool bar with its folder tab
// strip at the bottom, and the modal responder answering every dialog.
#pragma once

#include "app/ui/controls/CVARDOFolderTabCtrl.h"
#include "app/ui/shell/CVARDOManagerApp.h"
#include "app/document/CVARDOManagerDoc.h"
#include "app/programs/CVARDOWorkTableCollection.h"
#include "app/document/CVARDODrawInputTableItem.h"
#include "ProgramViewHost.h"

#include "AppTestSupport.h"
#include "afxwin/testing/ModalResponder.h"

#include <gtest/gtest.h>

#include <QImage>

#include <string>

namespace programviewtest {

class ProgramViewFixture : public ::testing::Test, protected ViewHost {
protected:
    // The frame that Open creates; a test program may stand a frame of its own in its place.
    virtual HostFrame* MakeFrame() { return new HostFrame; }

    void SetUp() override;
    void TearDown() override;

    // Opens the frame with a client area of `client` pixels and the view in it, and runs its
    // initial update. The profile is read then: tests write it before.
    void Open(CSize client = CSize(1200, 900));
    // A box of the program `program` on cell `cell` as the sheet's rebuild makes it, added to the
    // document.
    CVARDODrawInputTableItem* AddBox(int cell, int program, BOOL active, BOOL flash);
    // The view's client area as painted now.
    QImage Grab();
    // The middle of the entry cell in `column` and `row`, on the view's client area as the view
    // converts it now.
    QPoint CellPoint(int column, int row);
    QWidget* Sheet();
    void WriteSetting(const char* key, int value);
    int ReadSetting(const char* key, int defaultValue);
    CVARDOFolderTabCtrl& tabs() { return ProgramToolBar().GetFolderTabCtrl(); }
    CVARDOWorkTableCollection& programs() { return *view->GetWorkTableCollection(); }
    // Programs at the positions 1 to `count` with their tabs, the first tab current.
    void ShowPrograms(int count);
    // A program at `position` named `name`, owned by the view's collection.
    CVARDOWorkTable* AddProgram(const char* position, const char* name, const char* priority = "0");
    // The next message dialog, whose text must contain `textPart`, ends with `button`.
    void AnswerMessage(int button, const std::string& textPart);

    apptest::ScopedConfigHome config;
    CVARDOManagerApp app;
    FixtureDoc doc;
    afxwin::testing::ModalResponder responder;
};

// The same host opened at once, for the tests of the tabs, the program commands and printing.
class ProgramTabsHost : public ProgramViewFixture {
protected:
    void SetUp() override;
};

} // namespace programviewtest
