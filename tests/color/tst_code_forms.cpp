// The built-in forms for code: each one's text for a table of colours against the text its
// language writes, and the GLSL form compiled by glslangValidator (glslang-tools), as a
// shader's own statements.

#include "color/code_forms.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace huemint::color;

// Checks the text that each code form in the table writes for a few fixed colours, the lookup of
// forms by name, and that the GLSL text compiles. Written joins the lookup and the formatting, and
// both the table and the shader test go through it. The colours are shared constants, chosen so
// that opaque, half and zero alpha show where a form puts alpha and whether it writes it. This
// declaration lets QTest store an Rgba in a table column.
Q_DECLARE_METATYPE(huemint::color::Rgba)

namespace {

QString Written(const char* name, Rgba color) {
    const ColorForm* form = FindCodeForm(name);
    // An unknown name gives a text that matches no row, so the comparison fails readably instead
    // of following a null pointer.
    return form == nullptr ? QStringLiteral("no form") : QString::fromStdString(form->format(color));
}

// 51 / 255 is exactly 0.2 and 171 / 255 is 0.6706, so one colour shows both a short fraction and a
// rounded one: 0.67 or 0.671.
constexpr Rgba kPink{{255, 51, 171}, 255};
constexpr Rgba kTranslucent{{255, 51, 171}, 128};
constexpr Rgba kBlack{{0, 0, 0}, 255};
// 0x12, 0x34, 0x56: the channels must still be written when alpha is 0.
constexpr Rgba kClear{{18, 52, 86}, 0};

}  // namespace

class TestCodeForms : public QObject {
    Q_OBJECT

private slots:
    void texts_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<Rgba>("color");
        QTest::addColumn<QString>("written");
        const auto row = [](const char* form, const char* label, Rgba color, const char* written) {
            // The tag joins form and label, as in "swiftui pink", so labels may repeat between
            // forms.
            QTest::addRow("%s %s", form, label) << QString::fromLatin1(form) << color << QString::fromUtf8(written);
        };
        row("swiftui", "pink", kPink, "Color(red: 1, green: 0.2, blue: 0.67, opacity: 1)");
        row("swiftui", "translucent", kTranslucent, "Color(red: 1, green: 0.2, blue: 0.67, opacity: 0.5)");
        row("uikit", "pink", kPink, "UIColor(red: 1, green: 0.2, blue: 0.67, alpha: 1)");
        row("uikit", "black", kBlack, "UIColor(red: 0, green: 0, blue: 0, alpha: 1)");
        row("compose", "pink", kPink, "Color(0xFFFF33AB)");
        row("compose", "clear", kClear, "Color(0x00123456)");
        // Alpha 128 is 0x80 and comes first, before FF33AB; the Unity form below puts it last.
        row("flutter", "translucent", kTranslucent, "Color(0x80FF33AB)");
        row("android", "pink", kPink, "<color name=\"color\">#FFFF33AB</color>");
        row("android", "translucent", kTranslucent, "<color name=\"color\">#80FF33AB</color>");
        row("csharp", "translucent", kTranslucent, "Color.FromArgb(128, 255, 51, 171)");
        row("java", "pink", kPink, "new Color(255, 51, 171, 255)");
        // Three decimals are kept even for whole values, so each number has a decimal point.
        row("glsl", "pink", kPink, "vec4(1.000, 0.200, 0.671, 1.000)");
        row("glsl", "clear", kClear, "vec4(0.071, 0.204, 0.337, 0.000)");
        row("unity", "translucent", kTranslucent, "new Color32(255, 51, 171, 128)");
        row("scss", "pink", kPink, "$color: #ff33ab;");
        row("scss", "black", kBlack, "$color: #000000;");
        row("tailwind", "pink", kPink, "[#ff33ab]");
        row("css-var", "pink", kPink, "--color: #ff33ab;");
    }
    void texts() {
        QFETCH(QString, form);
        QFETCH(Rgba, color);
        QFETCH(QString, written);
        QCOMPARE(Written(form.toLatin1().constData(), color), written);
    }

    // Every form listed is found by its name, and none is found by another's.
    void everyFormByName() {
        for (const CodeForm& form : CodeForms()) {
            const ColorForm* found = FindCodeForm(form.name);
            // The name is compared as well, as a lookup that returned some other form would also
            // be non-null.
            QVERIFY2(found != nullptr && found->name == form.name, form.name.data());
        }
        // Lookup is case-sensitive.
        QCOMPARE(FindCodeForm("SwiftUI"), nullptr);
        QVERIFY(CodeFormNames().starts_with("swiftui, uikit, "));
    }

    void glslCompiles() {
        const QString validator = QStandardPaths::findExecutable(QStringLiteral("glslangValidator"));
        // A machine without the compiler skips this test and still runs the others.
        if (validator.isEmpty()) {
            QSKIP("glslangValidator is missing: install glslang-tools");
        }
        QString shader = QStringLiteral("#version 450\nlayout(location = 0) out vec4 color;\nvoid main() {\n");
        // One assignment for each colour in the same main, so a single run of the compiler covers
        // them all.
        for (const Rgba c : {kPink, kTranslucent, kBlack, kClear, Rgba{{255, 255, 255}, 255}}) {
            shader += QStringLiteral("    color = %1;\n").arg(Written("glsl", c));
        }
        shader += QStringLiteral("}\n");
        QTemporaryDir folder;
        // The .frag ending tells glslangValidator that this is a fragment shader.
        QFile file(folder.filePath(QStringLiteral("colors.frag")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(shader.toUtf8());
        // Closing writes out what is buffered; the compiler, a separate process, could otherwise
        // read an incomplete file.
        file.close();
        QProcess glslang;
        glslang.start(validator, {file.fileName()});
        QVERIFY(glslang.waitForFinished(20000));
        QVERIFY2(glslang.exitCode() == 0, glslang.readAllStandardOutput().constData());
    }
};

QTEST_GUILESS_MAIN(TestCodeForms)
#include "tst_code_forms.moc"
