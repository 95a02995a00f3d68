/*
 * Builds push buttons for a column layout and gives one of them a menu whose entries are discarded
 * and made again whenever it is about to show. The colour is read once per opening, so the form
 * texts, the saved forms and the Formats window agree on it. The callbacks are copied into the
 * handlers, but the services are held by reference and must outlive the window.
 */
#include "ui/list_window_buttons.h"

#include "color/color_forms.h"
#include "ui/classic/system_colors.h"
#include "ui/formats/copy_as_forms.h"
#include "ui/formats/frm_formats.h"
#include "ui/readable_colors.h"
#include "ui/text.h"

#include <QBoxLayout>
#include <QMenu>
#include <QPushButton>

namespace huemint::ui {

QPushButton* AddColumnButton(QWidget* window, QBoxLayout* column, const QString& name, const QString& caption) {
    auto* button = new QPushButton(caption, window);
    button->setObjectName(name);
    button->setAutoDefault(false);
    SetReadableCaption(button, classic::system_color::WindowText, classic::system_color::ButtonFace);
    column->addWidget(button);
    return button;
}

QPushButton* AddCopyAsButton(QWidget* window, QBoxLayout* column, std::function<std::optional<color::Rgb>()> selected,
                             std::function<void(const QString&)> copy, platform::Services& services) {
    QPushButton* button = AddColumnButton(window, column, QStringLiteral("cmdCopyAs"), QStringLiteral("Copy &As"));
    auto* menu = new QMenu(button);
    menu->setObjectName(QStringLiteral("mnuCopyAs"));
    button->setMenu(menu);
    QObject::connect(menu, &QMenu::aboutToShow, window, [=, &services] {
        menu->clear();
        const std::optional<color::Rgb> rgb = selected();
        if (rgb) {
            for (const std::string& text : color::EveryFormText(*rgb)) {
                const QString form = ToQString(text);
                // Captured by value, since the loop's strings are gone when the item is chosen.
                menu->addAction(form, menu, [copy, form] { copy(form); });
            }
            AddSavedFormItems(menu, *rgb, copy, SavedFormsPath(services), services.settings);
        }
        // Added outside the check, so it is there without a selection too and then passes a
        // default colour.
        menu->addAction(QStringLiteral("&Formats..."), window,
                        [=, &services] { frmFormats::Open(window, services, rgb.value_or(color::Rgb{})); });
    });
    return button;
}

}  // namespace huemint::ui
