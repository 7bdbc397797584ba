// The objects that stand for GDI handles: a handle without an object of its own gets a
// temporary of its kind's class (through FromHandle and as SelectObject's old object), an
// object that owns its handle is found first, and temporaries live until the next idle pass.
#include "afxwin/gdi/CBitmap.h"
#include "afxwin/gdi/CDC.h"
#include "afxwin/gdi/CRgn.h"
#include "afxwin/window/CWinThread.h"

#include <gtest/gtest.h>

namespace {

// One object of each kind, each owning its handle.
struct Owners {
    Owners() {
        font.CreatePointFont(90, "Arial");
        bitmap.CreateBitmap(4, 4, 1, 32, nullptr);
        region.CreateRectRgn(0, 0, 5, 5);
    }
    CPen pen{PS_SOLID, 1, RGB(1, 2, 3)};
    CBrush brush{RGB(4, 5, 6)};
    CFont font;
    CBitmap bitmap;
    CRgn region;
};

// One handle of each kind that no object owns, deleted at the end.
class LooseHandles : public ::testing::Test {
protected:
    void SetUp() override {
        Owners owners;
        m_pen = owners.pen.Detach();
        m_brush = owners.brush.Detach();
        m_font = owners.font.Detach();
        m_bitmap = owners.bitmap.Detach();
        m_region = owners.region.Detach();
        for (HGDIOBJ handle : {m_pen, m_brush, m_font, m_bitmap, m_region})
            ASSERT_NE(handle, nullptr);
    }
    void TearDown() override {
        for (HGDIOBJ handle : {m_pen, m_brush, m_font, m_bitmap, m_region})
            ::DeleteObject(handle);
        thread.OnIdle(1);
    }

