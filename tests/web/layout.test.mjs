// SPDX-License-Identifier: GPL-3.0-or-later
// The layouts: on a phone held upright the picture spans the width above the controls, nothing
// scrolls sideways and every control is big enough to touch; on a wide screen the picture
// stands beside the controls, as in the window.

import assert from 'node:assert/strict';
import { test } from 'node:test';

import { OpenPage, SiteAndBrowser } from './support.mjs';

const env = SiteAndBrowser();

const kControls = 'button, input[type="range"]';

test('on a 360 x 740 phone nothing scrolls sideways and every control is in reach', async () => {
  const { context, page, watch } = await OpenPage(env.browser, env.server.origin, {
    contextOptions: {
      viewport: { width: 360, height: 740 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true,
    },
  });
  await page.click('#BitBtn1');
  assert.ok(await page.evaluate(() => document.scrollingElement.scrollWidth) <= 360);

  // Controls of a closed panel take no room; the practice test reaches them once it is open.
  const boxes = await page.evaluate((selector) => [...document.querySelectorAll(selector)]
      .filter((e) => e.checkVisibility()).map((e) => {
    const r = e.getBoundingClientRect();
    return { id: e.id, left: r.left, right: r.right, width: r.width, height: r.height };
  }), kControls);
  assert.ok(boxes.length >= 17, `${boxes.length} controls`);
  for (const box of boxes) {
    assert.ok(box.left >= 0 && box.right <= 360, `${box.id} inside the width: ${JSON.stringify(box)}`);
    assert.ok(box.width >= 44 && box.height >= 44, `${box.id} big enough: ${JSON.stringify(box)}`);
  }

  // Measured from the top: further down the controls scroll under the picture, which stays.
  await page.evaluate(() => scrollTo(0, 0));
  const canvas = await page.locator('#PaintBox1').boundingBox();
  const firstSlider = await page.locator('#TrackBar1').boundingBox();
  assert.ok(canvas.width >= 330, `the picture spans the width: ${canvas.width}`);
  assert.ok(Math.abs(canvas.height / canvas.width - 417 / 457) < 0.01, 'the picture keeps its shape');
  assert.ok(firstSlider.y >= canvas.y + canvas.height, 'the controls follow the picture');

  // Touch works the controls: a tap on an example, a tap at the end of a slider's track.
  await page.tap('#Oblicua');
  assert.equal((await page.textContent('#nombre')).trim(), 'OBLICUA');
  await page.locator('#TrackBar2').scrollIntoViewIfNeeded();
  const track = await page.locator('#TrackBar2').boundingBox();
  await page.touchscreen.tap(track.x + track.width - 4, track.y + track.height / 2);
  assert.equal(await page.inputValue('#TrackBar2'), '90');
  assert.equal(await page.textContent('#BA_'), '90');
  assert.deepEqual(watch.problems(), []);
  await context.close();
});

test('on a wide screen the picture stands beside the controls', async () => {
  const { context, page, watch } = await OpenPage(env.browser, env.server.origin, {
    contextOptions: { viewport: { width: 1280, height: 800 } },
  });
  const canvas = await page.locator('#PaintBox1').boundingBox();
  const examples = await page.locator('#Shape2').boundingBox();
  assert.deepEqual([canvas.width, canvas.height], [457, 417]);
  assert.ok(examples.x >= canvas.x + canvas.width, 'the controls stand to the right');
  assert.ok(examples.y < canvas.y + canvas.height, 'side by side, not below');
  assert.ok(await page.evaluate(() => document.scrollingElement.scrollHeight) <= 800);
  assert.deepEqual(watch.problems(), []);
  await context.close();
});
