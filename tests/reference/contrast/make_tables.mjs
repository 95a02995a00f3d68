// Computes, once, the reference tables the contrast tests keep beside them, with culori
// (pinned by package-lock.json), which shares no code with Huemint:
//   tests/color/compositing_reference.inc  source-over painting and the painted ratio
//   tests/color/vision_reference.inc       the four simulations of colour vision
// Run `npm ci && node make_tables.mjs` here; the tests never run it.
import { blend, converter, filterDeficiencyProt, filterDeficiencyDeuter, filterDeficiencyTrit, formatHex, wcagContrast, wcagLuminance } from 'culori';
import { readFileSync, writeFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';

const here = (name) => fileURLToPath(new URL(name, import.meta.url));
const toRgb = converter('rgb');
const toLrgb = converter('lrgb');

// A fixed sequence (mulberry32), so that a run gives the same tables.
let seed = 46;
function random() {
    seed = (seed + 0x6d2b79f5) | 0;
    let t = seed;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
}
const byte = () => Math.floor(random() * 256);
const hex2 = (n) => n.toString(16).toUpperCase().padStart(2, '0');
const hex = (c) => '#' + hex2(c[0]) + hex2(c[1]) + hex2(c[2]) + (c.length > 3 ? hex2(c[3]) : '');
const culoriColor = (c) => ({ mode: 'rgb', r: c[0] / 255, g: c[1] / 255, b: c[2] / 255, alpha: c.length > 3 ? c[3] / 255 : 1 });
const scaled = (c) => [c.r, c.g, c.b].map((v) => (v * 255).toFixed(6));
const culoriVersion = JSON.parse(readFileSync(here('node_modules/culori/package.json'), 'utf8')).version;
const header = (what) =>
    `// ${what}\n// Computed with culori ${culoriVersion} by tests/reference/contrast/make_tables.mjs; do not edit.\n`;

// Source-over: the background over what lies under it, rounded to 8 bits as a page is
// painted, then the text over that.
function painted(text, background, under) {
    const back = blend([culoriColor(under), culoriColor(background)], 'normal', 'rgb');
    const backHex = formatHex(back);
    const front = blend([backHex, culoriColor(text)], 'normal', 'rgb');
    return { back, front, ratio: wcagContrast(formatHex(front), backHex) };
}

const pairs = [];
const add = (text, background, under) => pairs.push([text, background, under]);
// Translucent text over opaque backgrounds, translucent backgrounds over white and black,
// both translucent; then the same kinds at random.
add([0, 0, 0, 153], [255, 255, 255], [255, 255, 255]);
add([255, 255, 255, 128], [0, 0, 0], [255, 255, 255]);
add([255, 51, 171, 64], [0, 78, 253], [255, 255, 255]);
add([0, 0, 0], [255, 255, 255, 51], [0, 0, 0]);
add([0, 0, 0], [0, 0, 255, 51], [255, 255, 255]);
add([0, 0, 0, 153], [255, 255, 255, 51], [0, 0, 0]);
add([118, 118, 118, 0], [255, 255, 255, 0], [18, 52, 86]);
add([118, 118, 118, 255], [255, 255, 255, 255], [0, 0, 0]);
for (let i = 0; i < 300; ++i) {
    const kind = i % 3;
    const text = [byte(), byte(), byte(), kind === 1 ? 255 : byte()];
    const background = [byte(), byte(), byte(), kind === 0 ? 255 : byte()];
    const under = i % 2 ? [255, 255, 255] : [byte(), byte(), byte()];
    add(text, background, under);
}
// A translucent pair whose painted ratio lies just below AA's 4.5: shown 4.49:1, failing.
search: for (let grey = 0; grey < 256; ++grey) {
    for (let alpha = 1; alpha < 255; ++alpha) {
        const r = painted([grey, 0, 0, alpha], [255, 255, 255, 200], [0, 0, 255]).ratio;
        if (r >= 4.499 && r < 4.5) {
            add([grey, 0, 0, alpha], [255, 255, 255, 200], [0, 0, 255]);
            break search;
        }
    }
}
let compositing = header('Source-over painting: text, background, under; the painted background and text (0..255, unrounded); the ratio of the painted pair rounded to 8 bits.');
for (const [text, background, under] of pairs) {
    const p = painted(text, background, under);
    compositing += `{"${hex(text)}", "${hex(background)}", "${hex(under)}", {${scaled(p.back)}}, {${scaled(p.front)}}, ${p.ratio.toPrecision(17)}},\n`;
}
writeFileSync(here('../../color/compositing_reference.inc'), compositing);

// The simulations at severity 1.0, applied to linear sRGB: culori's filters multiply the
// components they are given, so they are handed the linear ones.
const filters = [filterDeficiencyProt(1), filterDeficiencyDeuter(1), filterDeficiencyTrit(1)];
const clamp = (v) => Math.max(0, Math.min(1, v));
function simulated(c) {
    const linear = toLrgb(culoriColor(c));
    const seen = filters.map((filter) => {
        const out = filter({ mode: 'rgb', r: linear.r, g: linear.g, b: linear.b });
        return toRgb({ mode: 'lrgb', r: clamp(out.r), g: clamp(out.g), b: clamp(out.b) });
    });
    const y = wcagLuminance(culoriColor(c));
    seen.push(toRgb({ mode: 'lrgb', r: y, g: y, b: y }));
    return seen;
}
const colors = [];
for (let corner = 0; corner < 8; ++corner) {
    colors.push([corner & 4 ? 255 : 0, corner & 2 ? 255 : 0, corner & 1 ? 255 : 0]);
}
for (let grey = 0; grey < 256; grey += 5) {
    colors.push([grey, grey, grey]);
}
for (let i = 0; i < 1000; ++i) {
    colors.push([byte(), byte(), byte()]);
}
let vision = header('The colour, then as seen with protanopia, deuteranopia, tritanopia and achromatopsia (0..255, unrounded).');
for (const c of colors) {
    vision += `{"${hex(c)}", {${simulated(c).map((s) => `{${scaled(s)}}`).join(', ')}}},\n`;
}
writeFileSync(here('../../color/vision_reference.inc'), vision);
