#include "tests/session/random_user.h"

#include "color/component_numbers.h"
#include "color/hex_color.h"
#include "ui/text.h"
#include "tests/support/gui_test.h"
#include "ui/main/frm_convert.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <iterator>

namespace huemint::test {
namespace {

using ui::ToQString;

const QString kUnavailable = QStringLiteral("System Information Is Unavailable At This Time");

// Characters a user types into colour boxes most, and texts they paste: numbers in
// every form the boxes read, near misses, and digits that are not ASCII.
constexpr std::string_view kFavouriteCharacters = "0123456789-.&HhEeOo# ";
const QStringList kPastes = {
    "-5",  "300", "12.5", "&HFF", "&o17",  "1E3",  " 7 5",  "#FF33ab", "ff33AB", "-",    ".",
    "&",   "",    "9999", "255",  "+7",    "2.5e2", "\t12", "12abc",   "-0",     "1\n2", QStringLiteral("١٢"),
    QStringLiteral("２５５"), QStringLiteral("\u00a05"), QStringLiteral("#🎨🎨"),
};

// The information windows and the keys that open them.
struct InformationWindow {
    Qt::Key key;
    const char* name;
    const char* closeButton;
};
constexpr std::array<InformationWindow, 3> kInformationWindows = {{
    {Qt::Key_F1, "frmHow", "cmdClose"},
    {Qt::Key_F2, "frmColor", "cmdClose"},
    {Qt::Key_F4, "frmAbout", "cmdOK"},
}};

// One of `items`, drawn at random.
template <typename Items>
const auto& Pick(QRandomGenerator& random, const Items& items) {
    return *std::next(std::begin(items), random.bounded(static_cast<int>(std::size(items))));
}

QString Name(const QWidget* widget) { return widget != nullptr ? widget->objectName() : QStringLiteral("nothing"); }

QString KeyName(Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text) {
    return text.isEmpty() ? QKeySequence(QKeyCombination(modifiers, key)).toString()
                          : QStringLiteral("'%1'").arg(text);
}

// Characters beyond ASCII: letters, digits and signs of other scripts, full-width
// forms, characters outside the basic plane, blanks, marks and joiners of other kinds,
// and halves of surrogate pairs without their other half.
QStringList ForeignCharacters() {
    QStringList characters = QStringLiteral("é ß ½ ² Ω Ж ١ ۴ १ ２ ＃ ＆ 一 五 가 − 🎨 𝟘").split(u' ');
    for (const char16_t unit : {u'\u00a0', u'\u2007', u'\u200b', u'\u200f', u'\u0301', u'\ufeff', char16_t{0xD800},
                                char16_t{0xDC00}}) {
        characters.append(QChar(unit));
    }
    return characters;
}

QString RandomText(QRandomGenerator& random) {
    static const QStringList foreign = ForeignCharacters();
    QString text;
    for (int i = random.bounded(1, 8); i > 0; --i) {
        text += random.bounded(2) == 0 ? QString(QChar(random.bounded(0x20, 0x7F))) : Pick(random, foreign);
    }
    return text;
}

QColor ColorOfClipboardText(const QString& text) {
    static const QRegularExpression rgb(QStringLiteral("^RGB\\((\\d+),(\\d+),(\\d+)\\)$"));
    if (const QRegularExpressionMatch match = rgb.match(text); match.hasMatch()) {
        return {match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt()};
    }
    static const QRegularExpression hex(QStringLiteral("^#[0-9A-F]{6}$"));
    return hex.match(text).hasMatch() ? QColor::fromString(text) : QColor();
}

QWidget* VisibleTopLevel(const QString& name, int& count) {
    QWidget* found = nullptr;
    count = 0;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->objectName() == name) {
            found = window;
            ++count;
        }
    }
    return found;
}

}  // namespace

