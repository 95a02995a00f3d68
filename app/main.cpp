#include "app/app_info.h"
#include "app/command_line.h"
#include "app/toolkit_start.h"
#include "app/without_gl.h"
#include "platform/clipboard.h"
#include "platform/clipboard_keeper.h"
#include "platform/message_boxes.h"
#include "platform/services.h"
#include "ui/main/frm_convert.h"

#include <QApplication>

#include <optional>

int main(int argc, char* argv[]) {
    if (const std::optional<int> exitStatus = huemint::app::RunCommandLine(argc, argv)) {
        return *exitStatus;
    }
    const std::unique_ptr<QApplication> application = huemint::app::StartToolkit(argc, argv);
    huemint::app::SetUp(*application);

    huemint::platform::QtMessageBoxes messageBoxes(QString::fromLatin1(huemint::app::Title));
    huemint::platform::QtClipboard clipboard;
    huemint::platform::SystemRegistry registry;
    huemint::platform::SystemShell shell;
    huemint::platform::HistoryStore history;  // read when first needed, after the window shows
    huemint::platform::Services services{messageBoxes, clipboard, registry, shell, history};

    // The main window lives until the program ends; closing it only hides it, and the
    // program ends when its last window has closed.
    std::optional<huemint::app::BuiltInImageFormatsOnly> builtInImageFormats(std::in_place);
    huemint::ui::frmConvert mainWindow(services);
    builtInImageFormats.reset();  // before any window is shown
    {
        const huemint::app::WithoutGl withoutGl;  // Qt chooses as the first window shows
        mainWindow.show();
    }
    const int exitCode = QApplication::exec();
    huemint::platform::HandClipboardToKeeper();
    return exitCode;
}
