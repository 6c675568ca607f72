// SPDX-License-Identifier: GPL-3.0-or-later
// The practice panel: exercises made by the core from a kind and a seed, answers read and checked
// item by item, input that cannot be read never counted, the solution drawn in the main picture,
// and an exercise read from its own picture without touching the main one.

import assert from 'node:assert/strict';
import { test } from 'node:test';

import { OpenPage, PageState, SiteAndBrowser } from './support.mjs';

const env = SiteAndBrowser();

// Two exercises of seed 1234 as the desktop's core makes them.
const kOblicua = {
  kind: '5',
  statement: 'A (-40, -10, 80)   B (20, 10, 40)',
  solution: 'Nombre: OBLICUA.\nTraza horizontal: (80, 30).\nTraza vertical: (-10, 60).\n' +
            'Cuadrantes: II, I y IV.',
};
const kHorizontal = {
  kind: '0',
  solution: 'Nombre: HORIZONTAL.\nTraza horizontal: no tiene.\nTraza vertical: (-45, -20).\n' +
            'Cuadrantes: IV y III.\nPrimer bisector: (5, -20, -20).\n' +
            'Segundo bisector: (-95, 20, -20).\nVerdadera magnitud: 107,70; α = 0,0°, β = 21,8°.\n' +
            'Punto C: (5, -20, -20).',
};

async function OpenPractice(page, { kind, seed = '1234' }) {
  await page.click('#BotonPracticar');
  await page.selectOption('#tipoPractica', kind);
  await page.fill('#semilla', seed);
  await page.press('#semilla', 'Tab');
}

async function Answer(page, { name, h, v, quadrants }) {
  await page.selectOption('#respuestaNombre', { label: name });
  await page.fill('#respuestaTrazaH', h);
  await page.fill('#respuestaTrazaV', v);
  await page.fill('#respuestaCuadrantes', quadrants);
  await page.click('#comprobar');
}

const Score = (page) => page.textContent('#puntuacion');
const Verdict = (page) => page.locator('#veredicto li').allTextContents();
const Notices = (page) =>
  page.locator('#avisoNombre, #avisoTrazaH, #avisoTrazaV, #avisoCuadrantes').allTextContents();

