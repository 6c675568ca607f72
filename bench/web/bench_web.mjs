// SPDX-License-Identifier: GPL-3.0-or-later
// The browser edition measured in headless Chromium on this machine: the site's size as a
// server sends it gzipped, the time from navigation to the first picture on the canvas, and the
// time from a slider's input event to the new picture on the canvas; and the 3D view at 600 x 500:
// the time from an arrow key (a new camera: the whole view drawn) to the view on its canvas, and
// the frame rate of the fold animation.
// Usage: node bench_web.mjs [steps] (1000 slider steps by default).

import { readdir, readFile } from 'node:fs/promises';
import path from 'node:path';
import { gzipSync } from 'node:zlib';

import { kSite, LaunchBrowser, ServeSite, WaitReady } from '../../tests/web/support.mjs';
import { SliderSteps } from './slider_steps.mjs';

const kSteps = Number(process.argv[2] ?? 1000);
const kLoads = 15;

function Median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

function Percentile(values, p) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor(p * sorted.length))];
}

async function SiteFiles(folder, prefix = '') {
  const files = [];
  for (const entry of await readdir(folder, { withFileTypes: true })) {
    const name = path.join(prefix, entry.name);
    if (entry.isDirectory()) files.push(...await SiteFiles(path.join(folder, entry.name), name));
    else files.push(name);
  }
  return files;
}

/** Every file of the site gzipped at level 9, as a static server with compression sends it. */
async function TransferSize() {
  const rows = [];
  for (const name of (await SiteFiles(kSite)).sort()) {
    const bytes = await readFile(path.join(kSite, name));
    rows.push({ name, raw: bytes.length, gzip: gzipSync(bytes, { level: 9 }).length });
  }
  return rows;
}

/** Milliseconds from navigation start to the first picture put on the canvas. */
async function FirstPicture(page) {
  await page.waitForFunction(() => performance.getEntriesByName('brelox-first-picture').length > 0);
  return page.evaluate(() => performance.getEntriesByName('brelox-first-picture')[0].startTime);
}