RandomUser::RandomUser(ui::frmConvert& main, RecordingServices& recording, quint32 seed)
    : main_(main),
      recording_(recording),
      random_(seed),
      pairs_{{{Control<QLineEdit>(&main, "txtRgbRed"), Control<QScrollBar>(&main, "HScroll1")},
              {Control<QLineEdit>(&main, "txtRgbGreen"), Control<QScrollBar>(&main, "HScroll2")},
              {Control<QLineEdit>(&main, "txtRgbBlue"), Control<QScrollBar>(&main, "HScroll3")}}},
      hex_(Control<QLineEdit>(&main, "txtHex")),
      swatch_(Control<QLineEdit>(&main, "txtColor")) {
    // The toolkit loads a font for a script the first time it lays out text in it and
    // keeps it; loading them now keeps that out of what the session measures.
    const QString foreign = ForeignCharacters().join(QString());
    for (const QLineEdit* box : {pairs_[0].box, pairs_[1].box, pairs_[2].box, hex_, swatch_}) {
        QFontMetrics(box->font()).horizontalAdvance(foreign);
    }
}

// Window actions are rare, as they are for a user and as showing a window is slow.
QString RandomUser::Act() {
    releasedIn_ = nullptr;
    closedWindows_.clear();
    failure_.clear();
    quit_ = false;

    QString action;
    bool windowsChanged = false;
    const int pick = random_.bounded(1000);
    if (pick < 720) {
        action = PressKey();
    } else if (pick < 760) {
        action = Paste();
    } else if (pick < 830) {
        action = ClickIntoBox();
    } else if (pick < 920) {
        action = ClickArrow();
    } else if (pick < 940) {
        action = TypeHexColor();
    } else if (pick < 965) {
        action = ClickButton(QStringLiteral("cmdToHEX"));
    } else if (pick < 990) {
        action = ClickButton(QStringLiteral("cmdToRGB"));
    } else if (pick < 993) {
        action = ClickButton(QStringLiteral("cmdClip"));
    } else if (pick < 997 || open_.empty()) {
        action = OpenInformationWindow();
        windowsChanged = true;
    } else if (pick < 999 || !open_.contains(QStringLiteral("frmAbout"))) {
        auto window = open_.begin();
        std::advance(window, random_.bounded(static_cast<int>(open_.size())));
        action = CloseInformationWindow(window->first);
        windowsChanged = true;
    } else {
        action = ClickSysInfo();
    }

    // Clip N Quit, Enter or Esc ended the program here; it comes back as it was, so
    // that the session goes on with the same windows.
    if (!main_.isVisible()) {
        quit_ = true;
        ++counts_.quits;
        main_.show();
    }
    if (quit_ || windowsChanged) {
        ActivateMain();
    }
    TakeRecordings();
    return action;
}

QString RandomUser::PressKey() {
    static constexpr std::array kEditingKeys = {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Home, Qt::Key_End,
                                                Qt::Key_Left,      Qt::Key_Right,  Qt::Key_Up,   Qt::Key_Down};
    const int pick = random_.bounded(1000);
    if (pick < 600) {
        const char character =
            random_.bounded(2) == 0 ? Pick(random_, kFavouriteCharacters) : char(random_.bounded(0x20, 0x7F));
        return PressKey(QTest::asciiToKey(character), Qt::NoModifier, QString(QChar::fromLatin1(character)));
    }
    if (pick < 920) {
        const Qt::Key key = Pick(random_, kEditingKeys);
        const bool shift = key != Qt::Key_Backspace && key != Qt::Key_Delete && random_.bounded(2) == 0;
        return PressKey(key, shift ? Qt::ShiftModifier : Qt::NoModifier, {});
    }
    if (pick < 990) {
        return random_.bounded(2) == 0 ? PressKey(Qt::Key_Tab, Qt::NoModifier, {})
                                       : PressKey(Qt::Key_Backtab, Qt::ShiftModifier, {});
    }
    return PressKey(random_.bounded(2) == 0 ? Qt::Key_Return : Qt::Key_Escape, Qt::NoModifier, {});
}

// The key goes down in the focused control and comes up in the control that has the
// focus then, as on a real keyboard: Tab releases its key in the box it moved to.
QString RandomUser::PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text) {
    ++counts_.keys;
    QWidget* pressedIn = QApplication::focusWidget();
    QTest::sendKeyEvent(QTest::Press, pressedIn, key, text, modifiers);
    QWidget* releasedIn = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : pressedIn;
    QTest::sendKeyEvent(QTest::Release, releasedIn, key, text, modifiers);
    for (const Pair& pair : pairs_) {
        if (releasedIn == pair.box) {
            releasedIn_ = pair.box;
        }
    }
    return QStringLiteral("%1 in %2").arg(KeyName(key, modifiers, text), Name(pressedIn));
}

