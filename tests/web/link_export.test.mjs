// SPDX-License-Identifier: GPL-3.0-or-later
// The shareable line in the address and the picture's export: a link opens its line, a bad one
// is refused with a notice, the saved PNG holds exactly the canvas's pixels.

import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { test } from 'node:test';

import { DecodePng } from './png.mjs';
import {
  CanvasBytes, DesktopAnswers, OpenPage, PageState, SiteAndBrowser, WaitReady,
} from './support.mjs';

const env = SiteAndBrowser();

/** What the page shows besides the picture: sliders, panels, notice and address. */
function Shown(page) {
  return page.evaluate(() => ({
    sliders: [1, 2, 3, 4, 5, 6].map((t) => Number(document.getElementById(`TrackBar${t}`).value)),
    intro: !document.getElementById('Memo1').hidden,
    notice: document.getElementById('notice').textContent,
    hash: location.hash,
  }));
}

test('a link opens its line, clamped to the sliders, and follows later changes', async () => {
  // [fragment, sliders 1..6 (abscissa A, abscissa B, depth A, depth B, height A, height B),
  //  the line the core places, the fragment the page then shows]; a link whose values had to
  // be clamped says so.
  const clamped = 'El enlace traía valores fuera de los límites: se han ajustado.';
  const links = [
    ['#A=-40,20,60&B=40,40,20', [-40, 40, 20, 40, 60, 20], [-40, 20, 60, 40, 40, 20], ''],
    ['#A=-500,-51,100&B=91,0,-101', [-90, 90, -50, 0, 100, -100], [-90, -50, 100, 90, 0, -100],
     clamped],
    ['#A=5,0,0&B=-5,0,0', [0, 0, 0, 0, 0, 0], [0, 0, 0, 0, 0, 0], clamped],
  ];
  const desktop = DesktopAnswers(links.map(([, , line]) => ({ line })));
  for (const [i, [hash, sliders, line, notice]] of links.entries()) {
    const { context, page, watch } = await OpenPage(env.browser, env.server.origin, { hash });
    const canonical = `#A=${line.slice(0, 3).join(',')}&B=${line.slice(3).join(',')}`;
    assert.deepEqual(await Shown(page), { sliders, intro: false, notice, hash: canonical }, hash);
    assert.deepEqual(await PageState(page), desktop[i], hash);
    assert.deepEqual(watch.problems(), []);
    await context.close();
  }

  // A new fragment in the same page places its line; a slider move rewrites the fragment.
  const { context, page, watch } = await OpenPage(env.browser, env.server.origin);
  assert.equal(await page.evaluate(() => location.hash), '');
  await page.evaluate(() => { location.hash = '#A=-30,20,50&B=30,50,50'; });
  await page.waitForFunction(() => document.getElementById('nombre').textContent.trim() === 'HORIZONTAL');
  const entries = await page.evaluate(() => history.length);
  await page.focus('#TrackBar6');
  await page.keyboard.press('ArrowRight');
  await page.waitForFunction(() => location.hash === '#A=-30,20,50&B=30,50,51');
  assert.equal(await page.evaluate(() => history.length), entries, 'no new history entry');
  assert.deepEqual(watch.problems(), []);
  await context.close();
});

test('a malformed link leaves the start state and says so', async () => {
  const start = await (async () => {
    const { context, page } = await OpenPage(env.browser, env.server.origin);
    const state = { ...(await Shown(page)), captions: await PageState(page) };
    await context.close();
    return state;
  })();
  assert.equal(start.intro, true);

  const malformed = [
    '#A=1,2&B=3,4,5', '#A=1,2,3', '#A=1.5,2,3&B=3,4,5', '#B=3,4,5&A=1,2,3', '#A=1,2,3&B=3,4,5&C=1',
    '#A=+1,2,3&B=3,4,5', '#A=0x10,2,3&B=3,4,5', '#A=1,2,3&B=3,4,1234567', '#a=1,2,3&b=3,4,5',
    `#A=${'0'.repeat(80)},2,3&B=3,4,5`, '#A=<img src=x onerror=alert(1)>&B=3,4,5',
    '#A=%3Cb%3E,1,1&B=1,1,1', '#A=1,2,3&B=3,4,5%20', '#A=1,2,3&B=3,4,5#',
  ];
  const { context, page, watch } = await OpenPage(env.browser, env.server.origin);
  for (const hash of malformed) {
    // A new document each time: a fragment alone would not reload the page.
    await page.goto('about:blank');
    await page.goto(`${env.server.origin}/${hash}`);
    await WaitReady(page);
    const shown = { ...(await Shown(page)), captions: await PageState(page) };
    assert.match(shown.notice, /enlace no es válido/, hash);
    assert.deepEqual({ ...shown, notice: '', hash: '' }, { ...start, hash: '' }, hash);
    assert.equal(await page.locator('main img, main b').count(), 0, hash);
  }
  assert.deepEqual(watch.problems(), []);
  await context.close();
});

test('the saved picture is the canvas, pixel for pixel', async () => {
  const { context, page, watch } = await OpenPage(env.browser, env.server.origin);
  await page.click('#Perfil');
  const [download] = await Promise.all([page.waitForEvent('download'), page.click('#saveImage')]);
  assert.equal(download.suggestedFilename(), 'recta.png');
  const png = DecodePng(await readFile(await download.path()));
  assert.deepEqual([png.width, png.height], [457, 417]);
  const canvas = await CanvasBytes(page);
  assert.ok(png.rgba.equals(canvas), 'the PNG differs from the canvas');
  // Not a black picture: the drawing is in it.
  assert.ok(new Set(canvas.filter((_, i) => i % 4 === 0)).size > 2);
  assert.deepEqual(watch.problems(), []);
  await context.close();
});

test('copying puts the picture on the clipboard, or says the browser refused', async () => {
  const origin = env.server.origin;
  const allowed = await OpenPage(env.browser, origin, {
    contextOptions: { permissions: ['clipboard-read', 'clipboard-write'] },
  });
  await allowed.page.click('#Oblicua');
  await allowed.page.click('#copyImage');
  await allowed.page.waitForFunction(() => document.getElementById('notice').textContent !== '');
  assert.equal(await allowed.page.textContent('#notice'), 'Imagen copiada al portapapeles.');
  const types = await allowed.page.evaluate(async () => (await navigator.clipboard.read())[0].types);
  assert.deepEqual(types, ['image/png']);
  assert.deepEqual(allowed.watch.problems(), []);
  await allowed.context.close();

  const refused = await OpenPage(env.browser, origin);
  await refused.page.evaluate(() => {
    navigator.clipboard.write = () => Promise.reject(new DOMException('denied', 'NotAllowedError'));
  });
  await refused.page.click('#copyImage');
  await refused.page.waitForFunction(() => document.getElementById('notice').textContent !== '');
  assert.equal(await refused.page.textContent('#notice'), 'El navegador no permitió copiar la imagen.');
  await refused.context.close();
});
