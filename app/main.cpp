#include "app/app_info.h"
#include "app/command_line.h"
#include "app/pick_command.h"
#include "app/toolkit_start.h"
#include "platform/clipboard.h"
#include "platform/clipboard_keeper.h"
#include "platform/console.h"
#include "platform/message_boxes.h"
#include "platform/screen_capture.h"
#include "platform/services.h"
#include "platform/without_gl.h"
#include "ui/frame/title_bar.h"
#include "ui/main/frm_convert.h"

#include <QApplication>

#include <optional>
#include <variant>

namespace {

int OpenMainWindow(QApplication& application) {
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
        const huemint::platform::WithoutGl withoutGl;  // Qt chooses as the first window shows
        if (withoutGl.WindowsNeedOwnFrames()) {
            new huemint::ui::OwnFrames(&application);
        }
        mainWindow.show();
    }
    const int exitCode = QApplication::exec();
    huemint::platform::HandClipboardToKeeper();
    return exitCode;
}

}  // namespace

int main(int argc, char* argv[]) {
    huemint::platform::UseParentConsole();  // for the answers, messages and picks on the command line
    const std::variant<int, huemint::app::Start> commandLine = huemint::app::RunCommandLine(argc, argv);
    if (const int* exitStatus = std::get_if<int>(&commandLine)) {
        return *exitStatus;
    }
    const auto* pick = std::get_if<huemint::app::PickColor>(&std::get<huemint::app::Start>(commandLine));
    if (pick != nullptr) {
        huemint::platform::StartCapturingScreens();  // where the picker freezes the screens
    }
    const std::unique_ptr<QApplication> application =
        huemint::app::StartToolkit(argc, argv, pick != nullptr ? huemint::app::kCannotPick : huemint::app::kNoWindowSystem);
    huemint::app::SetUp(*application);
    if (pick != nullptr) {
        return huemint::app::PickColorAlone(*pick->form, huemint::app::ProgramName(argc, argv).toStdString());
    }
    return OpenMainWindow(*application);
}
