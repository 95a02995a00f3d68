/*
 * Turns the bytes of a design tokens JSON file into palettes, one for each top group with a
 * readable colour. ReadDtcg checks the size and the JSON, then has a Reader walk the groups and
 * collect the colour tokens, and only then resolve them, since a reference may point to a token
 * further on. Colour objects are rewritten as CSS text and converted by the CSS reader, so no
 * colour arithmetic is done here. A token that cannot be read is counted and skipped with a
 * reason, while a file that fails the first checks is refused whole.
 */
#include "ui/palettes/dtcg_import.h"

#include "color/css_color_parser.h"
#include "color/palette_file.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>
#include <variant>

namespace huemint::ui {
namespace {

// Limits only the paths listed in the message; the count of skipped tokens goes on past it.
constexpr qsizetype kPathsShown = 5;
constexpr int kLongestReference = 16;  // references followed one to the next, at most

// How each space is written for the CSS reader, which converts it, and each component's
// range. The components are numbers in the units the CSS function takes them in.
struct Space {
    const char* name;
    const char* before;  // the CSS text before the components
    // Written straight after each number, so hsl's 210, 50, 40 becomes "hsl( 210 50% 40%)".
    const char* units[3];
    // Both bounds are inclusive and indexed in the order of the file's components.
    double least[3];
    double most[3];
};

// Leaves a side open: each finite number passes a comparison with it.
constexpr double kAny = std::numeric_limits<double>::infinity();

// A new row is enough to read another space the CSS reader knows, and it also appears in
// DtcgColorSpaces. The second column stops before the first component, as ReadColorObject puts a
// space before each one and adds the closing bracket.
const Space kSpaces[] = {
    {"srgb", "color(srgb", {"", "", ""}, {0, 0, 0}, {1, 1, 1}},
    {"srgb-linear", "color(srgb-linear", {"", "", ""}, {0, 0, 0}, {1, 1, 1}},
    {"display-p3", "color(display-p3", {"", "", ""}, {0, 0, 0}, {1, 1, 1}},
    {"oklch", "oklch(", {"", "", ""}, {0, 0, 0}, {1, kAny, 360}},
    {"oklab", "oklab(", {"", "", ""}, {0, -kAny, -kAny}, {1, kAny, kAny}},
    {"hsl", "hsl(", {"", "%", "%"}, {0, 0, 0}, {360, 100, 100}},
    {"hwb", "hwb(", {"", "%", "%"}, {0, 0, 0}, {360, 100, 100}},
    {"lab", "lab(", {"", "", ""}, {0, -kAny, -kAny}, {100, kAny, kAny}},
    {"lch", "lch(", {"", "", ""}, {0, 0, 0}, {100, kAny, 360}},
    {"xyz-d65", "color(xyz-d65", {"", "", ""}, {-kAny, -kAny, -kAny}, {kAny, kAny, kAny}},
};

struct Token {
    QString path;   // "brand.primary.500"
    QString group;  // the top group's name, or empty
    QString name;   // the path below it, joined with "-"
    // The raw $value, resolved only in Read; undefined where the token has none.
    QJsonValue value;
};

// Drops any alpha in the CSS text; the callers supply their own.
std::optional<color::Rgb> ReadCss(const QString& text) {
    const std::optional<color::Rgba> color = color::ReadCssColor(text.toStdU16String());
    return color ? std::optional(color->rgb) : std::nullopt;
}

// The colour of an object $value; a reason where there is none.
std::variant<color::Rgba, QString> ReadColorObject(const QJsonObject& value) {
    // A missing or non-string name reads as empty, matches no row and is refused below.
    const QString spaceName = value.value(QStringLiteral("colorSpace")).toString();
    const Space* space = nullptr;
    for (const Space& candidate : kSpaces) {
        if (spaceName == QLatin1String(candidate.name)) {
            space = &candidate;
        }
    }
    if (space == nullptr) {
        return QStringLiteral("color space \"%1\", which Huemint does not read").arg(spaceName);
    }
    // Anything but an array reads as an empty one, so the size check catches that too.
    const QJsonArray components = value.value(QStringLiteral("components")).toArray();
    if (components.size() != 3) {
        return QStringLiteral("not three components");
    }
    QString css = QString::fromLatin1(space->before);
    for (qsizetype i = 0; i < 3; ++i) {
        const QJsonValue component = components[i];
        // CSS's keyword for a missing component: it has no range to check and takes no unit.
        if (component.toString() == QLatin1String("none")) {
            css += QStringLiteral(" none");
            continue;
        }
        const double number = component.toDouble(std::nan(""));
        // The range test is negated so that NaN, which fails each comparison, is refused as well.
        if (!component.isDouble() || !(number >= space->least[i] && number <= space->most[i])) {
            return QStringLiteral("components out of range");
        }
        // 17 significant digits carry a double through text without loss.
        css += u' ' + QString::number(number, 'g', 17) + QLatin1String(space->units[i]);
    }
    std::uint8_t alpha = 255;
    if (value.contains(QStringLiteral("alpha"))) {
        // An alpha that is no number becomes -1 and fails the range check. A valid one is scaled
        // and rounded: 0.5 gives 127.5, stored as 128.
        const double a = value.value(QStringLiteral("alpha")).toDouble(-1);
        if (!(a >= 0 && a <= 1)) {
            return QStringLiteral("alpha out of range");
        }
        alpha = static_cast<std::uint8_t>(std::lround(a * 255));
    }
    const std::optional<color::Rgb> rgb = ReadCss(css + u')');
    if (!rgb) {
        return QStringLiteral("components out of range");
    }
    return color::Rgba{*rgb, alpha};
}

// Names in order, a run of digits by its value: "primary-50" before "primary-100".
bool NameBefore(std::string_view a, std::string_view b) {
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    // Two positions, as runs of digits may differ in length. For "primary-50" and "primary-100"
    // both stop at the digits, and "50" comes first because it is shorter than "100".
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        if (isDigit(a[i]) && isDigit(b[j])) {
            const std::size_t startA = i;
            const std::size_t startB = j;
            while (i < a.size() && isDigit(a[i])) {
                ++i;
            }
            while (j < b.size() && isDigit(b[j])) {
                ++j;
            }
            std::string_view numberA = a.substr(startA, i - startA);
            std::string_view numberB = b.substr(startB, j - startB);
            // Drops leading zeros but keeps the last digit, so "000" becomes "0". Comparing by
            // length and then by characters needs no conversion, so a long run cannot overflow.
            numberA.remove_prefix(std::min(numberA.find_first_not_of('0'), numberA.size() - 1));
            numberB.remove_prefix(std::min(numberB.find_first_not_of('0'), numberB.size() - 1));
            if (numberA.size() != numberB.size() || numberA != numberB) {
                return numberA.size() != numberB.size() ? numberA.size() < numberB.size() : numberA < numberB;
            }
        } else if (a[i] != b[j]) {
            return a[i] < b[j];
        } else {
            ++i;
            ++j;
        }
    }
    // One name has run out: the one with less left comes first, and two with nothing left are
    // equal, as sorting requires.
    return a.size() - i < b.size() - j;
}

bool IsReference(const QJsonValue& value) {
    const QString text = value.toString();
    return text.startsWith(u'{') && text.endsWith(u'}');
}

class Reader {
public:
    // Every colour token under `group`, whose path is `path` and whose type, where it
    // names none itself, is `type`.
    void Walk(const QJsonObject& group, const QStringList& path, const QString& type) {
        // A group's own $type replaces the inherited one for everything below it.
        const QString groupType = group.value(QStringLiteral("$type")).toString(type);
        for (auto it = group.begin(); it != group.end(); ++it) {
            if (it.key().startsWith(u'$') || !it.value().isObject()) {
                continue;
            }
            const QJsonObject child = it.value().toObject();
            const QStringList childPath = path + QStringList{it.key()};
            const QString childType = child.value(QStringLiteral("$type")).toString(groupType);
            if (child.contains(QStringLiteral("$value"))) {
                const QJsonValue value = child.value(QStringLiteral("$value"));
                // Without any type, only an object with a colorSpace counts as a colour. An
                // untyped string or reference is passed over and not reported as skipped.
                if (childType == QLatin1String("color") ||
                    (childType.isEmpty() && value.toObject().contains(QStringLiteral("colorSpace")))) {
                    Add(childPath, value);
                }
            } else if (childType == QLatin1String("color") && !HasChildObjects(child)) {
                // HasChildObjects tells this case from a group that sets the type for its
                // children. The token is kept so that Result can report it.
                Add(childPath, QJsonValue::Undefined);  // a colour token without its value
            } else {
                // Passes the type from above, as the call reads the child's own $type itself.
                Walk(child, childPath, groupType);
            }
        }
    }

