/*
 * Turns a list of named colours into the text of a stylesheet, a token file, a GIMP palette or a
 * plain list. ExportList hands the token and GIMP forms to writers of their own; for the rest it
 * takes names from IdentifierNames and values from ColorText and joins them by index. Names are
 * first made legal and only then made distinct, because cleaning can turn two different names into
 * the same one. One table of forms serves both the lookup by name and the listing of names, so the
 * two agree.
 */
#include "color/palette_export.h"

#include "color/css_color.h"
#include "color/palette_file.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <set>

namespace huemint::color {
namespace {

// FindListForm returns pointers into this table, so it has to live as long as the program does.
// Its order is the order ListFormNames gives. The size is also part of ListForms' return type, so
// a new entry changes both.
const std::array<ListFormName, 6> kListForms = {{
    {ListForm::Css, "css"},
    {ListForm::Scss, "scss"},
    {ListForm::Tailwind, "tailwind"},
    {ListForm::Dtcg, "dtcg"},
    {ListForm::Gimp, "gpl"},
    {ListForm::PlainText, "text"},
}};

bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }
// Bytes from 0x80 up belong to multi-byte UTF-8 sequences, so letters outside ASCII pass whole.
// The cast is needed where char is signed and those bytes are negative.
bool IsIdentifierChar(char c) {
    return IsAsciiDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == '_' ||
           static_cast<unsigned char>(c) >= 0x80;
}
// Without the cast, UTF-8 bytes would be negative where char is signed and would count as below
// 0x20.
bool IsControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }

// A dash is held back until the next kept character arrives, so a run of others gives one dash and
// a run at the end gives none: "Brand / 500!" becomes "Brand-500". The result may be empty;
// IdentifierNames deals with that.
std::string Identifier(std::string_view name) {
    std::string safe;
    bool replaced = false;
    for (const char c : name) {
        if (IsIdentifierChar(c)) {
            if (replaced && !safe.empty()) {
                safe += '-';
            }
            safe += c;
            replaced = false;
        } else {
            replaced = true;
        }
    }
    // Dashes that were in the name itself are trimmed at both ends too: "--a-" becomes "a", and a
    // name of dashes alone becomes empty.
    while (!safe.empty() && safe.back() == '-') {
        safe.pop_back();
    }
    const std::size_t first = safe.find_first_not_of('-');
    return first == std::string::npos ? std::string() : safe.substr(first);
}

// Made different from every one taken before, where `key` says when two are the same.
template <typename Key>
std::vector<std::string> Unique(std::vector<std::string> names, Key key) {
    // Holds keys, not names, so two names that differ only in what `key` ignores still collide.
    std::set<std::string> taken;
    for (std::string& name : names) {
        std::string candidate = name;
        // insert both tests and claims a key. The number goes after the original name, so suffixes
        // don't pile up, and a made name is tested like a given one: "red", "red-2", "red" ends as
        // "red", "red-2", "red-3".
        for (int n = 2; !taken.insert(key(candidate)).second; ++n) {
            candidate = name + "-" + std::to_string(n);
        }
        name = candidate;
    }
    return names;
}

// Used for comparing only: "a_b" and "a-b" share the key "a-b", while the name written keeps its
// underscore.
std::string ScssKey(std::string name) {
    std::replace(name.begin(), name.end(), '_', '-');
    return name;
}

// A DTCG token's name: anything but ".", "{" and "}", not beginning with "$"; control
// characters left out. Within its group, without the group's name before it.
std::vector<std::string> TokenNames(const NamedColors& list) {
    std::vector<std::string> names;
    const std::string prefix = list.name + "-";
    for (std::size_t i = 0; i < list.colors.size(); ++i) {
        std::string_view given = list.colors[i].name;
        // In a list named "brand", "brand-500" becomes "500". The size test keeps a name that is
        // just "brand-", which would otherwise end up empty.
        if (given.starts_with(prefix) && given.size() > prefix.size()) {
            given.remove_prefix(prefix.size());
        }
        std::string name;
        for (const char c : given) {
            if (!IsControl(c)) {
                name += c == '.' || c == '{' || c == '}' ? '-' : c;
            }
        }
        // Where nothing but "$" is left, the search gives npos and erase takes the whole name, so
        // the next line falls back on the colour's place, counted from 1.
        name.erase(0, name.find_first_not_of('$'));
        names.push_back(name.empty() ? "color-" + std::to_string(i + 1) : name);
    }
    // Token names are keys of one JSON object and are compared exactly, so each name is its own
    // key.
    return Unique(names, [](const std::string& name) { return name; });
}

// Drops the reserved characters where TokenNames puts dashes: "{my.palette}" becomes "mypalette".
// TokenNames matches its prefix against the list's raw name, not against this one.
std::string GroupName(std::string_view name) {
    std::string group;
    for (const char c : name) {
        if (!IsControl(c) && c != '.' && c != '{' && c != '}') {
            group += c;
        }
    }
    group.erase(0, group.find_first_not_of('$'));
    return group.empty() ? "colors" : group;
}

// The shortest decimal that reads back as the same double.
std::string Number(double value) {
    // The shortest form of a double takes at most 24 characters, so the call can't run out of
    // room. to_chars writes no terminating null, hence the length from result.ptr, and it ignores
    // the locale, so the decimal sign is always a point.
    std::array<char, 32> text{};
    const auto result = std::to_chars(text.data(), text.data() + text.size(), value);
    return std::string(text.data(), result.ptr);
}

// Decided for each colour by itself, so one list can mix the asked form with hex.
std::string ColorText(const Rgba& color, const ColorForm& form) {
    return color.Opaque() || form.alpha ? form.format(color) : FormatLowerHexColor(color);
}