test('answers are checked item by item and scored; what cannot be read is not counted', async () => {
  const { context, page, watch } = await OpenPage(env.browser, env.server.origin, {
    contextOptions: { viewport: { width: 1280, height: 800 } },
  });
  assert.ok(await page.locator('#Practicar').isHidden());
  await OpenPractice(page, kOblicua);
  assert.equal(await page.inputValue('#tipoPractica'), '5');
  assert.ok((await page.textContent('#enunciado')).startsWith(kOblicua.statement));
  assert.equal(await Score(page), 'Aciertos: 0 · Fallos: 0 · Racha: 0');

  // Unreadable input: the core's messages, no verdict, the score as it was.
  const unreadable = [
    [{ name: '— elija —', h: '80, 30', v: '-10, 60', quadrants: 'II, I y IV' },
     ['Elija el nombre de la recta.', '', '', '']],
    [{ name: 'OBLICUA', h: 'abc', v: '-10, 60', quadrants: 'V' },
     ['', 'En la traza horizontal «abc» no es un número entero.', '',
      '«v» no es un cuadrante: escriba I, II, III o IV.']],
  ];
  for (const [answer, notices] of unreadable) {
    await Answer(page, answer);
    assert.deepEqual(await Notices(page), notices);
    assert.deepEqual(await Verdict(page), []);
    assert.equal(await Score(page), 'Aciertos: 0 · Fallos: 0 · Racha: 0');
  }

  await Answer(page, { name: 'OBLICUA', h: '80, 30', v: '-10 60', quadrants: '2 1 4' });
  assert.deepEqual(await Notices(page), ['', '', '', '']);
  const verdict = await Verdict(page);
  assert.equal(verdict.length, 4);
  assert.ok(verdict.every((item) => item.startsWith('✔')), verdict.join(' | '));
  assert.equal(await Score(page), 'Aciertos: 1 · Fallos: 0 · Racha: 1');
  // Checked again, the same exercise counts no more.
  await page.click('#comprobar');
  assert.equal(await Score(page), 'Aciertos: 1 · Fallos: 0 · Racha: 1');
  assert.match((await Verdict(page)).at(-1), /ya cuenta en la puntuación/);

  // One wrong item makes a wrong answer and ends the streak.
  await page.selectOption('#tipoPractica', kHorizontal.kind);
  assert.equal(await page.inputValue('#respuestaTrazaH'), '', 'a new exercise clears the answer');
  await Answer(page, { name: 'FRONTAL', h: 'no tiene', v: '-45, -20', quadrants: 'IV y III' });
  assert.deepEqual((await Verdict(page)).map((item) => item[0]), ['✘', '✔', '✔', '✔']);
  assert.equal(await Score(page), 'Aciertos: 1 · Fallos: 1 · Racha: 0');

  // The solution: its lines, and the line in the main picture.
  await page.click('#verSolucion');
  assert.equal(await page.textContent('#solucion'), kHorizontal.solution);
  assert.equal(await page.textContent('#nombre'), 'HORIZONTAL');
  assert.equal(await page.inputValue('#TrackBar1'), '-45');

  // "Nuevo" picks another seed within the desktop's range and a clean answer.
  await page.click('#nuevo');
  const seed = Number(await page.inputValue('#semilla'));
  assert.ok(Number.isInteger(seed) && seed >= 0 && seed <= 999999, `seed ${seed}`);
  assert.ok(await page.locator('#solucion').isHidden());
  assert.deepEqual(await Verdict(page), []);
  assert.deepEqual(watch.problems(), []);
  await context.close();
});

test('long answers and a zero byte are read whole: judged on all they hold, or refused', async () => {
  const { context, page, watch } = await OpenPage(env.browser, env.server.origin, {
    contextOptions: { viewport: { width: 1280, height: 800 } },
  });
  await OpenPractice(page, kOblicua);
  const right = { name: 'OBLICUA', h: '80, 30', v: '-10, 60', quadrants: 'II, I y IV' };
  // Each refused answer would be right if read only up to a zero byte or a buffer's end.
  const refused = [
    ['300 characters, a word after the blanks', { h: `80, 30${' '.repeat(293)}x` },
     ['', 'En la traza horizontal «x» no es un número entero.', '', '']],
    ['5 000 characters, a third number after the blanks', { v: `-10, 60${' '.repeat(4992)}0` },
     ['', '', 'Escriba la traza vertical con dos números: abscisa y cota, por ejemplo 80, 50.',
      '']],
    ['a zero byte inside a number', { h: '80, 30\u0000x' },
     ['', 'En la traza horizontal «30\u0000x» no es un número entero.', '', '']],
  ];
  for (const [what, change, notices] of refused) {
    const answer = { ...right, ...change };
    await Answer(page, answer);
    assert.equal((await page.inputValue('#respuestaTrazaH')).length, answer.h.length, what);
    assert.deepEqual(await Notices(page), notices, what);
    assert.deepEqual(await Verdict(page), [], what);
    assert.equal(await Score(page), 'Aciertos: 0 · Fallos: 0 · Racha: 0', what);
  }

  // Read whole, these are right; cut at 256 bytes, the first would lack its depth and the
  // second its quadrants.
  await Answer(page, { ...right, h: `80,${' '.repeat(295)}30`,
                       quadrants: `${' '.repeat(4990)}II, I y IV` });
  assert.deepEqual(await Notices(page), ['', '', '', '']);
  assert.deepEqual((await Verdict(page)).map((item) => item[0]), ['✔', '✔', '✔', '✔']);
  assert.equal(await Score(page), 'Aciertos: 1 · Fallos: 0 · Racha: 1');
  assert.deepEqual(watch.problems(), []);
  await context.close();
});