    DtcgImport Result() {
        DtcgImport result;
        for (const Token& token : tokens_) {
            const std::variant<color::Rgba, QString> read = Read(token, 0);
            if (const auto* reason = std::get_if<QString>(&read)) {
                ++result.skipped;
                if (result.skippedPaths.size() < kPathsShown) {
                    result.skippedPaths.append(token.path + QStringLiteral(" (") + *reason + u')');
                }
                continue;
            }
            // Looked up only once a token has been read, so a group whose tokens all fail makes no
            // palette.
            auto palette = std::find_if(result.palettes.begin(), result.palettes.end(), [&](const color::NamedColors& p) {
                return p.name == token.group.toStdString();
            });
            if (palette == result.palettes.end()) {
                result.palettes.push_back({token.group.toStdString(), {}});
                // push_back may move the elements, so the iterator is taken again.
                palette = result.palettes.end() - 1;
            }
            palette->colors.push_back({token.name.toStdString(), std::get<color::Rgba>(read)});
        }
        // Qt's reader gives a group's members in the order of their names; numbers go by
        // value, so that a scale's 50 comes before its 100.
        for (color::NamedColors& palette : result.palettes) {
            // Stable, so names that compare equal, such as "050" and "50", stay in the order they
            // were read.
            std::stable_sort(palette.colors.begin(), palette.colors.end(),
                             [](const auto& a, const auto& b) { return NameBefore(a.name, b.name); });
        }
        return result;
    }

private:
    void Add(const QStringList& path, const QJsonValue& value) {
        // The path brand, primary, 500 gives the group "brand" and the name "primary-500". A token
        // at the top of the file has no group and keeps its key as its name.
        const bool top = path.size() == 1;
        tokens_.push_back({path.join(u'.'), top ? QString() : path.front(), (top ? path : path.mid(1)).join(u'-'), value});
    }

