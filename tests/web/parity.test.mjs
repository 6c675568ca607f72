// SPDX-License-Identifier: GPL-3.0-or-later
// The page shows what the desktop shows: for every example and for a few hundred seeded random
// lines, the same four captions, the same readout and the same picture, byte for byte.

import assert from 'node:assert/strict';
import { mkdtemp, rm } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';

import {
  CanvasBytes, DesktopAnswers, DesktopBytes, FirstDifference, OpenPage, PageState,
  SiteAndBrowser,
} from './support.mjs';

const kExamples = [
  'horizontal', 'frontal', 'vertical', 'DePunta', 'Perfil', 'Oblicua', 'paralela', 'Corta_L_T',
];
const kRandomLines = 240;

// The sliders' limits, in the order of a line: abscissa, depth, height of A, then of B.
const kLimits = [[-90, 0], [-50, 50], [-100, 100], [0, 90], [-50, 50], [-100, 100]];

/** A small seeded generator (mulberry32), so that every run checks the same lines. */
function Random(seed) {
  let state = seed >>> 0;
  return () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

/**
 * Lines inside the sliders' ranges. Half are drawn from a few values only, ends and zero among
 * them, so that equal coordinates (the special lines: profile, vertical, through the ground
 * line ...) come up as often as the general ones.
 */
function RandomLines(count, seed) {
  const random = Random(seed);
  const lines = [];
  for (let i = 0; i < count; ++i) {
    lines.push(kLimits.map(([low, high]) => {
      if (i % 2 === 0) return low + Math.floor(random() * (high - low + 1));
      const few = [low, high, 0, 20, -20, 40].filter((v) => v >= low && v <= high);
      return few[Math.floor(random() * few.length)];
    }));
  }
  return lines;
}

/** Places a line through the address's fragment, as an opened link does. */
async function OpenLine(page, values) {
  const hash = `#A=${values.slice(0, 3).join(',')}&B=${values.slice(3).join(',')}`;
  await page.evaluate((wanted) => new Promise((resolve) => {
    if (location.hash === wanted) {
      resolve();
      return;
    }
    addEventListener('hashchange', () => setTimeout(resolve, 0), { once: true });
    location.hash = wanted;
  }), hash);
}

const env = SiteAndBrowser();
let scratch;
before(async () => {
  scratch = await mkdtemp(path.join(os.tmpdir(), 'brelox-parity-'));
});
after(async () => {
  if (scratch) await rm(scratch, { recursive: true, force: true });
});

test('the sliders take their limits and start positions from the core', async () => {
  const [{ limits }] = DesktopAnswers([{ limits: true }]);
  const { context, page, watch } = await OpenPage(env.browser, env.server.origin);
  const shown = await page.evaluate(() => [1, 2, 3, 4, 5, 6].map((track) => {
    const slider = document.getElementById(`TrackBar${track}`);
    return [Number(slider.min), Number(slider.max), Number(slider.value)];
  }));
  assert.deepEqual(shown, limits);
  assert.deepEqual(watch.problems(), []);
  await context.close();
});

test('examples and random lines look as on the desktop', async () => {
  const cases = [
    ...kExamples.map((_, example) => ({ example })),
    ...RandomLines(kRandomLines, 20240611).map((line) => ({ line })),
  ];
  const desktop = DesktopAnswers(cases);
  assert.equal(desktop.length, cases.length);

  const { context, page, watch } = await OpenPage(env.browser, env.server.origin);
  const mismatches = [];
  for (const [i, item] of cases.entries()) {
    if ('example' in item) await page.click(`#${kExamples[item.example]}`);
    else await OpenLine(page, item.line);
    const shown = await PageState(page);
    if (JSON.stringify(shown) === JSON.stringify(desktop[i])) continue;
    const fields = Object.keys(shown).filter((key) => shown[key] !== desktop[i][key]);
    let detail = fields.map((key) => `${key}: page ${JSON.stringify(shown[key])}, ` +
                                      `desktop ${JSON.stringify(desktop[i][key])}`).join('; ');
    if (fields.includes('sha256') && mismatches.length === 0) {
      detail += `; first pixel: ${FirstDifference(await CanvasBytes(page),
                                                  await DesktopBytes(item, scratch))}`;
    }
    mismatches.push(`${JSON.stringify(item)}: ${detail}`);
  }
  assert.deepEqual(mismatches, []);
  assert.deepEqual(watch.problems(), []);
  await context.close();
});

// The switches in the order parity_dump reads them.
const kSwitches = ['verBisectores', 'verMagnitud', 'verTerceraProyeccion', 'verPuntoC'];

test('the constructions look and read as on the desktop', async () => {
  const oblique = [-40, 20, 60, 40, 40, 20];
  const cases = [
    { line: oblique, constructions: [1, 0, 0, 0, 0, 150] },
    { line: oblique, constructions: [0, 1, 0, 0, 0, 150] },
    { line: oblique, constructions: [0, 0, 1, 0, 0, 120] },
    { line: oblique, constructions: [0, 0, 0, 1, -25, 150] },
    { line: [0, 20, 100, 0, 50, 20], constructions: [1, 1, 1, 1, 35, 160] },
    { line: [-30, 20, 50, 30, 50, 50], constructions: [1, 1, 1, 1, 10, 150] },
    { line: [-30, 40, 30, 30, 40, 50], constructions: [1, 1, 1, 1, 90, 170] },
  ];
  const desktop = DesktopAnswers(cases);
  const { context, page, watch } = await OpenPage(env.browser, env.server.origin);
  const mismatches = [];
  for (const [i, item] of cases.entries()) {
    await page.evaluate(([switches, on]) => {
      switches.forEach((id, k) => {
        const box = document.getElementById(id);
        if (box.checked !== (on[k] === 1)) box.click();
      });
      for (const [id, value] of [['abscisaC', on[4]], ['abscisaPerfil', on[5]]]) {
        const slider = document.getElementById(id);
        slider.value = String(value);
        slider.dispatchEvent(new Event('input'));
      }
    }, [kSwitches, item.constructions]);
    await OpenLine(page, item.line);
    const shown = await PageState(page);
    shown.constructions = await page.evaluate(
      () => ['bisectores', 'magnitud', 'puntoC'].map((id) => document.getElementById(id).textContent));
    if (JSON.stringify(shown) !== JSON.stringify(desktop[i])) {
      mismatches.push(`${JSON.stringify(item)}: page ${JSON.stringify(shown)}, ` +
                      `desktop ${JSON.stringify(desktop[i])}`);
    }
  }
  assert.deepEqual(mismatches, []);
  assert.deepEqual(watch.problems(), []);
  await context.close();
});
