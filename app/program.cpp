#include "app/program.h"

#include "app/app_info.h"
#include "app/command_line.h"
#include "app/convert_command.h"
#include "app/pick_command.h"
#include "app/toolkit_start.h"
#include "platform/clipboard_keeper.h"
#include "platform/console.h"
#include "platform/screen_capture.h"
#include "platform/system_services.h"
#include "platform/without_gl.h"
#include "ui/frame/title_bar.h"
#include "ui/main/frm_convert.h"

#include <QApplication>

#include <optional>
#include <variant>

namespace huemint::app {
namespace {

int ShowMainWindow(QApplication& application) {
    platform::SystemServices system(QString::fromLatin1(Title));

    // The main window lives until the program ends; closing it only hides it, and the
    // program ends when its last window has closed.
    std::optional<BuiltInImageFormatsOnly> builtInImageFormats(std::in_place);
    ui::frmConvert mainWindow(system.services);
    builtInImageFormats.reset();  // before any window is shown
    {
        const platform::WithoutGl withoutGl;  // Qt chooses as the first window shows
        if (withoutGl.WindowsNeedOwnFrames()) {
            new ui::OwnFrames(&application);
        }
        mainWindow.show();
    }
    const int exitCode = QApplication::exec();
    platform::HandClipboardToKeeper();
    return exitCode;
}

}  // namespace

int RunProgram(int argc, char* argv[], std::future<platform::ScreenCopies> earlyCopies) {
    platform::UseParentConsole();  // for the answers, messages and picks on the command line
    const std::variant<int, Start> commandLine = ReadCommandLine(argc, argv);
    if (const int* exitStatus = std::get_if<int>(&commandLine)) {
        return *exitStatus;
    }
    const Start& start = std::get<Start>(commandLine);
    if (const auto* convert = std::get_if<ConvertColors>(&start)) {
        const std::string program = ProgramName(argc, argv).toStdString();
        return convert->text == u'-' ? ConvertLines(*convert->form, program)
                                     : ConvertText(convert->text.toStdU16String(), *convert->form, program);
    }
    const auto* pick = std::get_if<PickColor>(&start);
    if (pick != nullptr && earlyCopies.valid()) {
        platform::TakeEarlyCopies(std::move(earlyCopies));  // where the picker freezes the screens
    }
    const std::unique_ptr<QApplication> application =
        StartToolkit(argc, argv, pick != nullptr ? kCannotPick : kNoWindowSystem);
    SetUp(*application);
    if (pick != nullptr) {
        return PickColorAlone(*pick->form, ProgramName(argc, argv).toStdString(), pick->average);
    }
    return ShowMainWindow(*application);
}

}  // namespace huemint::app
