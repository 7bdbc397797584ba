// The picture table as the renderer reads it, and the files it draws from it: cells side by side,
// a mask colour kept only where nothing is drawn, an opaque format on its mask colour, a cursor's
// hot spot, theme icons and emblems.
#include "GlyphPainter.h"
#include "PictureTable.h"
#include "PictureWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace {

// An 8 x 8 cell: the left half in the mask colour, then two columns red, the last two empty.
constexpr const char* kSet = R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8" viewBox="0 0 8 8">
  <g id="halves"><rect width="8" height="8" fill="none"/>
    <rect width="4" height="8" fill="#c0c0c0"/><rect x="4" width="2" height="8" fill="#ff0000"/></g>
  <g id="blue"><rect width="8" height="8" fill="#0000ff"/></g>
</svg>)";
// A theme icon: the whole file is the picture.
constexpr const char* kThemeIcon = R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8" viewBox="0 0 8 8">
  <rect width="4" height="8" fill="#c0c0c0"/><rect x="4" width="2" height="8" fill="#ff0000"/>
</svg>)";

class PictureRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        Write("own/set.svg", kSet);
        Write("theme/scalable/actions/thing.svg", kThemeIcon);
    }
    void Write(const QString& name, const char* text) {
        const QString path = folder.filePath(name);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    QImage Draw(const std::string& table) {
        const std::vector<icons::PictureFile> files = icons::PictureTable::Read(table);
        EXPECT_EQ(files.size(), 1u);
        return writer.Draw(files.front());
    }

    QTemporaryDir folder;
    icons::GlyphPainter glyphs{folder.filePath("theme").toStdString(), folder.filePath("own").toStdString()};
    icons::PictureWriter writer{glyphs};
};

TEST_F(PictureRendererTest, TheTableGivesEachFileItsCellsOptionsAndGlyphsAcrossContinuedLines) {
    const auto files = icons::PictureTable::Read("# a comment\n"
                                                 "a/strip.png 16x15 mask=c0c0c0 pad=1 : one set#two # three\n"
                                                 "    four+set#five\n"
                                                 "\n"
                                                 "pointer.png 32x32 hotspot=15,4 : set#cross\n");
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0].name, "a/strip.png");
    EXPECT_EQ(files[0].cellWidth, 16);
    EXPECT_EQ(files[0].cellHeight, 15);
    EXPECT_EQ(files[0].padding, 1);
    EXPECT_EQ(files[0].mask, 0xC0C0C0u);
    EXPECT_FALSE(files[0].hotSpot);
    EXPECT_EQ(files[0].glyphs, (std::vector<std::string>{"one", "set#two", "four+set#five"}));
    EXPECT_FALSE(files[1].mask);
    ASSERT_TRUE(files[1].hotSpot);
    EXPECT_EQ(*files[1].hotSpot, std::make_pair(15, 4));
}

TEST_F(PictureRendererTest, AFaultyTableNamesTheLineOfItsFault) {
    const struct {
        const char* table;
        const char* fault;
    } cases[] = {
        {"a.png 16 : x\n", "line 1: bad cell size 16"},
        {"a.png 0x16 : x\n", "line 1: bad cell size 0x16"},
        {"\na.png 16x16 shade=1 : x\n", "line 2: unknown option shade=1"},
        {"a.png 16x16 hotspot=3 : x\n", "line 1: unknown option hotspot=3"},
        {"    x y\n", "line 1: glyphs before any file"},
        {"a.png 16x16 x\n", "line 1: expected \":\" before the glyphs"},
        {"a.png 16x16 :\n# none\n", "line 1: a.png has no glyph"},
    };
    for (const auto& c : cases) {
        try {
            icons::PictureTable::Read(c.table);
            ADD_FAILURE() << c.table << " was read";
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(std::string(error.what()), c.fault) << c.table;
        }
    }
}

TEST_F(PictureRendererTest, AMaskedStripKeepsTheMaskColourOnlyWhereNothingIsDrawn) {
    const QImage strip = Draw("strip.png 8x8 mask=c0c0c0 : set#halves -\n");
    ASSERT_EQ(strip.size(), QSize(16, 8));
    // The glyph's own pixel of the mask colour moves off it, so that the bar does not punch it out.
    EXPECT_NE(strip.pixel(1, 4) & 0xFFFFFFu, 0xC0C0C0u);
    EXPECT_EQ(qAlpha(strip.pixel(1, 4)), 255);
    EXPECT_EQ(strip.pixel(4, 4), qRgb(255, 0, 0));
    // Nothing drawn: transparent, in the mask colour for a reader that keys on it.
    for (const QPoint empty : {QPoint(7, 4), QPoint(12, 0)}) {
        EXPECT_EQ(qAlpha(strip.pixel(empty)), 0);
        EXPECT_EQ(strip.pixel(empty) & 0xFFFFFFu, 0xC0C0C0u);
    }
}

TEST_F(PictureRendererTest, AnOpaqueFormatStandsOnItsMaskColourAndACursorCarriesItsHotSpot) {
    const QImage bitmap = Draw("type.bmp 8x8 mask=ffffff : set#halves\n");
    EXPECT_FALSE(bitmap.hasAlphaChannel());
    EXPECT_EQ(bitmap.pixel(7, 4), qRgb(255, 255, 255));
    EXPECT_EQ(bitmap.pixel(1, 4), qRgb(192, 192, 192));

    const QImage cursor = Draw("pointer.png 8x8 hotspot=3,5 : set#blue\n");
    EXPECT_EQ(cursor.text("HotSpot"), "3,5");
    EXPECT_TRUE(cursor.hasAlphaChannel());
}

TEST_F(PictureRendererTest, ThemeIconsAreFoundByNameAndAnEmblemCoversTheLowerRightCorner) {
    const QImage icon = Draw("icon.png 10x10 : thing+set#blue\n");
    EXPECT_EQ(icon.pixel(1, 1), qRgb(192, 192, 192)) << "the theme's glyph, unmasked";
    EXPECT_EQ(icon.pixel(9, 9), qRgb(0, 0, 255)) << "the emblem";
    EXPECT_EQ(qAlpha(icon.pixel(9, 0)), 0) << "right of the glyph's red, above the emblem";

    const auto missing = icons::PictureTable::Read("icon.png 10x10 : nothing\n");
    EXPECT_THROW(writer.Draw(missing.front()), std::runtime_error);
    const auto noElement = icons::PictureTable::Read("icon.png 10x10 : set#none\n");
    EXPECT_THROW(writer.Draw(noElement.front()), std::runtime_error);
}

} // namespace
