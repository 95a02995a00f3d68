// Desktops without the Windows shell: the toolkit's URL handlers and processes.

#include "platform/shell.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace huemint::platform {
namespace {

constexpr std::intptr_t kOpened = ShellErrorLimit + 1;
constexpr std::intptr_t kNoAssociation = 31;  // the shell's code for "no program for this"

QString FromLocal(const std::string& text) {
    return QString::fromLocal8Bit(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

// Only the target matters here: the desktop's handlers take no verb, parameters or
// working folder, and open their own window.
std::intptr_t SystemShell::Open(const ShellRequest& request) {
    // A web address without its scheme, such as www.example.org, becomes an http one.
    return QDesktopServices::openUrl(QUrl::fromUserInput(FromLocal(request.file))) ? kOpened : kNoAssociation;
}

// A relative path names a file in the current folder, as on Windows, and is not looked
// up on the search path.
bool SystemShell::StartProgram(const std::string& path) {
    return !path.empty() && QProcess::startDetached(QFileInfo(FromLocal(path)).absoluteFilePath(), {});
}

// Hidden files are the ones whose names start with a dot.
bool SystemShell::IsOrdinaryFile(const std::string& path) {
    const QFileInfo file(FromLocal(path));
    return file.isFile() && !file.isHidden();
}

}  // namespace huemint::platform