test('in Dibujo mode the exercise shows its own picture and the main one stays', async () => {
  const { context, page, watch } = await OpenPage(env.browser, env.server.origin, {
    contextOptions: { viewport: { width: 1280, height: 800 } },
  });
  await page.click('#Oblicua');
  const main = await PageState(page);
  await OpenPractice(page, kOblicua);
  await page.check('#modoDibujo');
  assert.ok(await page.locator('#dibujoPractica').isVisible());
  assert.doesNotMatch(await page.textContent('#enunciado'), /\(-40/, 'no coordinates given');
  const lit = await page.evaluate(() => {
    const canvas = document.getElementById('dibujoPractica');
    const bytes = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let count = 0;
    for (let i = 0; i < bytes.length; i += 4) if (bytes[i] | bytes[i + 1] | bytes[i + 2]) ++count;
    return count;
  });
  assert.ok(lit > 1000, `the exercise is drawn: ${lit} lit pixels`);
  // Its ground line is ruled and numbered in light grey; the main picture's is not.
  const numbered = (id) => page.evaluate((id) => {
    const canvas = document.getElementById(id);
    const bytes = canvas.getContext('2d').getImageData(0, 240, canvas.width, 24).data;
    let count = 0;
    for (let i = 0; i < bytes.length; i += 4) {
      if (bytes[i] === 168 && bytes[i + 1] === 168 && bytes[i + 2] === 168) ++count;
    }
    return count;
  }, id);
  assert.ok(await numbered('dibujoPractica') > 100, 'the practice picture is ruled');
  assert.equal(await numbered('PaintBox1'), 0, 'the main picture is as designed');
  assert.deepEqual(await PageState(page), main, 'the main picture and captions are untouched');

  // Traces read from a picture may be a few units off.
  await Answer(page, { name: 'OBLICUA', h: '82, 28', v: '-10, 63', quadrants: 'II, I y IV' });
  assert.equal(await Score(page), 'Aciertos: 1 · Fallos: 0 · Racha: 1');
  await page.check('#modoCoordenadas');
  assert.ok(await page.locator('#dibujoPractica').isHidden());
  assert.deepEqual(await PageState(page), main);
  assert.deepEqual(watch.problems(), []);
  await context.close();
});

test('on a 360 x 740 phone the open practice panel fits the width', async () => {
  const { context, page, watch } = await OpenPage(env.browser, env.server.origin, {
    contextOptions: {
      viewport: { width: 360, height: 740 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true,
    },
  });
  await page.tap('#BotonPracticar');
  await page.check('#modoDibujo');
  assert.ok(await page.evaluate(() => document.scrollingElement.scrollWidth) <= 360);
  const boxes = await page.evaluate(() => [...document.querySelectorAll(
      '#Practicar button, #Practicar select, #Practicar input, #dibujoPractica')]
      .filter((e) => e.checkVisibility()).map((e) => {
    const r = e.getBoundingClientRect();
    return { id: e.id, left: r.left, right: r.right, height: r.height };
  }));
  for (const box of boxes) {
    assert.ok(box.left >= 0 && box.right <= 360, `${box.id} inside the width: ${JSON.stringify(box)}`);
  }
  for (const box of boxes.filter((b) => !b.id.startsWith('modo') && b.id !== 'dibujoPractica')) {
    assert.ok(box.height >= 44, `${box.id} tall enough to touch: ${JSON.stringify(box)}`);
  }
  assert.deepEqual(watch.problems(), []);
  await context.close();
});

// The chapter's questions on the oblique line of seed 1234, A (-40, -10, 80) and B (20, 10, 40):
// the field, a right and a wrong answer, what the right one says and the hint of the wrong one.
const kChapter = [
  ['#respuestaBisector1', '50; 20; 20', 'no tiene', 'Primer bisector: correcto, (50, 20, 20).',
   'la cota es igual al alejamiento'],
  ['#respuestaBisector2', '170, 60, -60', '170, -60, 60',
   'Segundo bisector: correcto, (170, 60, -60).', 'cambiado de signo'],
  ['#respuestaMagnitud', '74,83', '74,9', 'Verdadera magnitud: correcta, 74,83.',
   'es la hipotenusa'],
  ['#respuestaAlfa', '32.31', '15,5', 'Ángulo con H: correcto, 32,3°.', 'diferencia de cotas'],
  ['#respuestaBeta', '15,50', '32,3', 'Ángulo con V: correcto, 15,5°.',
   'diferencia de alejamientos'],
  ['#respuestaPuntoC', '0; 60', '60; 0', 'Punto C: correcto, (-10, 0, 60).',
   'cada proyección de C'],
];

test('the chapter questions on a phone: right, wrong with a hint, unreadable, never counted',
     async () => {
  const { context, page, watch } = await OpenPage(env.browser, env.server.origin, {
    contextOptions: {
      viewport: { width: 360, height: 740 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true,
    },
  });
  await OpenPractice(page, kOblicua);
  assert.equal(await page.textContent('#rotuloPuntoC'),
               'Punto C de la recta con abscisa -10: alejamiento y cota:');
  const AnswerChapter = async (column) => {
    for (const row of kChapter) await page.fill(row[0], row[column]);
    await page.tap('#comprobar');
  };

  // Checked even while the name is missing, and never counted in the score.
  await AnswerChapter(1);
  assert.deepEqual(await Verdict(page), kChapter.map((row) => `✔ ${row[3]}`));
  await AnswerChapter(2);
  const wrong = await Verdict(page);
  kChapter.forEach((row, i) => {
    assert.ok(wrong[i].startsWith('✘') && wrong[i].includes(`Pista: `) &&
              wrong[i].includes(row[4]), `${row[0]}: ${wrong[i]}`);
  });
  assert.equal(await Score(page), 'Aciertos: 0 · Fallos: 0 · Racha: 0');

  // What cannot be read is quoted up to 40 characters and wraps within the phone's width.
  const garbage = 'x'.repeat(300);
  await page.fill('#respuestaMagnitud', garbage);
  await page.fill('#respuestaPuntoC', `1; ${garbage}`);
  await page.tap('#comprobar');
  const refused = `«${'x'.repeat(40)}…» no es un número: escriba por ejemplo 91,65 o 40/3.`;
  assert.equal(await page.textContent('#avisoMagnitud'), refused);
  assert.equal(await page.textContent('#avisoPuntoC'), refused);
  assert.equal((await Verdict(page)).length, 4, 'the two unread answers are not judged');
  assert.ok(await page.evaluate(() => document.scrollingElement.scrollWidth) <= 360);
  const panel = await page.locator('#Practicar').boundingBox();
  assert.ok(panel.x >= 0 && panel.x + panel.width <= 360, JSON.stringify(panel));

  // In another language the captions, the verdict and the notices are worded anew.
  await page.selectOption('#idioma', 'en');
  assert.doesNotMatch(await page.textContent('#rotuloPuntoC'), /alejamiento/);
  assert.doesNotMatch((await Verdict(page))[0], /Pista/);
  assert.notEqual(await page.textContent('#avisoMagnitud'), refused);
  await page.selectOption('#idioma', 'es');

  // The solution ends with the chapter's answers; a new exercise clears them.
  await page.tap('#verSolucion');
  assert.match(await page.textContent('#solucion'),
               /Primer bisector: \(50, 20, 20\)\.\nSegundo bisector: \(170, 60, -60\)\.\n/);
  await page.tap('#nuevo');
  assert.equal(await page.inputValue('#respuestaBisector1'), '');
  assert.equal(await page.textContent('#avisoMagnitud'), '');
  assert.deepEqual(await Verdict(page), []);
  assert.deepEqual(watch.problems(), []);
  await context.close();
});