async function Main() {
  const size = await TransferSize();
  const total = size.reduce((sum, row) => ({ raw: sum.raw + row.raw, gzip: sum.gzip + row.gzip }),
                            { raw: 0, gzip: 0 });

  // Cross-origin isolation gives performance.now() its fine resolution (5 us, not 100 us).
  const server = await ServeSite({ headers: {
    'Cross-Origin-Opener-Policy': 'same-origin', 'Cross-Origin-Embedder-Policy': 'require-corp',
  } });
  const browser = await LaunchBrowser();
  try {
    // First visits: a fresh profile every time, nothing cached. Then reloads of one page, which
    // its service worker serves.
    const cold = [];
    for (let i = 0; i < kLoads; ++i) {
      const context = await browser.newContext();
      const page = await context.newPage();
      await page.goto(`${server.origin}/`);
      cold.push(await FirstPicture(page));
      await context.close();
    }
    const context = await browser.newContext();
    const page = await context.newPage();
    await page.goto(`${server.origin}/`);
    await WaitReady(page);
    await page.evaluate(() => navigator.serviceWorker.ready);
    const warm = [];
    for (let i = 0; i < kLoads; ++i) {
      await page.reload();
      warm.push(await FirstPicture(page));
    }
    await WaitReady(page);
    const isolated = await page.evaluate(() => crossOriginIsolated);

    // Slider steps: the abscissa of A swept back and forth over its range, one unit a step,
    // each an input event as the slider fires it; the handler ends with the new picture put.
    const steps = await SliderSteps(page, kSteps);

    // The 3D view at 600 x 500 canvas pixels: each arrow key turns the camera, so the core draws
    // the whole view, background included, and the page puts it on the canvas.
    await page.evaluate(() => {
      const canvas = document.getElementById('PaintBox3D');
      canvas.style.width = `${600 / devicePixelRatio}px`;
      canvas.style.height = `${500 / devicePixelRatio}px`;
      canvas.style.aspectRatio = 'auto';
    });
    await page.waitForFunction(() => document.getElementById('PaintBox3D').width === 600);
    const view3d = await page.evaluate((count) => {
      const canvas = document.getElementById('PaintBox3D');
      const times = [];
      for (let i = 0; i < count; ++i) {
        const key = ['ArrowLeft', 'ArrowRight', 'ArrowUp', 'ArrowDown'][(i >> 4) & 3];
        const start = performance.now();
        canvas.dispatchEvent(new KeyboardEvent('keydown', { key, bubbles: true, cancelable: true }));
        times.push(performance.now() - start);
      }
      return { width: canvas.width, height: canvas.height, times };
    }, Math.min(kSteps, 400));
    // The fold animation: animation frames per second while the plane folds down; the animation
    // draws the view once a frame, and the slider shows whole degrees, so near the ends some
    // frames leave it as it was.
    const fold = await page.evaluate(() => new Promise((resolve) => {
      const slider = document.getElementById('pliegue');
      let frames = 0;
      const start = performance.now();
      const count = () => {
        ++frames;
        if (slider.value === '90' || performance.now() - start > 5000) {
          const seconds = (performance.now() - start) / 1000;
          resolve({ frames, seconds, fps: frames / seconds });
        } else {
          requestAnimationFrame(count);
        }
      };
      document.getElementById('animarPliegue').click();
      requestAnimationFrame(count);
    }));
    await context.close();

    const renders = view3d.times;
    const report = {
      chromium: browser.version(),
      crossOriginIsolated: isolated,
      transfer: { files: size, rawBytes: total.raw, gzipBytes: total.gzip, goalBytes: 300 * 1024 },
      firstPictureMs: { coldMedian: Median(cold), coldMax: Math.max(...cold),
                        warmMedian: Median(warm), warmMax: Math.max(...warm), goal: 500 },
      sliderStepMs: { steps: steps.length, median: Median(steps), p90: Percentile(steps, 0.9),
                      max: Math.max(...steps), goal: 2 },
      view3dKeyMs: { size: `${view3d.width}x${view3d.height}`, renders: renders.length,
                     median: Median(renders), p90: Percentile(renders, 0.9),
                     max: Math.max(...renders), goal: 2 },
      foldAnimation: { ...fold, goalFps: 60 },
    };
    console.log(JSON.stringify(report, null, 2));
    console.log(`site: ${(total.gzip / 1024).toFixed(1)} KiB gzipped (${(total.raw / 1024).toFixed(1)} KiB raw); ` +
                `goal 300 KiB: ${total.gzip <= 300 * 1024 ? 'met' : 'NOT met'}`);
    console.log(`first picture: median ${Median(cold).toFixed(1)} ms first visit, ` +
                `${Median(warm).toFixed(1)} ms reload; goal 500 ms: ` +
                `${Math.max(Median(cold), Median(warm)) <= 500 ? 'met' : 'NOT met'}`);
    console.log(`slider step: median ${Median(steps).toFixed(3)} ms over ${steps.length} steps ` +
                `(90 % within ${Percentile(steps, 0.9).toFixed(3)} ms); goal 2 ms: ` +
                `${Median(steps) <= 2 ? 'met' : 'NOT met'}`);
    console.log(`3D view ${view3d.width} x ${view3d.height}: median ${Median(renders).toFixed(3)} ms ` +
                `a key (90 % within ${Percentile(renders, 0.9).toFixed(3)} ms); goal 2 ms: ` +
                `${Median(renders) <= 2 ? 'met' : 'NOT met'}`);
    console.log(`fold animation: ${fold.frames} frames in ${fold.seconds.toFixed(2)} s, ` +
                `${fold.fps.toFixed(1)} fps; goal 60 fps: ${fold.fps >= 58 ? 'met' : 'NOT met'}`);
  } finally {
    await browser.close();
    await server.close();
  }
}

await Main();
