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

  // Parsed by the browser's own XML parser. The first question names the seed its exercise
  // was made from (the worksheet's choice, from the seed typed on): the practice panel is set
  // to that seed, and the question's statement and embedded picture must be that exercise's.
  const parsed = await page.evaluate((text) => {
    const doc = new DOMParser().parseFromString(text, 'application/xml');
    if (doc.querySelector('parsererror')) return { error: doc.querySelector('parsererror').textContent };
    const questions = [...doc.documentElement.children];
    const first = questions[1];
    return {
      root: doc.documentElement.nodeName,
      types: questions.map((q) => q.getAttribute('type')),
      category: questions[0].querySelector('category > text').textContent,
      name: first.querySelector('name > text').textContent,
      text: first.querySelector('questiontext > text').textContent,
      fileName: first.querySelector('questiontext > file').getAttribute('name'),
      png: first.querySelector('questiontext > file').textContent,
    };
  }, xml);
  assert.equal(parsed.error, undefined);
  assert.equal(parsed.root, 'quiz');
  assert.deepEqual(parsed.types, ['category', 'cloze', 'cloze', 'cloze']);
  assert.equal(parsed.category, '$course$/top/Ficha de rectas');
  const seed = /\(semilla (\d+)\)$/.exec(parsed.name)?.[1];
  assert.ok(seed, parsed.name);
  await page.fill('#semilla', seed);
  await page.press('#semilla', 'Tab');
  await page.check('#modoCoordenadas');
  const coordinates = await page.textContent('#enunciado');
  const points = /A \([^)]*\)   B \([^)]*\)/.exec(coordinates)?.[0];
  assert.ok(points && parsed.text.includes(points), `${coordinates} / ${parsed.text}`);
  assert.ok(parsed.text.includes('{1:MULTICHOICE:HORIZONTAL~FRONTAL~VERTICAL~DE PUNTA~'),
            parsed.text);
  assert.ok(/\{1:NUMERICAL:=-?\d+:5\}/.test(parsed.text), parsed.text);
  assert.ok(parsed.text.includes(`<img src="@@PLUGINFILE@@/${parsed.fileName}"`), parsed.text);
  await page.check('#modoDibujo');
  const picture = await page.evaluate(async (base64) => {
    const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
    const bitmap = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const context2d = canvas.getContext('2d');
    context2d.drawImage(bitmap, 0, 0);
    const fromFile = context2d.getImageData(0, 0, bitmap.width, bitmap.height).data;
    const practice = document.getElementById('dibujoPractica');
    const shown = practice.getContext('2d').getImageData(0, 0, practice.width, practice.height).data;
    let same = fromFile.length === shown.length;
    for (let i = 0; same && i < shown.length; ++i) same = fromFile[i] === shown[i];
    return { size: [bitmap.width, bitmap.height], same };
  }, parsed.png);
  assert.deepEqual(picture.size, [457, 417]);
  assert.ok(picture.same, 'the picture in the bank differs from the practice picture');
  assert.deepEqual(watch.problems(), []);
  await context.close();
});
