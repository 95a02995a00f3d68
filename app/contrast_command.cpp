/*
 * Checks colour contrast on the command line: one pair from arguments, pairs from standard input,
 * or a whole palette as a grid. The pair and line checks share ContrastOptions, and a pair below
 * the wanted level still prints its result but makes the status 1. The grid takes no level, so its
 * status is 0 whatever the ratios.
 */
#include "app/contrast_command.h"

#include "app/convert_command.h"
#include "color/contrast_lines.h"
#include "color/css_color_parser.h"
#include "color/palette_file.h"

#include <QFile>
#include <QString>

#include <cstdio>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace huemint::app {

int CheckContrastPair(std::u16string_view text, std::u16string_view background, const ContrastOptions& options,
                      const std::string& program) {
    const std::optional<color::Rgba> foreground = color::ReadCssColor(text);
    const std::optional<color::Rgba> behind = color::ReadCssColor(background);
    if (!foreground || !behind) {
        // One message at most: when neither colour can be read, it names `text`.
        PrintNotAColor(foreground ? background : text, program);
        return kNotAColor;
    }
    const color::ContrastCheck check = color::CheckContrast(*foreground, *behind, options.under);
    std::puts(color::ContrastResultLine(check, options.vision).c_str());
    return !options.level || color::Passes(check, *options.level, options.vision) ? 0 : kFailsLevel;
}

int CheckContrastLines(const ContrastOptions& options, const std::string& program) {
    return AnswerLines(
        [&options]() -> LineAnswerer {
            // AnswerLines calls the factory once per worker, so threads share no checker. Holding
            // `options` by reference is sound because AnswerLines joins its threads before it
            // returns.
            return [&options, checker = color::ContrastLineChecker(options.under, options.vision)](
                       std::string_view line, std::string& out) mutable {
                // `out` receives the result line or, where nothing is returned, the message that
                // AnswerLines sends to standard error.
                const std::optional<color::ContrastCheck> check = checker.Check(line, out);
                if (!check) {
                    return LineAnswer::Message;
                }
                return !options.level || color::Passes(*check, *options.level, options.vision)
                           ? LineAnswer::Written
                           : LineAnswer::WrittenFailing;
            };
        },
        {}, program);
}

// The match is exact, so "CSV" finds nothing.
std::optional<GridExport> FindGridExport(std::string_view name) {
    if (name == "markdown") {
        return GridExport::Markdown;
    }
    if (name == "csv") {
        return GridExport::Csv;
    }
    if (name == "html") {
        return GridExport::Html;
    }
    return std::nullopt;
}

int PrintContrastGrid(const std::string& path, GridExport as, color::Vision vision, const std::string& program) {
    QFile file(QString::fromLocal8Bit(path.c_str()));
    std::string message;
    std::optional<std::vector<color::Rgba>> colors;
    if (!file.open(QIODevice::ReadOnly)) {
        message = file.errorString().toStdString();
    } else {
        // The extra byte makes a file over the limit distinguishable from one that just fits,
        // without reading all of it.
        const QByteArray bytes = file.read(static_cast<qint64>(color::kLargestPaletteFile) + 1);
        colors = color::ReadGridColors(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), message);
    }
    // Reached by a file that did not open and by one that gave no colours; `message` holds the
    // reason for either.
    if (!colors) {
        std::fprintf(stderr, "%s: %s: %s\n", program.c_str(), path.c_str(), message.c_str());
        return kNotAColor;
    }
    const color::ContrastGrid grid = color::ComputeGrid(std::move(*colors), vision);
    const std::string text = as == GridExport::Csv    ? color::GridCsv(grid)
                             : as == GridExport::Html ? color::GridHtml(grid)
                                                      : color::GridMarkdown(grid);
#ifdef _WIN32
    // In text mode Windows writes "\n" as "\r\n", so a "\r\n" already in the text would come out
    // as "\r\r\n".
    _setmode(1, _O_BINARY);  // the CSV's line ends are its own
#endif
    std::fwrite(text.data(), 1, text.size(), stdout);
    return 0;
}

}  // namespace huemint::app
