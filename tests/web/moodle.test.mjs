// SPDX-License-Identifier: GPL-3.0-or-later
// The practice panel's question bank: the button downloads a Moodle XML file that parses, holds
// the practice's own exercises from the chosen seed, and carries their pictures when the
// exercise is shown as a drawing.

import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { test } from 'node:test';

import { OpenPage, SiteAndBrowser } from './support.mjs';

const env = SiteAndBrowser();

test('the bank button downloads a quiz of the chosen kind and seed, with its pictures', async () => {
  const { context, page, watch } = await OpenPage(env.browser, env.server.origin, {
    contextOptions: { viewport: { width: 1280, height: 800 } },
  });
  await page.click('#BotonPracticar');
  await page.selectOption('#tipoPractica', '5');
  await page.fill('#semilla', '1234');
  await page.press('#semilla', 'Tab');
  await page.check('#modoDibujo');
  await page.fill('#numeroMoodle', '3');
  const [download] = await Promise.all([page.waitForEvent('download'),
                                        page.click('#bancoMoodle')]);
  assert.equal(download.suggestedFilename(), 'banco.xml');
  assert.equal(await page.textContent('#estadoMoodle'),
               'Banco de Moodle descargado: 3 preguntas desde la semilla 1234.');
  const xml = await readFile(await download.path(), 'utf8');

  // Parsed by the browser's own XML parser; the first exercise's picture drawn from its PNG and
  // compared with the practice panel's picture of the same exercise.
  const read = await page.evaluate(async (text) => {
    const doc = new DOMParser().parseFromString(text, 'application/xml');
    if (doc.querySelector('parsererror')) return { error: doc.querySelector('parsererror').textContent };
    const questions = [...doc.documentElement.children];
    const first = questions[1];
    const file = first.querySelector('questiontext > file');
    const bytes = Uint8Array.from(atob(file.textContent), (c) => c.charCodeAt(0));
    const bitmap = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const context2d = canvas.getContext('2d');
    context2d.drawImage(bitmap, 0, 0);
    const fromFile = context2d.getImageData(0, 0, bitmap.width, bitmap.height).data;
    const practice = document.getElementById('dibujoPractica');
    const shown = practice.getContext('2d').getImageData(0, 0, practice.width, practice.height).data;
    let same = fromFile.length === shown.length;
    for (let i = 0; same && i < shown.length; ++i) same = fromFile[i] === shown[i];
    return {
      root: doc.documentElement.nodeName,
      types: questions.map((q) => q.getAttribute('type')),
      category: questions[0].querySelector('category > text').textContent,
      text: first.querySelector('questiontext > text').textContent,
      fileName: file.getAttribute('name'),
      size: [bitmap.width, bitmap.height],
      samePixels: same,
    };
  }, xml);
  assert.equal(read.error, undefined);
  assert.equal(read.root, 'quiz');
  assert.deepEqual(read.types, ['category', 'cloze', 'cloze', 'cloze']);
  assert.equal(read.category, '$course$/top/Ficha de rectas');
  // The first question is the practice's exercise of that kind and seed.
  assert.ok(read.text.includes('A (-40, -10, 80)   B (20, 10, 40)'), read.text);
  assert.ok(read.text.includes('{1:MULTICHOICE:HORIZONTAL~FRONTAL~VERTICAL~DE PUNTA~DE PERFIL~' +
                               '=OBLICUA~'), read.text);
  assert.ok(read.text.includes('{1:NUMERICAL:=80:5}, alejamiento {1:NUMERICAL:=30:5}'), read.text);
  assert.ok(read.text.includes(`<img src="@@PLUGINFILE@@/${read.fileName}"`), read.text);
  assert.deepEqual(read.size, [457, 417]);
  assert.ok(read.samePixels, 'the picture in the bank differs from the practice picture');
  assert.deepEqual(watch.problems(), []);
  await context.close();
});
