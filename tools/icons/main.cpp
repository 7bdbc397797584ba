// The picture renderer, a build tool: draws the bitmaps, icons and cursors a resource script
// names from the icon theme's scalable pictures and the program's own picture sets, as its
// picture table says.
// Usage: PictureRenderer <table> <theme folder> <own pictures folder> <output folder>
#include "GlyphPainter.h"
#include "PictureTable.h"
#include "PictureWriter.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>

int main(int argc, char** argv) {
    if (argc != 5) {
        std::cerr << "usage: PictureRenderer <table> <theme folder> <own pictures folder> <output folder>\n";
        return 2;
    }
    // The glyphs' letters need the font machinery, which needs a platform; the build has no screen,
    // and may have no runtime folder for the platform to ask for.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QTemporaryDir runtime;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    QGuiApplication application(argc, argv);
    std::ifstream input(argv[1], std::ios::binary);
    if (!input) {
        std::cerr << argv[1] << ": cannot be read\n";
        return 1;
    }
    std::ostringstream text;
    text << input.rdbuf();
    try {
        icons::GlyphPainter glyphs(argv[2], argv[3]);
        icons::PictureWriter writer(glyphs);
        for (const icons::PictureFile& file : icons::PictureTable::Read(text.str()))
            try {
                writer.Write(file, argv[4]);
            } catch (const std::exception& error) {
                throw std::runtime_error("line " + std::to_string(file.line) + ": " + error.what());
            }
        return 0;
    } catch (const std::exception& error) {
        std::cerr << argv[1] << ": " << error.what() << "\n";
        return 1;
    }
}
