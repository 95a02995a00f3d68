#include "color/contrast_grid.h"

#include "color/contrast.h"
#include "color/css_color_parser.h"
#include "color/palette_file.h"

#include <algorithm>

#include <array>
#include <cstdio>

namespace huemint::color {
namespace {

GridMark MarkOf(double ratio) {
    if (ratio >= MinimumRatio(ContrastLevel::NormalAAA)) {
        return GridMark::AAA;
    }
    if (ratio >= MinimumRatio(ContrastLevel::NormalAA)) {
        return GridMark::AA;
    }
    return ratio >= MinimumRatio(ContrastLevel::LargeAA) ? GridMark::LargeAA : GridMark::Fails;
}

bool Shown(GridMark mark, GridFilter filter) {
    switch (filter) {
        case GridFilter::All: return true;
        case GridFilter::PassesAA: return mark == GridMark::AAA || mark == GridMark::AA;
        case GridFilter::PassesLargeAA: return mark != GridMark::Fails;
    }
    return true;
}

std::string Hex(Rgb color) { return FormatHexRgba(Rgba{color}); }

// "4.54", the ratio cut as shown, without its ":1".
std::string RatioNumber(double ratio) {
    const std::string text = FormatRatio(ratio);
    return text.substr(0, text.size() - 2);
}

// What the grid shows, in words, for the exports' titles.
std::string Caption(const ContrastGrid& grid) {
    std::string caption = "Contrast grid: text (rows) on background (columns)";
    if (grid.vision != Vision::Typical) {
        caption += ", seen with " + std::string(VisionName(grid.vision));
    }
    if (grid.filter == GridFilter::PassesAA) {
        caption += ", only pairs that pass AA";
    } else if (grid.filter == GridFilter::PassesLargeAA) {
        caption += ", only pairs that pass AA for large text";
    }
    return caption;
}

// "aa-large" for "AA large", a class a style sheet can pick the cells by.
std::string MarkClass(GridMark mark) {
    std::string name(MarkText(mark));
    for (char& c : name) {
        c = c == ' ' ? '-' : static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    return name;
}

constexpr std::string_view kDiagonal = "\u2014";

bool IsNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

// Each colour the text holds, in its order, as ReadGridColors tells.
std::vector<Rgba> ColorsInText(std::string_view text) {
    std::vector<Rgba> colors;
    std::size_t at = 0;
    const auto skipSpaces = [&](std::size_t from) {
        while (from < text.size() && (text[from] == ' ' || text[from] == '\t')) {
            ++from;
        }
        return from;
    };
    while (at < text.size()) {
        if (text.substr(at, 2) == "/*") {
            const std::size_t end = text.find("*/", at + 2);
            at = end == std::string_view::npos ? text.size() : end + 2;
            continue;
        }
        const char c = text[at];
        if (c != '#' && !IsNameCharacter(c)) {
            ++at;
            continue;
        }
        const bool afterDot = at > 0 && text[at - 1] == '.';
        std::size_t end = at + 1;
        while (end < text.size() && IsNameCharacter(text[end])) {
            ++end;
        }
        if (end < text.size() && text[end] == '(') {
            int depth = 0;
            for (; end < text.size(); ++end) {
                depth += text[end] == '(' ? 1 : text[end] == ')' ? -1 : 0;
                if (depth == 0) {
                    ++end;
                    break;
                }
            }
        }
        const std::size_t next = skipSpaces(end);
        const bool property = next < text.size() && text[next] == ':';
        const std::string_view token = text.substr(at, end - at);
        if (!afterDot && !property) {
            if (const std::optional<Rgba> color = ReadCssColor(std::u16string(token.begin(), token.end()))) {
                colors.push_back(*color);
            }
        }
        at = end;
    }
    return colors;
}

}  // namespace

std::string_view MarkText(GridMark mark) {
    constexpr std::array<std::string_view, 4> kTexts = {"AAA", "AA", "AA large", "fails"};
    return kTexts[static_cast<std::size_t>(mark)];
}

std::string GridCell::Label() const { return FormatRatio(ratio) + " " + std::string(MarkText(mark)); }

std::optional<std::vector<Rgba>> ReadGridColors(std::string_view bytes, std::string& message) {
    if (bytes.size() > kLargestPaletteFile || !IsText(bytes)) {
        message = "the file is not a palette or a text of CSS colors";
        return std::nullopt;
    }
    std::vector<Rgba> found;
    if (bytes.starts_with("GIMP Palette")) {
        const std::optional<std::vector<HistoryEntry>> entries = ReadPalette(bytes);
        if (!entries) {
            message = "the GIMP palette cannot be read";
            return std::nullopt;
        }
        for (const HistoryEntry& entry : *entries) {
            found.push_back(Rgba{entry.color});
        }
    } else {
        found = ColorsInText(bytes);
    }
    std::vector<Rgba> colors;
    for (const Rgba& color : found) {
        if (std::find(colors.begin(), colors.end(), color) == colors.end()) {
            colors.push_back(color);
        }
    }
    if (colors.empty()) {
        message = "the file holds no color";
        return std::nullopt;
    }
    if (colors.size() > kGridColorLimit) {
        message = "the file holds " + std::to_string(colors.size()) + " colors; a grid takes at most " +
                  std::to_string(kGridColorLimit);
        return std::nullopt;
    }
    return colors;
}

ContrastGrid ComputeGrid(std::vector<Rgba> colors, Vision vision, GridFilter filter) {
    ContrastGrid grid{std::move(colors), vision, filter, {}};
    const std::size_t count = grid.colors.size();
    grid.cells.reserve(count * count);
    for (std::size_t text = 0; text < count; ++text) {
        for (std::size_t background = 0; background < count; ++background) {
            const PaintedPair painted = Paint(grid.colors[text], grid.colors[background]);
            GridCell cell{Simulate(vision, painted.text), Simulate(vision, painted.background)};
            cell.ratio = ContrastRatio(cell.text, cell.background);
            cell.mark = MarkOf(cell.ratio);
            cell.shown = text != background && Shown(cell.mark, filter);
            grid.cells.push_back(cell);
        }
    }
    return grid;
}

std::string GridMarkdown(const ContrastGrid& grid) {
    std::string out = Caption(grid) + "\n\n| Text \\ Background |";
    std::string rule = "|---|";
    // Each cell appended, "text |", as one table cell after the last.
    const auto cell = [&out](std::string_view text) {
        out.append(" ").append(text).append(" |");
    };
    for (const Rgba& color : grid.colors) {
        cell(FormatHexRgba(color));
        rule += "---|";
    }
    out.append("\n").append(rule).append("\n");
    for (std::size_t text = 0; text < grid.colors.size(); ++text) {
        out += "|";
        cell(FormatHexRgba(grid.colors[text]));
        for (std::size_t background = 0; background < grid.colors.size(); ++background) {
            const GridCell& pair = grid.At(text, background);
            if (text == background) {
                cell(kDiagonal);
            } else if (pair.shown) {
                cell(pair.Label());
            } else {
                out += " |";
            }
        }
        out += "\n";
    }
    return out;
}

std::string GridCsv(const ContrastGrid& grid) {
    std::string out = "text,background,drawn_text,drawn_background,ratio,result\r\n";
    for (std::size_t text = 0; text < grid.colors.size(); ++text) {
        for (std::size_t background = 0; background < grid.colors.size(); ++background) {
            const GridCell& cell = grid.At(text, background);
            if (cell.shown) {
                out += FormatHexRgba(grid.colors[text]) + "," + FormatHexRgba(grid.colors[background]) + "," +
                       Hex(cell.text) + "," + Hex(cell.background) + "," + RatioNumber(cell.ratio) + "," +
                       std::string(MarkText(cell.mark)) + "\r\n";
            }
        }
    }
    return out;
}

std::string GridHtml(const ContrastGrid& grid) {
    const std::string caption = Caption(grid);
    std::string out =
        "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>" + caption +
        "</title>\n<style>\n"
        "body { font: 14px/1.4 sans-serif; color: #000000; background-color: #FFFFFF; }\n"
        "table { border-collapse: collapse; }\n"
        "th, td { border: 1px solid #767676; padding: 0.4em 0.6em; text-align: center; white-space: nowrap; }\n"
        ".swatch { display: inline-block; width: 0.9em; height: 0.9em; border: 1px solid #767676; "
        "vertical-align: middle; margin-right: 0.3em; }\n"
        "</style>\n</head>\n<body>\n<table>\n<caption>" +
        caption + "</caption>\n<thead>\n<tr><th scope=\"col\">Text \\ Background</th>";
    // Each colour named as given, its swatch as the grid's vision sees it on the page.
    const auto header = [&](Rgba color, const char* scope) {
        return std::string("<th scope=\"") + scope + "\"><span class=\"swatch\" style=\"background-color: " +
               Hex(Simulate(grid.vision, Over(color, kWhite))) + "\"></span>" + FormatHexRgba(color) + "</th>";
    };
    for (const Rgba& color : grid.colors) {
        out += header(color, "col");
    }
    out += "</tr>\n</thead>\n<tbody>\n";
    for (std::size_t text = 0; text < grid.colors.size(); ++text) {
        out += "<tr>" + header(grid.colors[text], "row");
        for (std::size_t background = 0; background < grid.colors.size(); ++background) {
            const GridCell& cell = grid.At(text, background);
            if (text == background) {
                out += "<td class=\"same\">" + std::string(kDiagonal) + "</td>";
            } else if (!cell.shown) {
                out += "<td class=\"hidden\"></td>";
            } else {
                out += "<td class=\"" + MarkClass(cell.mark) + "\" style=\"color: " +
                       Hex(cell.text) + "; background-color: " + Hex(cell.background) + "\">" +
                       FormatRatio(cell.ratio) + " <span class=\"mark\">" + std::string(MarkText(cell.mark)) +
                       "</span></td>";
            }
        }
        out += "</tr>\n";
    }
    return out + "</tbody>\n</table>\n</body>\n</html>\n";
}

}  // namespace huemint::color
