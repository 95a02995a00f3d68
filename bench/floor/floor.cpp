// The floor of the start-up benchmark: the least a Qt Widgets program with a window of
// three controls costs, built with the same compiler, flags and Qt as Huemint.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Colour")));
    layout->addWidget(new QLineEdit(QStringLiteral("#000000")));
    layout->addWidget(new QPushButton(QStringLiteral("Convert")));
    window.show();
    return QApplication::exec();
}
