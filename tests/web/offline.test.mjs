// SPDX-License-Identifier: GPL-3.0-or-later
// Installed once, the page works without a network: after a first visit, a reload with the
// server gone still opens the page, the core and the examples.

import assert from 'node:assert/strict';
import { test } from 'node:test';

import { OpenPage, SiteAndBrowser, WaitReady } from './support.mjs';

const env = SiteAndBrowser();

test('a reload with the network gone still works', async () => {
  const { context, page, watch } = await OpenPage(env.browser, env.server.origin);
  // The worker has cached the site and is in charge of the page.
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller) {
      await new Promise((resolve) => {
        navigator.serviceWorker.addEventListener('controllerchange', resolve, { once: true });
      });
    }
  });
  const cacheName = await page.evaluate(async () => (await caches.keys()).join());
  assert.match(cacheName, /^brelox-[0-9a-f]{16}$/);

  await env.server.close();
  env.server = null;
  await page.reload();
  await WaitReady(page);
  await page.click('#Oblicua');
  assert.equal((await page.textContent('#nombre')).trim(), 'OBLICUA');
  assert.match(await page.textContent('#trazaH'), /^SI /);
  // The picture is drawn, not left black.
  const colours = await page.evaluate(() => {
    const canvas = document.getElementById('PaintBox1');
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    const seen = new Set();
    for (let i = 0; i < data.length; i += 4) seen.add((data[i] << 16) | (data[i + 1] << 8) | data[i + 2]);
    return seen.size;
  });
  assert.ok(colours > 3, `${colours} colours on the canvas`);

  // A link opened offline is served the cached page too.
  await page.goto(page.url().replace(/#.*$/, '') + 'index.html?x=1#A=-40,20,60&B=40,40,20');
  await WaitReady(page);
  assert.equal((await page.textContent('#nombre')).trim(), 'OBLICUA');
  assert.deepEqual(watch.problems(), []);
  await context.close();
});
