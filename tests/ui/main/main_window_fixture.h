#pragma once
// A main window over recording services, shown and active as after the program starts.

#include "app/app_info.h"
#include "tests/support/gui_test.h"
#include "tests/support/recording_services.h"
#include "ui/main/frm_convert.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

namespace huemint::test {

struct MainWindowFixture {
    RecordingServices recording;
    ui::frmConvert window{recording.services};

    // `saved`: the settings an earlier run left.
    explicit MainWindowFixture(QVariantMap saved = {}) : recording(std::move(saved)) { ShowActive(&window); }

    QLineEdit* box(const QString& name) const { return Control<QLineEdit>(&window, name); }
    QScrollBar* bar(const QString& name) const { return Control<QScrollBar>(&window, name); }
    QPushButton* button(const QString& name) const { return Control<QPushButton>(&window, name); }

    // The three component boxes and their bars, red first.
    QLineEdit* red() const { return box("txtRgbRed"); }
    QLineEdit* green() const { return box("txtRgbGreen"); }
    QLineEdit* blue() const { return box("txtRgbBlue"); }
    QScrollBar* redBar() const { return bar("HScroll1"); }
    QScrollBar* greenBar() const { return bar("HScroll2"); }
    QScrollBar* blueBar() const { return bar("HScroll3"); }

    QColor swatch() const { return box("txtColor")->palette().color(QPalette::Base); }
};

}  // namespace huemint::test
