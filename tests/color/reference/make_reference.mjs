// Reads the lines of `tst_css_reference --write-texts` on standard input (colour, the
// colour to read, form, text, apart by tabs) and writes culori_reads.txt on standard
// output: a line naming the forms, then a line for each colour: the colour, the digest of
// its texts, and for each form "=" where culori read the text as the colour it must read
// as, "-" where the form has no text for it, else the colour culori read.
import { createInterface } from "node:readline";
import { parse, rgb } from "culori";

// culori's names of functions are lower case; CSS's are not case-sensitive.
const read = (text) => {
    const color = parse(text.toLowerCase());
    if (!color) {
        return "unread";
    }
    const { r, g, b, alpha } = rgb(color);
    const byte = (v) => Math.round(Math.min(1, Math.max(0, v)) * 255).toString(16).padStart(2, "0");
    return byte(r) + byte(g) + byte(b) + byte(alpha ?? 1);
};

// FNV-1a of the texts, each followed by a line feed (the texts are ASCII).
const digest = (texts) => {
    let hash = 2166136261;
    for (const c of texts.map((t) => t + "\n").join("")) {
        hash = Math.imul(hash ^ c.charCodeAt(0), 16777619) >>> 0;
    }
    return hash.toString(16);
};

const rows = new Map();
const forms = [];
for await (const line of createInterface({ input: process.stdin })) {
    const [color, expected, form, text = ""] = line.split("\t");
    if (!rows.has(color)) {
        rows.set(color, { texts: [], readings: [] });
    }
    if (rows.size === 1) {
        forms.push(form);
    }
    const row = rows.get(color);
    row.texts.push(text);
    const reading = text === "" ? "-" : read(text);
    row.readings.push(reading === expected ? "=" : reading);
}
const out = [`forms: ${forms.join(" ")}`];
for (const [color, row] of rows) {
    out.push([color, digest(row.texts), ...row.readings].join(" "));
}
process.stdout.write(out.join("\n") + "\n");
