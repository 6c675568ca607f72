// SPDX-License-Identifier: GPL-3.0-or-later
// The slider steps the benchmarks of the browser edition time.

import { OpenPage } from '../../tests/web/support.mjs';

/**
 * A fresh page at 1280 x 900 CSS pixels on a screen of `ratio` device pixels per CSS pixel,
 * showing the example "Oblicua" once its canvas holds the device pixels it covers.
 */
export async function OpenAtRatio(browser, origin, ratio) {
  const opened = await OpenPage(browser, origin, {
    contextOptions: { viewport: { width: 1280, height: 900 }, deviceScaleFactor: ratio },
  });
  await opened.page.click('#Oblicua');
  const wanted = Math.round(457 * ratio);
  await opened.page.waitForFunction(
    (width) => Math.abs(document.getElementById('PaintBox1').width - width) <= 1, wanted);
  return opened;
}

/**
 * `count` steps of the slider TrackBar1 on a page, the abscissa of A swept back and forth, as
 * bench_web.mjs makes them: each input event timed from its dispatch to the end of its handler.
 * Resolves to the times in ms.
 */
export function SliderSteps(page, count) {
  return page.evaluate((steps) => {
    const slider = document.getElementById('TrackBar1');
    const caption = document.getElementById('AA_');
    const times = [];
    let position = Number(slider.value);
    let direction = 1;
    for (let i = 0; i < steps; ++i) {
      if (position + direction > Number(slider.max) || position + direction < Number(slider.min)) {
        direction = -direction;
      }
      position += direction;
      const start = performance.now();
      slider.value = String(position);
      slider.dispatchEvent(new Event('input', { bubbles: true }));
      times.push(performance.now() - start);
      if (caption.textContent !== String(position)) throw new Error(`step ${i} not shown`);
    }
    return times;
  }, count);
}
