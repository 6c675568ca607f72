// SPDX-License-Identifier: GPL-3.0-or-later
// A slider step of the browser edition at the screen ratios of common screens, in one run of
// headless Chromium: for each ratio a fresh page whose canvas holds the device pixels it
// covers, the abscissa of A swept back and forth on the pages in turn, each input event timed
// from dispatch to the end of its handler (both recomputations, the picture brought to the
// device's pixels and put on the canvas, the captions and the rest of the page). Every ratio is
// compared with ratio 1.
// Usage: node bench_ratios.mjs [steps] (400 by default).

import { LaunchBrowser, ServeSite } from '../../tests/web/support.mjs';
import { OpenAtRatio, SliderSteps } from './slider_steps.mjs';

const kSteps = Number(process.argv[2] ?? 400);
const kRatios = [1, 1.25, 1.5, 1.75, 2, 3];
// A step at any ratio may cost this many times the step at ratio 1.
const kGoal = 1.5;
// The measured steps of each ratio come in this many shares, the ratios taking turns.
const kTurns = 10;

function Median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

function Percentile(values, p) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor(p * sorted.length))];
}

async function Main() {
  const server = await ServeSite({ headers: {
    'Cross-Origin-Opener-Policy': 'same-origin', 'Cross-Origin-Embedder-Policy': 'require-corp',
  } });
  const browser = await LaunchBrowser();
  const rows = [];
  const opened = [];
  try {
    for (const ratio of kRatios) {
      opened.push({ ratio, ...await OpenAtRatio(browser, server.origin, ratio), times: [] });
    }
    // A first sweep warms each page up. The measured steps then go to the ratios in turn, a
    // share at a time, so that a machine slowed down for a while slows every ratio alike.
    for (const { page } of opened) await SliderSteps(page, Math.min(kSteps, 100));
    const share = Math.max(1, Math.ceil(kSteps / kTurns));
    for (let done = 0; done < kSteps; done += share) {
      for (const entry of opened) {
        entry.times.push(...await SliderSteps(entry.page, Math.min(share, kSteps - done)));
      }
    }
    for (const { ratio, page, times } of opened) {
      const canvas = await page.evaluate(() => {
        const c = document.getElementById('PaintBox1');
        return `${c.width}x${c.height}`;
      });
      rows.push({ ratio, canvas, median: Median(times), p10: Percentile(times, 0.1),
                  p90: Percentile(times, 0.9) });
    }
  } finally {
    for (const { context } of opened) await context.close();
    await browser.close();
    await server.close();
  }
  const base = rows[0].median;
  for (const row of rows) row.timesRatioOne = row.median / base;
  console.log(JSON.stringify({ chromium: browser.version(), steps: kSteps, rows }, null, 2));
  for (const row of rows) {
    console.log(`ratio ${row.ratio} (canvas ${row.canvas}): slider step median ` +
                `${row.median.toFixed(3)} ms, 10 % within ${row.p10.toFixed(3)} ms (steady on a ` +
                `loaded machine), 90 % within ${row.p90.toFixed(3)} ms, ` +
                `${row.timesRatioOne.toFixed(2)} x ratio 1`);
  }
  const worst = Math.max(...rows.map((row) => row.timesRatioOne));
  console.log(`slider step at every ratio within ${kGoal} x ratio 1: ` +
              `${worst <= kGoal ? 'met' : 'NOT met'} (worst ${worst.toFixed(2)} x)`);
}

await Main();
