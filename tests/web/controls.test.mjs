// SPDX-License-Identifier: GPL-3.0-or-later
// The controls as a user works them: the keys on a slider, the example buttons, the help panel
// and the introduction over the picture.

import assert from 'node:assert/strict';
import { test } from 'node:test';

import { DesktopAnswers, OpenPage, PageState, SiteAndBrowser } from './support.mjs';

const env = SiteAndBrowser();

const kStart = [-40, 40, 20, 40, 20, 40];  // the line the sliders start at

test('keys on a slider move it one unit, two by the page, or to its ends', async () => {
  // Each key on the abscissa of A, from the position the previous one left.
  const steps = [
    ['ArrowRight', -39], ['ArrowUp', -38], ['ArrowLeft', -39], ['ArrowDown', -40],
    ['PageUp', -38], ['PageDown', -40], ['PageDown', -42], ['Home', -90], ['PageDown', -90],
    ['End', 0], ['ArrowRight', 0], ['PageUp', 0],
  ];
  const lines = steps.map(([, position]) => ({ line: [position, ...kStart.slice(1)] }));
  const desktop = DesktopAnswers(lines);

  const { context, page, watch } = await OpenPage(env.browser, env.server.origin);
  await page.focus('#TrackBar1');
  for (const [i, [key, position]] of steps.entries()) {
    await page.keyboard.press(key);
    const shown = await page.evaluate(() => ({
      value: Number(document.getElementById('TrackBar1').value),
      caption: document.getElementById('AA_').textContent,
    }));
    assert.deepEqual(shown, { value: position, caption: String(position) }, `after ${key}`);
    assert.deepEqual(await PageState(page), desktop[i], `captions and picture after ${key}`);
  }
  // The address follows the line, a moment later when the keys come fast.
  await page.waitForFunction(() => location.hash === '#A=0,40,20&B=40,20,40');
  // The focus stays on the slider, and it is drawn.
  assert.equal(await page.evaluate(() => document.activeElement.id), 'TrackBar1');
  assert.equal(await page.evaluate(() => document.querySelector(':focus-visible')?.id), 'TrackBar1');
  assert.deepEqual(watch.problems(), []);
  await context.close();
});

test('each example button names its line', async () => {
  const examples = [
    ['horizontal', 'HORIZONTAL'], ['frontal', 'FRONTAL'], ['vertical', 'VERTICAL'],
    ['DePunta', 'DE PUNTA'], ['Perfil', 'DE PERFIL'], ['Oblicua', 'OBLICUA'],
    ['paralela', 'PARALELA A L.T.'], ['Corta_L_T', 'QUE CORTA A L.T.'],
  ];
  const { context, page, watch } = await OpenPage(env.browser, env.server.origin);
  for (const [button, name] of examples) {
    await page.click(`#${button}`);
    assert.equal((await page.textContent('#nombre')).trim(), name, button);
  }
  assert.deepEqual(watch.problems(), []);
  await context.close();
});

test('the introduction shows until the first change; help shows until the next one', async () => {
  const { context, page, watch } = await OpenPage(env.browser, env.server.origin);
  const panels = () => page.evaluate(() => [document.getElementById('Memo1').hidden,
                                            document.getElementById('Memo2').hidden]);
  assert.deepEqual(await panels(), [false, true]);
  assert.match(await page.textContent('#Memo1'), /Sistema Diédrico/);

  await page.click('#BitBtn1');
  assert.deepEqual(await panels(), [false, false]);
  assert.match(await page.textContent('#Memo2'), /perpendicular al/);
  assert.ok(await page.isVisible('#Memo2'));

  await page.focus('#TrackBar6');
  await page.keyboard.press('ArrowLeft');
  assert.deepEqual(await panels(), [true, true]);

  await page.click('#BitBtn1');
  await page.click('#frontal');
  assert.deepEqual(await panels(), [true, true]);
  assert.deepEqual(watch.problems(), []);
  await context.close();
});