    CWinThread thread; // its idle pass lets the temporaries go
    HGDIOBJ m_pen = nullptr;
    HGDIOBJ m_brush = nullptr;
    HGDIOBJ m_font = nullptr;
    HGDIOBJ m_bitmap = nullptr;
    HGDIOBJ m_region = nullptr;
};

TEST_F(LooseHandles, EachClasssFromHandleGivesATemporaryOfThatClassAndNoneForAnotherKind) {
    struct Case {
        const char* kind;
        HGDIOBJ handle;
        CGdiObject* (*fromHandle)(HGDIOBJ);
        const CRuntimeClass* runtimeClass;
    };
    const Case cases[] = {
        {"pen", m_pen, [](HGDIOBJ h) -> CGdiObject* { return CPen::FromHandle(h); }, RUNTIME_CLASS(CPen)},
        {"brush", m_brush, [](HGDIOBJ h) -> CGdiObject* { return CBrush::FromHandle(h); }, RUNTIME_CLASS(CBrush)},
        {"font", m_font, [](HGDIOBJ h) -> CGdiObject* { return CFont::FromHandle(h); }, RUNTIME_CLASS(CFont)},
        {"bitmap", m_bitmap, [](HGDIOBJ h) -> CGdiObject* { return CBitmap::FromHandle(h); }, RUNTIME_CLASS(CBitmap)},
        {"region", m_region, [](HGDIOBJ h) -> CGdiObject* { return CRgn::FromHandle(h); }, RUNTIME_CLASS(CRgn)},
    };
    for (const Case& c : cases) {
        CGdiObject* temporary = c.fromHandle(c.handle);
        ASSERT_NE(temporary, nullptr) << c.kind;
        EXPECT_EQ(temporary->GetRuntimeClass(), c.runtimeClass) << c.kind;
        EXPECT_EQ(temporary->m_hObject, c.handle) << c.kind;
        EXPECT_EQ(c.fromHandle(c.handle), temporary) << c.kind << ": one temporary a handle";
        EXPECT_EQ(CGdiObject::FromHandle(c.handle), temporary) << c.kind << ": the base finds the same";
        for (const Case& other : cases)
            if (&other != &c) {
                EXPECT_EQ(c.fromHandle(other.handle), nullptr) << "a " << other.kind << " asked for as a " << c.kind;
            }
    }
    EXPECT_EQ(CFont::FromHandle(nullptr), nullptr);
}

TEST_F(LooseHandles, SelectObjectHandsTheOldObjectBackAsAnObjectOfItsClass) {
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    Owners owners;
    // The stock objects a DC starts with belong to no object: temporaries of their classes.
    CPen* stockPen = dc.SelectObject(CPen::FromHandle(m_pen));
    ASSERT_NE(stockPen, nullptr);
    EXPECT_TRUE(stockPen->IsKindOf(RUNTIME_CLASS(CPen)));
    CBrush* stockBrush = dc.SelectObject(CBrush::FromHandle(m_brush));
    ASSERT_NE(stockBrush, nullptr);
    EXPECT_TRUE(stockBrush->IsKindOf(RUNTIME_CLASS(CBrush)));
    CFont* stockFont = dc.SelectObject(CFont::FromHandle(m_font));
    ASSERT_NE(stockFont, nullptr);
    EXPECT_TRUE(stockFont->IsKindOf(RUNTIME_CLASS(CFont)));
    CBitmap* stockBitmap = dc.SelectObject(CBitmap::FromHandle(m_bitmap));
    ASSERT_NE(stockBitmap, nullptr);
    EXPECT_TRUE(stockBitmap->IsKindOf(RUNTIME_CLASS(CBitmap)));
    // The loose handles come back as their temporaries, through each overload and the base's.
    EXPECT_EQ(dc.SelectObject(&owners.pen), CPen::FromHandle(m_pen));
    EXPECT_EQ(dc.SelectObject(&owners.brush), CBrush::FromHandle(m_brush));
    EXPECT_EQ(dc.SelectObject(static_cast<CGdiObject*>(&owners.font)), CFont::FromHandle(m_font));
    EXPECT_EQ(dc.SelectObject(&owners.bitmap), CBitmap::FromHandle(m_bitmap));
    // And the owned ones as their owners.
    EXPECT_EQ(dc.SelectObject(stockPen), &owners.pen);
    EXPECT_EQ(dc.SelectObject(stockBrush), &owners.brush);
    EXPECT_EQ(dc.SelectObject(stockFont), &owners.font);
    EXPECT_EQ(dc.SelectObject(stockBitmap), &owners.bitmap);
}

TEST_F(LooseHandles, AnOwnerIsFoundFirstAndATemporaryLivesUntilTheIdlePass) {
    CFont* temporary = CFont::FromHandle(m_font);
    ASSERT_NE(temporary, nullptr);
    CFont owner;
    ASSERT_TRUE(owner.Attach(m_font));
    EXPECT_EQ(CFont::FromHandle(m_font), &owner);
    EXPECT_EQ(CGdiObject::FromHandle(m_font), &owner);
    owner.Detach();
    EXPECT_EQ(CFont::FromHandle(m_font), temporary) << "the temporary stays until the idle pass";
    // An owner of the base class is no font: a font is asked for, a font is handed out.
    CGdiObject base;
    ASSERT_TRUE(base.Attach(m_font));
    EXPECT_EQ(CGdiObject::FromHandle(m_font), &base);
    EXPECT_EQ(CFont::FromHandle(m_font), temporary);
    base.Detach();

    // A temporary whose handle is deleted is still the caller's until the idle pass, and then
    // stands for nothing.
    CPen* pen = CPen::FromHandle(m_pen);
    ASSERT_NE(pen, nullptr);
    ASSERT_TRUE(::DeleteObject(m_pen));
    thread.OnIdle(0);
    EXPECT_EQ(pen->m_hObject, nullptr);
    EXPECT_EQ(CPen::FromHandle(m_pen), nullptr);
    m_pen = nullptr;

    // A stock object is never deleted: its object outlives the idle pass, for code that keeps a
    // new DC's old object to select it back at its end.
    CPen* stock = CPen::FromHandle(GetStockObject(BLACK_PEN));
    ASSERT_NE(stock, nullptr);
    thread.OnIdle(1);
    EXPECT_EQ(stock->m_hObject, GetStockObject(BLACK_PEN));
    EXPECT_EQ(CPen::FromHandle(GetStockObject(BLACK_PEN)), stock);
}

} // namespace
