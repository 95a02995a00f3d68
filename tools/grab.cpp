// huemint-grab X Y WIDTH HEIGHT OUTPUT.png: saves that rectangle of the screen.

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <cstdio>

int main(int argc, char* argv[]) {
    QGuiApplication application(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() != 6) {
        std::fprintf(stderr, "usage: huemint-grab X Y WIDTH HEIGHT OUTPUT.png\n");
        return 2;
    }
    const QPixmap picture =
        QGuiApplication::primaryScreen()->grabWindow(0, args[1].toInt(), args[2].toInt(), args[3].toInt(), args[4].toInt());
    return picture.save(args[5]) ? 0 : 1;
}
