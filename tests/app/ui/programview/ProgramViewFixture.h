// The program view offscreen as the program shows it: the program's application object with a
// real document, a host frame standing for the main frame with the main tool bar and its zoom
// box, the view as the frame's client, and the modal responder answering every dialog.
#pragma once

#include "app/core/CVARDOManagerApp.h"
#include "app/document/CVARDOManagerDoc.h"
#include "app/ui/frame/CVARDOMainToolBar.h"
#include "app/ui/programview/CVARDODrawInputTableItem.h"
#include "ProgramViewHost.h"

#include "AppTestSupport.h"
#include "afxwin/testing/ModalResponder.h"

#include <gtest/gtest.h>

#include <QImage>

namespace programviewtest {

class ProgramViewFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Opens the frame with a client area of `client` pixels and the view in it, and runs its
    // initial update. The profile is read then: tests write it before.
    void Open(CSize client = CSize(1200, 900));
    // The program tool bar at the frame's bottom with its tab strip; false while the program has
    // none, and the view then stands in for the strip.
    bool CreateProgramToolBar();
    // A box of the program `program` on cell `cell` as the sheet's rebuild makes it, added to the
    // document.
    CVARDODrawInputTableItem* AddBox(int cell, int program, BOOL active, BOOL flash);
    // The view's client area as painted now.
    QImage Grab();
    void WriteSetting(const char* key, int value);
    int ReadSetting(const char* key, int defaultValue);

    apptest::ScopedConfigHome config;
    CVARDOManagerApp app;
    CVARDOManagerDoc doc;
    afxwin::testing::ModalResponder responder;
    HostFrame* frame = nullptr; // deletes itself with its window
    SheetView* view = nullptr;  // likewise
    CVARDOMainToolBar mainToolBar;
};

} // namespace programviewtest
