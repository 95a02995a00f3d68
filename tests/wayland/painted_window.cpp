// huemint-test-painted-window COLOR: a window of one colour over the whole screen, for the
// picking tests on desktops that tell no client where windows are. Its title is COLOR.

#include <QApplication>
#include <QColor>
#include <QWidget>

#include <iostream>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const QColor color(argc == 2 ? QString::fromLocal8Bit(argv[1]) : QString());
    if (argc != 2 || !color.isValid()) {
        std::cerr << "usage: huemint-test-painted-window COLOR\n";
        return 2;
    }
    QWidget window;
    window.setWindowTitle(color.name().toUpper());
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, color);
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    window.showFullScreen();
    return QApplication::exec();
}
