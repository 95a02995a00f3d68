#pragma once
// The About box: the application's title and version, a description, the maker's
// homepage and e-mail address as links for the desktop shell, and a button that starts
// the System Information viewer.

#include "platform/services.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <optional>

class QLabel;
class QPushButton;

namespace huemint::ui {

class frmAbout final : public QWidget {
public:
    // `taskBarOwner`, the main window, keeps the box out of the task bar.
    explicit frmAbout(platform::Services& services, QWidget* taskBarOwner = nullptr);

    void cmdOK_Click();
    void cmdSysInfo_Click();
    // `Index` is the element of lblLinks that was clicked.
    void lblLinks_Click(std::int16_t Index);
    void StartSysInfo();

    // Hands `sFile` to the shell with the options given, and returns the shell's result.
    // An option left out reaches the shell as no value at all.
    std::intptr_t OpenURL(const QString& sFile, const std::optional<QString>& vArgs = {},
                          int vShow = platform::ShowNormal, const std::optional<QString>& vInitDir = {},
                          const std::optional<QString>& vVerb = {}, std::intptr_t vhWnd = 0);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    void Form_Load();

    platform::Services& services_;

    QLabel* picIcon = nullptr;
    QLabel* lblTitle = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblDescription = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    // Object names lblLinks_0 and lblLinks_1; element 0 is the homepage, 1 the e-mail address.
    std::array<QLabel*, 2> lblLinks{};
    // Object names Line1_0 and Line1_1: the white and the grey line of the separator.
    std::array<QWidget*, 2> Line1{};
    QLabel* lblDisclaimer = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdSysInfo = nullptr;
};

}  // namespace huemint::ui