QString RandomUser::Paste() {
    ++counts_.pastes;
    const QString text = random_.bounded(3) == 0 ? RandomText(random_) : Pick(random_, kPastes);
    QGuiApplication::clipboard()->setText(text);
    return QStringLiteral("paste \"%1\": %2").arg(text, PressKey(Qt::Key_V, Qt::ControlModifier, {}));
}

// A click puts the caret where it lands; a drag selects, often from an end of the box,
// so that the next key replaces or deletes all of its text.
QString RandomUser::ClickIntoBox() {
    ++counts_.clicksIntoBoxes;
    const std::array<QLineEdit*, 5> boxes = {pairs_[0].box, pairs_[1].box, pairs_[2].box, hex_, swatch_};
    QLineEdit* box = Pick(random_, boxes);
    const int y = box->height() / 2;
    const int from = random_.bounded(3) == 0 ? 0 : random_.bounded(box->width());
    QTest::mousePress(box, Qt::LeftButton, {}, QPoint(from, y));
    int to = from;
    if (random_.bounded(2) == 0) {
        to = random_.bounded(3) == 0 ? box->width() - 1 : random_.bounded(box->width());
        QTest::mouseMove(box, QPoint(to, y));
    }
    QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(to, y));
    return QStringLiteral("mouse from %1 to %2 in %3").arg(from).arg(to).arg(Name(box));
}

// Only the arrows show beside the box; each click is one step.
QString RandomUser::ClickArrow() {
    ++counts_.arrowClicks;
    const Pair& pair = Pick(random_, pairs_);
    const bool right = random_.bounded(2) == 0;
    const int half = pair.bar->height() / 2;
    const int before = pair.bar->value();
    QTest::mouseClick(pair.bar, Qt::LeftButton, {}, QPoint(right ? pair.bar->width() - 1 - half : half, half));
    const int expected = std::clamp(before + (right ? 1 : -1), 0, 255);
    const QString action = QStringLiteral("click the %1 arrow of %2 at %3")
                               .arg(right ? QStringLiteral("right") : QStringLiteral("left"), Name(pair.bar))
                               .arg(before);
    if (pair.bar->value() != expected) {
        failure_ = QStringLiteral("the bar went to %1").arg(pair.bar->value());
    } else if (expected != before && pair.box->text() != QStringLiteral(" %1").arg(expected)) {
        failure_ = QStringLiteral("the box shows \"%1\"").arg(pair.box->text());
    }
    return action;
}

// Mostly a colour in either accepted form, sometimes a near miss.
QString RandomUser::TypeHexColor() {
    static constexpr std::string_view kHexDigits = "0123456789abcdefABCDEF";
    static constexpr std::string_view kNearMisses = "0123456789abcdefABCDEFgG #x";
    QString text = random_.bounded(2) == 0 ? QStringLiteral("#") : QString();
    const bool valid = random_.bounded(5) != 0;
    const std::string_view characters = valid ? kHexDigits : kNearMisses;
    for (int i = valid ? 6 : random_.bounded(4, 8); i > 0; --i) {
        text += QChar::fromLatin1(Pick(random_, characters));
    }
    QTest::mouseClick(hex_, Qt::LeftButton);
    QTest::keyClick(hex_, Qt::Key_Home);
    QTest::keyClick(hex_, Qt::Key_End, Qt::ShiftModifier);
    QTest::keyClicks(hex_, text);
    counts_.keys += 2 + text.size();
    return QStringLiteral("type %1 over txtHex").arg(text);
}

QString RandomUser::ClickButton(const QString& name) {
    if (name != QLatin1String("cmdClip")) {
        ++counts_.conversions;
    }
    QTest::mouseClick(Control<QPushButton>(&main_, name), Qt::LeftButton);
    return QStringLiteral("click %1").arg(name);
}

