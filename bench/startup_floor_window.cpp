// The start-up benchmark's floor: a plain Qt window with a title of its own, shown and painted.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("StartupFloorWindow");
    window.resize(800, 600);
    window.show();
    return QApplication::exec();
}
