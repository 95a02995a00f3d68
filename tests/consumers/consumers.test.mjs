// The tools web projects build with, reading what `huemint --scale … --as` writes: Tailwind
// CSS builds a page from the exported theme, Style Dictionary builds the exported design
// tokens into CSS variables, and every value they write, read by culori, is Huemint's
// colour byte for byte.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, writeFileSync, readFileSync, symlinkSync, rmSync } from 'node:fs';
import { join, dirname } from 'node:path';
import { tmpdir } from 'node:os';
import { fileURLToPath } from 'node:url';
import { parse, formatHex } from 'culori';
import StyleDictionary from 'style-dictionary';

const here = dirname(fileURLToPath(import.meta.url));
const huemint = process.env.HUEMINT_PROGRAM;
const steps = ['50', '100', '200', '300', '400', '500', '600', '700', '800', '900', '950'];

// A brand colour, the sRGB corner whose light tints leave sRGB soonest, a grey, and
// colours near white and near black.
const colors = ['#ec4899', '#0000ff', '#808080', '#fffdf5', '#0a0014', '#1db954'];

function run(args) {
  const environment = { ...process.env };
  delete environment.DISPLAY;
  delete environment.WAYLAND_DISPLAY;
  return execFileSync(huemint, args, { env: environment, encoding: 'utf8' });
}

// Huemint's own steps: "50 #FDF2F6" a line.
function scale(color) {
  return Object.fromEntries(run(['--scale', color]).trim().split('\n').map((line) => {
    const [step, hex] = line.split(' ');
    return [step, hex.toLowerCase()];
  }));
}

// Each custom property of a style sheet, by name.
function customProperties(css) {
  const found = {};
  for (const match of css.matchAll(/(--[\w-]+)\s*:\s*([^;}]+)[;}]/g)) {
    found[match[1]] = match[2].trim();
  }
  return found;
}

function readHex(value) {
  const color = parse(value);
  assert.ok(color, `culori reads ${value}`);
  return formatHex(color);
}

function folder() {
  const dir = mkdtempSync(join(tmpdir(), 'huemint-consumers-'));
  symlinkSync(join(here, 'node_modules'), join(dir, 'node_modules'));
  return dir;
}

for (const color of colors) {
  test(`Tailwind builds the theme of ${color}`, () => {
    const dir = folder();
    try {
      const theme = run(['--scale', color, '--as', 'tailwind', '--name', 'brand']);
      writeFileSync(join(dir, 'input.css'), '@import "tailwindcss" source(none);\n@source "./page.html";\n' + theme);
      writeFileSync(join(dir, 'page.html'),
        '<!doctype html><html><body>' +
        steps.map((s) => `<div class="bg-brand-${s} text-brand-${s}">${s}</div>`).join('') + '</body></html>\n');
      execFileSync(process.execPath, [join(here, 'node_modules/@tailwindcss/cli/dist/index.mjs'),
        '-i', join(dir, 'input.css'), '-o', join(dir, 'out.css')], { cwd: dir, stdio: 'pipe' });
      const css = readFileSync(join(dir, 'out.css'), 'utf8');
      const properties = customProperties(css);
      const expected = scale(color);
      for (const step of steps) {
        assert.match(css, new RegExp(`\\.bg-brand-${step}\\s*\\{\\s*background-color:\\s*var\\(--color-brand-${step}\\)`));
        const value = properties[`--color-brand-${step}`];
        assert.ok(value, `--color-brand-${step} is in the built CSS`);
        assert.equal(readHex(value), expected[step], `--color-brand-${step}: ${value}`);
      }
    } finally {
      rmSync(dir, { recursive: true, force: true });
    }
  });

  test(`Style Dictionary builds the tokens of ${color}`, async () => {
    const dir = folder();
    try {
      writeFileSync(join(dir, 'tokens.json'), run(['--scale', color, '--as', 'dtcg', '--name', 'brand']));
      const dictionary = new StyleDictionary({
        source: [join(dir, 'tokens.json')],
        log: { verbosity: 'silent' },
        platforms: {
          css: {
            transformGroup: 'css',
            buildPath: dir + '/',
            files: [{ destination: 'variables.css', format: 'css/variables' }],
          },
        },
      });
      await dictionary.buildAllPlatforms();
      const properties = customProperties(readFileSync(join(dir, 'variables.css'), 'utf8'));
      const expected = scale(color);
      assert.deepEqual(Object.keys(properties), steps.map((s) => `--brand-${s}`));
      for (const step of steps) {
        assert.equal(readHex(properties[`--brand-${step}`]), expected[step], `--brand-${step}`);
      }
    } finally {
      rmSync(dir, { recursive: true, force: true });
    }
  });
}