std::string Dtcg(const NamedColors& list) {
    const std::vector<std::string> names = TokenNames(list);
    std::string text = "{\n  " + JsonString(GroupName(list.name)) + ": {";
    for (std::size_t i = 0; i < list.colors.size(); ++i) {
        const Rgba& c = list.colors[i].color;
        // The comma goes before each token but the first, since JSON allows none after the last.
        // Components are scaled to 0..1: a byte of 51 is written 0.2.
        text += (i == 0 ? "\n    " : ",\n    ") + JsonString(names[i]) +
                ": {\n      \"$type\": \"color\",\n      \"$value\": {\n        \"colorSpace\": \"srgb\",\n"
                "        \"components\": [" +
                Number(c.rgb.red / 255.0) + ", " + Number(c.rgb.green / 255.0) + ", " + Number(c.rgb.blue / 255.0) +
                "],\n";
        if (!c.Opaque()) {
            text += "        \"alpha\": " + Number(c.alpha / 255.0) + ",\n";
        }
        // Built from the red, green and blue alone; a translucent colour's opacity is in the alpha
        // field above.
        text += "        \"hex\": \"" + FormatLowerHexColor(Rgba{c.rgb}) + "\"\n      }\n    }";
    }
    return text + (list.colors.empty() ? "}\n}\n" : "\n  }\n}\n");
}

// Control characters must not reach the text, as a line break in a name would start a new line of
// the palette. The list's name loses them; in a colour's name each becomes a blank, which keeps
// words apart.
std::string Gimp(const NamedColors& list) {
    std::string name;
    for (const char c : list.name) {
        if (!IsControl(c)) {
            name += c;
        }
    }
    std::string text = "GIMP Palette\nName: " + name + "\nColumns: 11\n";
    for (const NamedColor& color : list.colors) {
        std::string colorName;
        for (const char c : color.name) {
            colorName += IsControl(c) ? ' ' : c;
        }
        text += PaletteColorLine(color.color.rgb, colorName);
    }
    return text;
}

}  // namespace

const std::array<ListFormName, 6>& ListForms() { return kListForms; }

// The match is exact, case included; null when there is no such form.
const ListForm* FindListForm(std::string_view name) {
    const auto found = std::find_if(kListForms.begin(), kListForms.end(),
                                    [&](const ListFormName& form) { return form.name == name; });
    return found == kListForms.end() ? nullptr : &found->form;
}

std::string ListFormNames() {
    std::string names;
    for (const ListFormName& form : kListForms) {
        names += (names.empty() ? "" : ", ") + std::string(form.name);
    }
    return names;
}

bool TakesColorForm(ListForm form) {
    return form == ListForm::Css || form == ListForm::Scss || form == ListForm::Tailwind;
}

std::vector<std::string> IdentifierNames(const NamedColors& list) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < list.colors.size(); ++i) {
        std::string name = Identifier(list.colors[i].name);
        // An empty name becomes its place, which starts with a digit and so gets the prefix below:
        // a third colour without a name is "color-3". If an earlier colour already has that name,
        // Unique makes it "color-3-2".
        if (name.empty()) {
            name = std::to_string(i + 1);
        }
        names.push_back(IsAsciiDigit(name.front()) ? "color-" + name : name);
    }
    // SCSS's rule for equal names is used whatever the form, so a colour has the same name in each
    // of them.
    return Unique(names, ScssKey);
}

std::string ExportList(const NamedColors& list, ListForm form, const ColorForm* colorForm) {
    if (form == ListForm::Dtcg) {
        return Dtcg(list);
    }
    if (form == ListForm::Gimp) {
        return Gimp(list);
    }
    // The asked form counts only where TakesColorForm allows it; otherwise each list form has its
    // default. The three names must stay in the form table, as the lookups are dereferenced at
    // once.
    const ColorForm& written = colorForm != nullptr && TakesColorForm(form) ? *colorForm
                               : form == ListForm::Tailwind                 ? *FindColorForm("oklch")
                               : form == ListForm::PlainText                ? *FindColorForm("hex")
                                                                            : *FindColorForm("css-hex");
    const std::vector<std::string> names = IdentifierNames(list);
    std::string text = form == ListForm::Css ? ":root {\n" : form == ListForm::Tailwind ? "@theme {\n" : "";
    for (std::size_t i = 0; i < list.colors.size(); ++i) {
        const std::string value = ColorText(list.colors[i].color, written);
        switch (form) {
            case ListForm::Css: text += "  --" + names[i] + ": " + value + ";\n"; break;
            case ListForm::Tailwind: text += "  --color-" + names[i] + ": " + value + ";\n"; break;
            case ListForm::Scss: text += "$" + names[i] + ": " + value + ";\n"; break;
            // Only PlainText gets here, since the token and GIMP forms have returned above.
            default: text += value + "\n"; break;
        }
    }
    return form == ListForm::Css || form == ListForm::Tailwind ? text + "}\n" : text;
}

// The step names repeat the list's name, which TokenNames takes off again for tokens. The 255
// makes each step opaque.
NamedColors ScaleColors(std::string_view name, const std::array<ScaleStep, kScaleSteps>& steps) {
    NamedColors list{std::string(name), {}};
    for (const ScaleStep& step : steps) {
        list.colors.push_back({std::string(name) + "-" + std::to_string(step.name), {step.color, 255}});
    }
    return list;
}

std::string JsonString(std::string_view utf8) {
    std::string text = "\"";
    for (const char c : utf8) {
        if (c == '"' || c == '\\') {
            text += '\\';
            text += c;
        } else if (IsControl(c) && c != 0x7F) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
            text += escaped;
        } else {
            text += c;
        }
    }
    return text + "\"";
}

}  // namespace huemint::color