    static bool HasChildObjects(const QJsonObject& object) {
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (!it.key().startsWith(u'$') && it.value().isObject()) {
                return true;
            }
        }
        return false;
    }

    std::variant<color::Rgba, QString> Read(const Token& token, int depth) const {
        if (token.value.isUndefined()) {
            return QStringLiteral("no $value");
        }
        if (token.value.isObject()) {
            return ReadColorObject(token.value.toObject());
        }
        if (IsReference(token.value)) {
            const QString target = token.value.toString().mid(1).chopped(1);
            // Searches the collected colour tokens only, so a reference to a group or to a token
            // of another type finds nothing.
            const auto found = std::find_if(tokens_.begin(), tokens_.end(), [&](const Token& t) { return t.path == target; });
            // The depth limit also ends references that form a circle: sixteen are followed and
            // the next one is refused.
            if (found == tokens_.end() || depth >= kLongestReference) {
                return QStringLiteral("a reference to %1, which is no color here").arg(target);
            }
            // A failure further along comes back unchanged, so the skipped token is listed with
            // the reason of the one it refers to.
            return Read(*found, depth + 1);
        }
        if (token.value.isString()) {
            if (const std::optional<color::Rgb> rgb = ReadCss(token.value.toString())) {
                return color::Rgba{*rgb, 255};
            }
        }
        return QStringLiteral("a $value that is no color");
    }

    std::vector<Token> tokens_;
};

}  // namespace

QStringList DtcgColorSpaces() {
    QStringList names;
    for (const Space& space : kSpaces) {
        names.append(QLatin1String(space.name));
    }
    return names;
}

DtcgImport ReadDtcg(const QByteArray& bytes) {
    DtcgImport result;
    // For use before the reader's result is stored, so that a refused import carries no palettes.
    const auto refuse = [&](const QString& why) {
        result.refused = true;
        result.message = why + QStringLiteral("\r\nHuemint imports design tokens from a JSON file.\r\nNothing was imported.");
        return result;
    };
    if (static_cast<std::size_t>(bytes.size()) > color::kLargestPaletteFile) {
        // The text names the limit in words, so it must change together with kLargestPaletteFile.
        return refuse(QStringLiteral("The file is larger than 1 MiB."));
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        return refuse(error.error != QJsonParseError::NoError
                          ? QStringLiteral("The file is not JSON: %1 at byte %2.").arg(error.errorString()).arg(error.offset)
                          : QStringLiteral("The file is not design tokens: it holds no group."));
    }
    Reader reader;
    reader.Walk(document.object(), {}, QString());
    // Replaces the whole result, so the message has to be written after it.
    result = reader.Result();
    if (result.skipped > 0) {
        result.message = QStringLiteral("%1 %2 skipped, as Huemint could not read a color there: %3")
                             .arg(result.skipped)
                             .arg(result.skipped == 1 ? QStringLiteral("token was") : QStringLiteral("tokens were"),
                                  result.skippedPaths.join(QStringLiteral("; ")));
        // With 7 skipped, five are listed and the message adds "and 2 more".
        if (result.skipped > kPathsShown) {
            result.message += QStringLiteral(" and %1 more").arg(result.skipped - kPathsShown);
        }
        result.message += QStringLiteral(".\r\nHuemint reads the color spaces ") +
                          DtcgColorSpaces().join(QStringLiteral(", ")) + u'.';
    }
    return result;
}

}  // namespace huemint::ui
