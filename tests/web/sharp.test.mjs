// SPDX-License-Identifier: GPL-3.0-or-later
// The picture at the screen ratios of common laptops and phones: the canvas holds the device
// pixels it covers, every one-pixel line comes out at one width, the picture stays in its box,
// the saved picture stays the core's own, and the help button's mark is a scalable picture.

import assert from 'node:assert/strict';
import { mkdtemp, readFile, rm } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';

import { DecodePng } from './png.mjs';
import {
  CanvasBytes, DesktopBytes, FirstDifference, OpenPage, SiteAndBrowser,
} from './support.mjs';

const env = SiteAndBrowser();
const kOblicua = 5;
let scratch;
before(async () => {
  scratch = await mkdtemp(path.join(os.tmpdir(), 'brelox-sharp-'));
});
after(async () => {
  if (scratch) await rm(scratch, { recursive: true, force: true });
});

/** The canvas's backing store and its box on the page, once the page has settled on them. */
async function CanvasShape(page, ratio) {
  const wanted = Math.round(457 * ratio);
  await page.waitForFunction((width) => {
    const canvas = document.getElementById('PaintBox1');
    return Math.abs(canvas.width - width) <= 1;
  }, wanted);
  return page.evaluate(() => {
    const canvas = document.getElementById('PaintBox1');
    const box = canvas.getBoundingClientRect();
    return { width: canvas.width, height: canvas.height, box: [box.width, box.height] };
  });
}

/** The page's address once it has caught up with the line: it follows at most every 400 ms. */
async function SettledHash(page) {
  await page.waitForTimeout(450);
  return page.evaluate(() => location.hash);
}

/** How much of full red each pixel of the RGBA bytes holds, summed over a run of pixels. */
function RedSum(bytes, width, pixels) {
  let sum = 0;
  for (const [x, y] of pixels) sum += bytes[4 * (y * width + x)] / 252;
  return sum;
}

test('at every ratio a one-pixel line comes out at one width, inside the box', async (t) => {
  // The desktop's picture names where the lines are: the ground line on row 240, the
  // reference line of A down a column of light red (252, 84, 84) below it. At these ratios,
  // whole numbers of eighths, the twin has the canvas's own pixels: a one-pixel line is the
  // ratio rounded to whole device pixels (halves up) of full colour, wherever it falls.
  const desktop = await DesktopBytes({ example: kOblicua }, scratch);
  const at = (x, y) => [...desktop.subarray(4 * (y * 457 + x), 4 * (y * 457 + x) + 3)].join();
  let reference = -1;
  for (let x = 0; x < 457 && reference < 0; ++x) {
    if (at(x, 244) === '252,84,84' && at(x, 250) === '252,84,84') reference = x;
  }
  assert.ok(reference > 0);

  for (const ratio of [1, 1.25, 1.5, 1.75, 2, 3]) {
    await t.test(`ratio ${ratio}`, async () => {
      const { context, page, watch } = await OpenPage(env.browser, env.server.origin, {
        contextOptions: { viewport: { width: 1280, height: 900 }, deviceScaleFactor: ratio },
      });
      await page.click('#Oblicua');
      const shape = await CanvasShape(page, ratio);
      // The box on the page is the picture's, whatever the backing store holds.
      assert.deepEqual(shape.box, [457, 417]);
      if (ratio === 1) assert.deepEqual([shape.width, shape.height], [457, 417]);
      const bytes = await CanvasBytes(page);
      if (ratio === 1) assert.ok(bytes.equals(desktop), 'the core\'s pixels as they are');
      const sx = shape.width / 457;
      const sy = shape.height / 417;
      const sums = [];
      for (let x = reference + 8; x < reference + 60; ++x) {
        const column = Math.floor((x + 0.5) * sx);
        const run = [];
        for (let y = Math.floor(235 * sy); y < Math.floor(246 * sy); ++y) run.push([column, y]);
        sums.push([RedSum(bytes, shape.width, run), Math.floor(ratio + 0.5), run]);
      }
      for (let y = 242; y < 250; ++y) {
        const row = Math.floor((y + 0.5) * sy);
        const run = [];
        for (let x = Math.floor((reference - 4) * sx); x < (reference + 5) * sx; ++x) {
          run.push([x, row]);
        }
        sums.push([RedSum(bytes, shape.width, run), Math.floor(ratio + 0.5), run]);
      }
      for (const [sum, expected, run] of sums) {
        assert.ok(Math.abs(sum - expected) < 0.08,
                  `a line ${sum.toFixed(2)} device pixels wide at ratio ${ratio}`);
        const blurred = run.find(([x, y]) => {
          const share = RedSum(bytes, shape.width, [[x, y]]);
          return share > 0.05 && share < 0.95;
        });
        assert.equal(blurred, undefined, `a pixel part lit across a line at ratio ${ratio}`);
      }
      // Nothing of the picture is cut off: the frame's top edge and the short strokes at
      // the right end of the ground line are there, where the ratio puts them.
      const lit = (x, y) => bytes[4 * (y * shape.width + x)] > 40;
      assert.ok(lit(Math.floor(453 * sx), Math.floor(250.5 * sy)), 'the right stroke');
      assert.ok(!lit(shape.width - 1, Math.floor(100 * sy)), 'nothing past the right edge');
      assert.deepEqual(watch.problems(), []);
      await context.close();
    });
  }
});

