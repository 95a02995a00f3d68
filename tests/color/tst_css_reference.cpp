// Huemint's colour texts read by an independent reader: for 10,000 colours, half of them
// translucent, every form that style sheets read, as culori (from npm, pinned by
// reference/package-lock.json) read them when reference/make_reference.sh made the table
// reference/culori_reads.txt. The test reads the table only: no node, no network. It
// checks that culori read each text as the colour it was written from, and that the texts
// are still those the table was made from (a digest of each colour's texts), so that a
// change of a form asks for the table to be made again.
//
// `tst_css_reference --write-texts` prints the texts, a line each, apart by tabs: the
// colour (rrggbbaa), the colour the text must read as (opaque in a form without alpha),
// the form, the text.

#include "color/color_forms.h"

#include <QFile>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <random>
#include <vector>

using namespace huemint::color;

namespace {

// The corners of the cube, a few greys and named colours, then random colours from a fixed
// seed, every second one translucent with each alpha in turn; no colour twice.
std::vector<Rgba> Sample() {
    std::vector<Rgba> sample;
    for (const unsigned hex : {0x000000u, 0xffffffu, 0xff0000u, 0x00ff00u, 0x0000ffu, 0xffff00u, 0x00ffffu,
                               0xff00ffu, 0x808080u, 0x010101u, 0xfefefeu, 0xff69b4u, 0x663399u, 0xf0f8ffu}) {
        sample.push_back({{std::uint8_t(hex >> 16), std::uint8_t(hex >> 8), std::uint8_t(hex)}, 255});
    }
    std::mt19937 random(43);
    for (int i = 0; sample.size() < 10000; ++i) {
        const auto value = static_cast<unsigned>(random() & 0xFFFFFF);
        const auto alpha = static_cast<std::uint8_t>(i % 2 == 0 ? 255 : (i / 2) % 256);
        const Rgba color{{std::uint8_t(value >> 16), std::uint8_t(value >> 8), std::uint8_t(value)}, alpha};
        if (std::find(sample.begin(), sample.end(), color) == sample.end()) {  // each colour once
            sample.push_back(color);
        }
    }
    return sample;
}

std::vector<const ColorForm*> CssForms() {
    std::vector<const ColorForm*> forms;
    for (const ColorForm& form : ColorForms()) {
        if (form.css) {
            forms.push_back(&form);
        }
    }
    return forms;
}

QByteArray HexOf(Rgba color) {
    return QByteArray::number(quint32(color.rgb.red) << 24 | quint32(color.rgb.green) << 16 |
                                  quint32(color.rgb.blue) << 8 | color.alpha,
                              16)
        .rightJustified(8, '0');
}

// The colour a form's text must read as: without alpha where the form carries none.
Rgba Expected(const ColorForm& form, Rgba color) { return form.alpha ? color : Rgba{color.rgb}; }

// FNV-1a of one colour's texts, each followed by a line feed, as make_reference.mjs
// computes it.
quint32 Digest(const std::vector<std::string>& texts) {
    quint32 hash = 2166136261u;
    for (const std::string& text : texts) {
        for (const char c : text + "\n") {
            hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
        }
    }
    return hash;
}

}  // namespace

class TestCssReference : public QObject {
    Q_OBJECT

private slots:
    void culoriReadsEveryTextAsItsColor() {
        QFile table(QStringLiteral(HUEMINT_REFERENCE_TABLE));
        QVERIFY2(table.open(QIODevice::ReadOnly), HUEMINT_REFERENCE_TABLE);
        const std::vector<const ColorForm*> forms = CssForms();
        QByteArray names = "forms:";
        for (const ColorForm* form : forms) {
            names += ' ' + QByteArray(form->name.data(), qsizetype(form->name.size()));
        }
        QCOMPARE(table.readLine().trimmed(), names);
        const std::vector<Rgba> sample = Sample();
        std::vector<long> read(forms.size());
        QStringList wrong;
        for (const Rgba& color : sample) {
            const QList<QByteArray> fields = table.readLine().trimmed().split(' ');
            QCOMPARE(fields.size(), qsizetype(forms.size() + 2));
            QCOMPARE(fields[0], HexOf(color));
            std::vector<std::string> texts;
            for (const ColorForm* form : forms) {
                texts.push_back(form->format(Expected(*form, color)));
            }
            QVERIFY2(fields[1] == QByteArray::number(Digest(texts), 16),
                     qPrintable("the texts of #" + HexOf(color) + " are not those culori read: make the table again "
                                "with tests/color/reference/make_reference.sh"));
            for (std::size_t i = 0; i < forms.size(); ++i) {
                const QByteArray& reading = fields[qsizetype(i) + 2];
                if (reading == "=") {
                    ++read[i];
                } else if (reading != "-" || !texts[i].empty()) {  // "-": no text, no name
                    wrong << QString::fromStdString(texts[i]) + " as #" + QString::fromLatin1(reading);
                }
            }
        }
        for (std::size_t i = 0; i < forms.size(); ++i) {
            qInfo("%s: %ld texts read by culori as their colour", forms[i]->name.data(), read[i]);
            QVERIFY(read[i] >= (forms[i]->name == "name" ? 6 : 10000));
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.mid(0, 10).join(QStringLiteral("; "))));
    }
};

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--write-texts") == 0) {
        for (const Rgba& color : Sample()) {
            for (const ColorForm* form : CssForms()) {
                const Rgba expected = Expected(*form, color);
                std::printf("%s\t%s\t%s\t%s\n", HexOf(color).constData(), HexOf(expected).constData(),
                            form->name.data(), form->format(expected).c_str());
            }
        }
        return 0;
    }
    TestCssReference test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_css_reference.moc"