QString RandomUser::OpenInformationWindow() {
    const InformationWindow& window = Pick(random_, kInformationWindows);
    const QString name = QString::fromLatin1(window.name);
    const QPointer<QWidget> before = open_[name];
    const QString action = PressKey(window.key, Qt::NoModifier, {});
    ++counts_.windowsOpened;
    QCoreApplication::processEvents();  // the new window becomes the active one
    int count = 0;
    QWidget* shown = VisibleTopLevel(name, count);
    if (count != 1) {
        failure_ = QStringLiteral("%1 windows %2 are open").arg(count).arg(name);
    } else if (before != nullptr && shown != before) {
        failure_ = QStringLiteral("a second %1 opened").arg(name);
    }
    open_[name] = shown;
    return action;
}

// With its button, Esc, or the close box in the title bar.
QString RandomUser::CloseInformationWindow(QString name) {
    const QPointer<QWidget> window = open_[name];
    open_.erase(name);
    if (window == nullptr) {
        failure_ = QStringLiteral("%1 disappeared before it was closed").arg(name);
        return QStringLiteral("close %1").arg(name);
    }
    ++counts_.windowsClosed;
    const auto& info = *std::ranges::find_if(kInformationWindows, [&](const InformationWindow& candidate) {
        return name == QLatin1String(candidate.name);
    });
    QString how;
    switch (random_.bounded(3)) {
    case 0:
        how = QString::fromLatin1(info.closeButton);
        QTest::mouseClick(Control<QPushButton>(window, how), Qt::LeftButton);
        break;
    case 1:
        how = QStringLiteral("Esc");
        QTest::keyClick(window->focusWidget() != nullptr ? window->focusWidget() : window.data(), Qt::Key_Escape);
        break;
    default:
        how = QStringLiteral("the close box");
        window->windowHandle()->close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    closedWindows_.append(window);
    return QStringLiteral("close %1 with %2").arg(name, how);
}

// No viewer is registered, so this answers with a message.
QString RandomUser::ClickSysInfo() {
    QTest::mouseClick(Control<QPushButton>(open_.at(QStringLiteral("frmAbout")), "cmdSysInfo"), Qt::LeftButton);
    return QStringLiteral("click cmdSysInfo");
}

void RandomUser::CloseInformationWindows() {
    while (!open_.empty()) {
        CloseInformationWindow(open_.begin()->first);
    }
    ActivateMain();
}

// The recordings are emptied after each action, so that the session's memory shows
// only what the program keeps.
void RandomUser::TakeRecordings() {
    messages_ = std::exchange(recording_.messageBoxes.shown, {});
    counts_.messages += messages_.size();
    const QStringList written = std::exchange(recording_.clipboard.written, {});
    clipboardText_ = written.isEmpty() ? QString() : written.last();
    if (!clipboardText_.isEmpty()) {
        expectedSwatch_ = ColorOfClipboardText(clipboardText_);
    }
    recording_.registry.opened.clear();
    recording_.registry.accessMasks.clear();
}

// Keys go to the main window, as a user who clicks back into it after a window opened.
void RandomUser::ActivateMain() {
    QCoreApplication::processEvents();  // activations still on their way land first
    if (main_.isActiveWindow()) {
        return;
    }
    main_.activateWindow();
    QCoreApplication::processEvents();
    if (!main_.isActiveWindow() && !QTest::qWaitForWindowActive(&main_)) {
        failure_ = QStringLiteral("the main window did not become active again");
    }
}

QString RandomUser::Check() const {
    for (const QString& failure : {failure_, CheckPairs(), CheckMessages(), CheckWindows()}) {
        if (!failure.isEmpty()) {
            return failure;
        }
    }
    if (quit_ && !clipboardText_.isEmpty()) {
        return QStringLiteral("closing the main window put \"%1\" on the clipboard").arg(clipboardText_);
    }
    if (!clipboardText_.isEmpty() && !expectedSwatch_.isValid()) {
        return QStringLiteral("the clipboard got \"%1\"").arg(clipboardText_);
    }
    if (clipboardText_.startsWith(u'#') && hex_->text() != clipboardText_) {
        return QStringLiteral("To HEX put %1 on the clipboard but %2 in txtHex").arg(clipboardText_, hex_->text());
    }
    const QString rgb = QStringLiteral("RGB(%1,%2,%3)")
                            .arg(pairs_[0].bar->value())
                            .arg(pairs_[1].bar->value())
                            .arg(pairs_[2].bar->value());
    if (clipboardText_.startsWith(u'R') && clipboardText_ != rgb) {
        return QStringLiteral("To RGB put %1 on the clipboard but the bars stand at %2").arg(clipboardText_, rgb);
    }
    const QColor swatch = swatch_->palette().color(QPalette::Base);
    if (swatch != expectedSwatch_) {
        return QStringLiteral("the swatch is %1 after the conversion to %2")
            .arg(swatch.name(), expectedSwatch_.name());
    }
    return {};
}

// Every text a box can get, typed, pasted or written by the program, is in step with
// its bar once the key is up: what a key release leaves reads within 0..255 and
// rounds to the bar, and the program writes the bar's own value.
QString RandomUser::CheckPairs() const {
    for (const Pair& pair : pairs_) {
        const int bar = pair.bar->value();
        if (pair.bar->minimum() != 0 || pair.bar->maximum() != 255 || bar < 0 || bar > 255) {
            return QStringLiteral("%1 stands at %2").arg(Name(pair.bar)).arg(bar);
        }
        const double read = color::ReadLeadingNumber(ui::ToU16(pair.box->text()));
        if (!(read >= 0.0 && read <= 255.0) || color::RoundToComponent(read) != bar) {
            return QStringLiteral("%1 shows \"%2\" but %3 stands at %4")
                .arg(Name(pair.box), pair.box->text(), Name(pair.bar))
                .arg(bar);
        }
    }
    if (releasedIn_ != nullptr &&
        (releasedIn_->hasSelectedText() || releasedIn_->cursorPosition() != releasedIn_->text().size())) {
        return QStringLiteral("after the key release the caret of %1 is at %2 of \"%3\"")
            .arg(Name(releasedIn_))
            .arg(releasedIn_->cursorPosition())
            .arg(releasedIn_->text());
    }
    return {};
}

// The clipboard takes every text, so only the entry checks and System Info answer;
// To HEX puts the focus into the box it rejected.
QString RandomUser::CheckMessages() const {
    const QString tip = ToQString(color::HuemintTipTitle);
    const QString title = QStringLiteral("Huemint");
    struct Answer {
        QString text;
        QString title;
        const QLineEdit* focus;
    };
    const std::array<Answer, 6> answers = {{
        {ToQString(color::HexFormatPrompt), tip, nullptr},
        {ToQString(color::InvalidHexCharacterMessage), title, nullptr},
        {ToQString(color::ComponentRangeMessage(color::Component::Red)), title, pairs_[0].box},
        {ToQString(color::ComponentRangeMessage(color::Component::Green)), title, pairs_[1].box},
        {ToQString(color::ComponentRangeMessage(color::Component::Blue)), title, pairs_[2].box},
        {kUnavailable, title, nullptr},
    }};
    for (const platform::Message& message : messages_) {
        const QString text = message.lines.join(QStringLiteral("\r\n"));
        const auto answer = std::ranges::find(answers, text, &Answer::text);
        if (answer == answers.end() || message.title != answer->title || message.icon != platform::MessageIcon::None) {
            return QStringLiteral("message \"%1\" titled \"%2\"").arg(text, message.title);
        }
        if (answer->focus != nullptr && QApplication::focusWidget() != answer->focus) {
            return QStringLiteral("after \"%1\" the focus is in %2").arg(text, Name(QApplication::focusWidget()));
        }
    }
    return {};
}

QString RandomUser::CheckWindows() const {
    for (const QPointer<QWidget>& window : closedWindows_) {
        if (window != nullptr) {
            return QStringLiteral("%1 is still there after it was closed").arg(Name(window));
        }
    }
    for (const auto& [name, window] : open_) {
        if (window == nullptr || !window->isVisible()) {
            return QStringLiteral("%1 closed by itself").arg(name);
        }
    }
    qsizetype visible = 0;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        visible += window->isVisible() ? 1 : 0;
    }
    const qsizetype expected = 1 + static_cast<qsizetype>(open_.size());
    if (visible != expected || !main_.isVisible()) {
        return QStringLiteral("%1 windows are open, %2 expected").arg(visible).arg(expected);
    }
    return {};
}

}  // namespace huemint::test