test('at ratio 2 the saved picture is still the core\'s 457 x 417 pixels', async () => {
  const { context, page, watch } = await OpenPage(env.browser, env.server.origin, {
    contextOptions: { viewport: { width: 1280, height: 900 }, deviceScaleFactor: 2 },
  });
  await page.click('#Oblicua');
  await CanvasShape(page, 2);
  const [download] = await Promise.all([page.waitForEvent('download'), page.click('#saveImage')]);
  const png = DecodePng(await readFile(await download.path()));
  assert.deepEqual([png.width, png.height], [457, 417]);
  assert.ok(png.rgba.equals(await DesktopBytes({ example: kOblicua }, scratch)));
  assert.deepEqual(watch.problems(), []);
  await context.close();
});

test('the help button shows its question mark from a scalable picture', async () => {
  const { context, page, watch } = await OpenPage(env.browser, env.server.origin, {
    contextOptions: { deviceScaleFactor: 3 },
  });
  const shown = await page.evaluate(async () => {
    const button = document.getElementById('BitBtn1');
    const image = getComputedStyle(button).backgroundImage;
    const url = image.match(/url\("?([^")]+)"?\)/)[1];
    const response = await fetch(url);
    return { image, type: response.headers.get('Content-Type'), text: await response.text() };
  });
  assert.match(shown.image, /icons\/help\.svg/);
  assert.match(shown.type, /image\/svg\+xml/);
  assert.match(shown.text, /<svg[^>]*viewBox="0 0 18 18"/);
  assert.deepEqual(watch.problems(), []);
  await context.close();
});

test('after random slider steps the dense picture is the one a fresh page draws', async (t) => {
  // Each step puts only what was drawn again on the canvas: a pixel left behind shows here.
  for (const [ratio, seed] of [[1.5, 7], [2, 11], [3, 13]]) {
    await t.test(`ratio ${ratio}`, async () => {
      const contextOptions = { viewport: { width: 1280, height: 900 }, deviceScaleFactor: ratio };
      const stepped = await OpenPage(env.browser, env.server.origin, { contextOptions });
      await stepped.page.click('#Oblicua');
      await CanvasShape(stepped.page, ratio);
      await stepped.page.evaluate((start) => {
        let state = start;
        const random = () => {
          state = (state * 1103515245 + 12345) % 2147483648;
          return state / 2147483648;
        };
        for (let i = 0; i < 160; ++i) {
          const slider = document.getElementById(`TrackBar${1 + Math.floor(random() * 6)}`);
          const by = Math.floor(random() * 9) - 4;
          slider.value = String(slider.valueAsNumber + by);
          slider.dispatchEvent(new Event('input', { bubbles: true }));
        }
      }, seed);
      const hash = await SettledHash(stepped.page);
      const after = await CanvasBytes(stepped.page);

      const fresh = await OpenPage(env.browser, env.server.origin, { hash, contextOptions });
      const shape = await CanvasShape(fresh.page, ratio);
      const drawn = await CanvasBytes(fresh.page);
      assert.equal(after.length, drawn.length);
      const difference = FirstDifference(after, drawn, shape.width);
      assert.equal(difference, '', `ratio ${ratio}: ${difference}`);
      assert.deepEqual([...stepped.watch.problems(), ...fresh.watch.problems()], []);
      await stepped.context.close();
      await fresh.context.close();
    });
  }
});

test('a dense picture narrowed to a resampled size and back is a fresh page\'s', async () => {
  // At 1280 CSS pixels the canvas takes the twin's own pixels, at 360 it is resampled from the
  // same twin: each change of size hands the twin from one to the other.
  const wide = { width: 1280, height: 900 };
  const narrow = { width: 360, height: 740 };
  const open = (viewport, hash = '') => OpenPage(env.browser, env.server.origin, {
    hash, contextOptions: { viewport, deviceScaleFactor: 2 },
  });
  const stepped = await open(wide);
  await stepped.page.click('#Oblicua');
  await CanvasShape(stepped.page, 2);
  const steps = (track, by) => stepped.page.evaluate(([t, n]) => {
    const slider = document.getElementById(`TrackBar${t}`);
    for (let i = 0; i < Math.abs(n); ++i) {
      slider.value = String(slider.valueAsNumber + Math.sign(n));
      slider.dispatchEvent(new Event('input', { bubbles: true }));
    }
  }, [track, by]);
  const canvasWidth = (page) => page.evaluate(() => document.getElementById('PaintBox1').width);
  for (const [viewport, track, by] of [[narrow, 2, 20], [wide, 3, -20], [narrow, 5, 15]]) {
    const before = await canvasWidth(stepped.page);
    await stepped.page.setViewportSize(viewport);
    await stepped.page.waitForFunction(
      (w) => document.getElementById('PaintBox1').width !== w, before);
    await steps(track, by);
    const hash = await SettledHash(stepped.page);
    const shown = await CanvasBytes(stepped.page);
    const width = await canvasWidth(stepped.page);
    const fresh = await open(viewport, hash);
    await fresh.page.waitForFunction(
      (w) => document.getElementById('PaintBox1').width === w, width);
    const drawn = await CanvasBytes(fresh.page);
    assert.equal(FirstDifference(shown, drawn, width), '', `at ${viewport.width} CSS pixels`);
    await fresh.context.close();
  }
  assert.deepEqual(stepped.watch.problems(), []);
  await stepped.context.close();
});
