#pragma once
// What the history's widget tests share: the main window over recording services with a
// history file and settings of its own (tests/support/recording_services.h), the colours
// typed as a user types them, the file read back, and the modal dialogs and menus
// answered as a user answers them.

#include "color/history.h"
#include "color/palette_file.h"
#include "tests/ui/main/main_window_fixture.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>

#include <functional>
#include <optional>
#include <vector>

namespace huemint::test {

// (red, green, blue) through the component boxes and To HEX.
inline void ToHex(MainWindowFixture& f, int red, int green, int blue) {
    for (const auto& [box, value] : {std::pair{f.red(), red}, {f.green(), green}, {f.blue(), blue}}) {
        box->selectAll();
        QTest::keyClicks(box, QString::number(value));
    }
    QTest::mouseClick(f.button("cmdToHEX"), Qt::LeftButton);
}

inline QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The history file as a palette reader reads it; nothing where it does not read.
inline std::optional<std::vector<color::HistoryEntry>> ReadHistoryFile(const MainWindowFixture& f) {
    const QByteArray bytes = FileBytes(f.recording.history.store.Path());
    return color::ReadPalette(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

// Calls `answer` once `ready` finds what it waits for, from within the modal loop the
// next step opens (a message box, a file dialog, a button's menu).
inline void WhenShown(std::function<QWidget*()> ready, std::function<void(QWidget*)> answer) {
    auto* poll = new QTimer(qApp);
    poll->setObjectName(QStringLiteral("whenShown"));
    QObject::connect(poll, &QTimer::timeout, poll, [poll, ready, answer] {
        if (QWidget* shown = ready()) {
            poll->stop();
            poll->setObjectName({});
            poll->deleteLater();
            answer(shown);
        }
    });
    poll->start(20);
}

// Ends the waits a failed test left, so that they answer nothing of the next test.
inline void StopWaiting() { qDeleteAll(qApp->findChildren<QTimer*>(QStringLiteral("whenShown"))); }

// Whether every wait has found what it waited for and answered it.
inline bool Answered() { return qApp->findChildren<QTimer*>(QStringLiteral("whenShown")).isEmpty(); }

inline QWidget* ModalWidget() { return QApplication::activeModalWidget(); }
inline QWidget* PopupWidget() { return QApplication::activePopupWidget(); }

// Accepts the file dialog that opens next with `path` and, for a save, `filter`.
inline void AnswerFileDialog(const QString& path, const QString& filter = {}) {
    WhenShown(ModalWidget, [path, filter](QWidget* shown) {
        auto* dialog = qobject_cast<QFileDialog*>(shown);
        QVERIFY(dialog);
        if (!filter.isEmpty()) {
            dialog->selectNameFilter(filter);
        }
        // Typed into the file name box, and Enter.
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        name->setText(path);
        QTest::keyClick(name, Qt::Key_Return);
    });
}

}  // namespace huemint::test
