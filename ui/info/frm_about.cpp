#include "ui/info/frm_about.h"

#include "ui/classic/dialog_buttons.h"
#include "platform/task_bar.h"
#include "ui/classic/twips.h"
#include "ui/info/sys_info.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QVersionNumber>

#include <algorithm>

namespace huemint::ui {
namespace {

constexpr QSize kClientSize(classic::TwipsToPixels(5685), classic::TwipsToPixels(4470));
constexpr QPoint kScreenPosition = classic::TwipsPoint(2340, 1935);  // of the client area

std::string ToLocal(const QString& text) { return text.toLocal8Bit().toStdString(); }

std::optional<std::string> ToLocal(const std::optional<QString>& text) {
    return text ? std::optional(ToLocal(*text)) : std::nullopt;
}

}  // namespace

// A dialog without a parent: it keeps the program running while it is open, as the
// other windows do. X11 desktops leave it out of the task bar as a dialog of the
// program; Windows, as a window with an owner.
frmAbout::frmAbout(platform::Services& services, QWidget* taskBarOwner)
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      services_(services) {
    setObjectName("frmAbout");
    setWindowIcon(QIcon(QStringLiteral(":/info/about-window.xpm")));
    setFixedSize(kClientSize);
    const QScreen* screen = QGuiApplication::primaryScreen();
    setGeometry({(screen != nullptr ? screen->geometry().topLeft() : QPoint()) + kScreenPosition, kClientSize});

    CreateControls();
    new classic::DialogButtons(this, cmdOK, cmdOK);
    for (QLabel* link : lblLinks) {
        link->installEventFilter(this);
    }
    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
    connect(cmdSysInfo, &QPushButton::clicked, this, &frmAbout::cmdSysInfo_Click);
    if (taskBarOwner != nullptr) {
        platform::LeaveOutOfTaskBar(*this, *taskBarOwner);
    }

    Form_Load();
}

void frmAbout::Form_Load() {
    const QString title = QGuiApplication::applicationDisplayName();
    setWindowTitle(QStringLiteral("About ") + title);
    const QVersionNumber version = QVersionNumber::fromString(QCoreApplication::applicationVersion());
    lblVersion->setText(QStringLiteral("Version %1.%2.%3")
                            .arg(version.majorVersion())
                            .arg(version.minorVersion())
                            .arg(version.microVersion()));
    lblTitle->setText(title);
}

void frmAbout::cmdOK_Click() { close(); }

void frmAbout::cmdSysInfo_Click() { StartSysInfo(); }

void frmAbout::StartSysInfo() {
    if (!sysinfo::StartViewer(services_.systemInfoRegistry, services_.shell)) {
        services_.messageBoxes.Show(QStringLiteral("System Information Is Unavailable At This Time"));
    }
}

// A link the shell cannot open shows nothing.
void frmAbout::lblLinks_Click(std::int16_t Index) {
    const QString caption = lblLinks.at(static_cast<std::size_t>(Index))->text();
    OpenURL(caption.contains(u'@') ? QStringLiteral("mailto:") + caption.trimmed() : caption);
}

std::intptr_t frmAbout::OpenURL(const QString& sFile, const std::optional<QString>& vArgs, int vShow,
                                const std::optional<QString>& vInitDir, const std::optional<QString>& vVerb,
                                std::intptr_t vhWnd) {
    return services_.shell.Open(
        {vhWnd, ToLocal(vVerb), ToLocal(sFile), ToLocal(vArgs), ToLocal(vInitDir), vShow});
}

bool frmAbout::eventFilter(QObject* watched, QEvent* event) {
    // A click is a left-button release over the label the press began on.
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const auto link = std::ranges::find(lblLinks, watched);
        if (link != lblLinks.end() && mouse->button() == Qt::LeftButton &&
            (*link)->rect().contains(mouse->position().toPoint())) {
            lblLinks_Click(static_cast<std::int16_t>(link - lblLinks.begin()));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace huemint::ui
