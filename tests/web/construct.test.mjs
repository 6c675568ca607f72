// SPDX-License-Identifier: GPL-3.0-or-later
// Construct-and-check on the page: the student builds the exercise's line on an empty picture,
// by mouse or touch at the exact points of the projections, at a phone's ratio and at a desk's,
// and by the keyboard's cursor; each element is judged as it is placed, and the exercise is
// counted once. The panel fits and stays accessible at every size.

import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import path from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { OpenPage, SiteAndBrowser } from './support.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const env = SiteAndBrowser();

const kDesk = { viewport: { width: 1280, height: 800 } };
const kPhone = {
  viewport: { width: 360, height: 740 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true,
};
const kSizes = [
  ['360 x 740', kPhone],
  ['768 x 1024', { viewport: { width: 768, height: 1024 }, deviceScaleFactor: 2, isMobile: true,
                   hasTouch: true }],
  ['1280 x 800', kDesk],
  ['1920 x 1080', { viewport: { width: 1920, height: 1080 } }],
];

const kSteps = ['a', 'a`', 'b', 'b`', 'h', 'h`', 'v', 'v`'];

// The oblique line of seed 1234: A (-40, -10, 80), B (20, 10, 40), traces H (80, 30) and
// V (-10, 60); it is seen from v to h. In the picture a point on H stands at (x, -depth) and
// one on V at (x, height).
const kOblicua = {
  kind: '5',
  places: [[-40, 10], [-40, 80], [20, -10], [20, 40], [80, -30], [80, 0], [-10, 0], [-10, 60],
           [-10, 60], [80, -30]],
};

const Score = (page) => page.textContent('#puntuacion');
const Verdict = (page) => page.textContent('#construirVeredicto');
/** How each element stands: '-' not placed, 'right' or 'wrong'. */
const States = (page) => page.$$eval('#elementosConstruir button',
                                     (buttons) => buttons.map((b) => b.className || '-'));
/** The element the next placement is for. */
const Chosen = (page) => page.$$eval('#elementosConstruir button', (buttons) => buttons.findIndex(
    (b) => b.getAttribute('aria-pressed') === 'true'));

/** Opens the practice panel on an exercise of a kind and seed in the construct mode. */
async function OpenConstruct(page, kind, seed = '1234') {
  await page.click('#BotonPracticar');
  await page.selectOption('#tipoPractica', kind);
  await page.fill('#semilla', seed);
  await page.press('#semilla', 'Tab');
  await page.check('#modoConstruir');
}

/**
 * The picture's pixels (fractions kept) of world points, as the core maps them, asked of a
 * core of its own in a page of its own so that the page under test is left alone.
 */
async function PixelsOf(points, notation = 'diseno') {
  const context = await env.browser.newContext({ locale: 'es-ES' });
  const page = await context.newPage();
  await page.goto(`${env.server.origin}/`);
  const pixels = await page.evaluate(async ([wanted, lettering]) => {
    const { LoadCore } = await import('./js/core.js');
    const core = await LoadCore();
    core.setNotation(lettering);
    return wanted.map(([x, y]) => core.construct.pixelOf(x, y));
  }, [points, notation]);
  await context.close();
  return pixels;
}

/** The CSS point of the canvas over the picture's pixel, at whatever size the canvas shows. */
async function CssPoint(page, [px, py]) {
  const canvas = page.locator('#dibujoConstruir');
  await canvas.scrollIntoViewIfNeeded();
  const box = await canvas.boundingBox();
  return [box.x + (px * box.width) / 457, box.y + (py * box.height) / 417];
}

test('mouse and touch place each element where it is pointed at, and it counts once', async () => {
  // The last one is three units to the side of h.
  const pixels = await PixelsOf([...kOblicua.places, [83, -30]]);
  for (const [name, options] of [['1280 x 800', kDesk], ['360 x 740', kPhone]]) {
    const { context, page, watch } = await OpenPage(env.browser, env.server.origin,
                                                    { contextOptions: options });
    const Place = async (pixel) => {
      const [x, y] = await CssPoint(page, pixel);
      if (options.hasTouch) await page.touchscreen.tap(x, y);
      else await page.mouse.click(x, y);
    };
    await OpenConstruct(page, kOblicua.kind);
    assert.ok(await page.locator('#respuestaNombre').isHidden(), `${name}: no typed answer`);
    assert.ok(await page.locator('#comprobar').isHidden(), name);
    const statement = await page.textContent('#enunciado');
    assert.ok(statement.startsWith('A (-40, -10, 80)   B (20, 10, 40)\n'), statement);
    assert.match(statement, /tramo visto/, `${name}: what to build, not what to type`);
    assert.equal(await page.textContent('#construirTarde'), '', name);
    const labels = await page.locator('#elementosConstruir button').allTextContents();
    assert.deepEqual(labels.slice(0, 8), kSteps, name);
    assert.equal(labels.length, 10, name);
    assert.deepEqual(await States(page), Array(10).fill('-'), name);
    assert.equal(await Chosen(page), 0, name);
    if (options.hasTouch) {
      const canvas = await page.locator('#dibujoConstruir').boundingBox();
      assert.ok(canvas.width < 457, `${name}: the picture is scaled to ${canvas.width}`);
    }

    // Every element right at the first try, each judged as it lands; the score at the end.
    for (const [step, pixel] of pixels.slice(0, 10).entries()) {
      await Place(pixel);
      assert.match(await Verdict(page), /^✔ /, `${name}: step ${step}`);
      if (step < 9) {
        assert.equal(await Chosen(page), step + 1, `${name}: the next element follows`);
        assert.equal(await Score(page), 'Aciertos: 0 · Fallos: 0 · Racha: 0');
      }
    }
    assert.deepEqual(await States(page), Array(10).fill('right'), name);
    assert.equal(await Score(page), 'Aciertos: 1 · Fallos: 0 · Racha: 1', name);
    assert.match(await page.textContent('#construirTarde'), /ya cuenta en la puntuación/, name);

    // Moved off and back, an element is judged again and the exercise counts no more.
    await page.click('#elementosConstruir button >> nth=4');
    await Place(pixels[10]);
    assert.match(await Verdict(page), /^✘ /, name);
    assert.ok((await page.getAttribute('#construirVeredicto', 'class')).includes('wrong'));
    await Place(pixels[4]);
    assert.match(await Verdict(page), /^✔ /, name);
    assert.equal(await Score(page), 'Aciertos: 1 · Fallos: 0 · Racha: 1', name);
    assert.ok(await page.evaluate(() => document.scrollingElement.scrollWidth) <=
              options.viewport.width, `${name}: nothing scrolls sideways`);
    assert.deepEqual(watch.problems(), []);
    await context.close();
  }
});

test('with abscissas growing leftwards a click is read mirrored, as the picture is drawn',
     async () => {
  const pixels = await PixelsOf(kOblicua.places.slice(0, 2), 'portuguesa');
  const { context, page, watch } = await OpenPage(env.browser, env.server.origin,
                                                  { contextOptions: kDesk });
  await page.selectOption('#notacion', 'portuguesa');
  await OpenConstruct(page, kOblicua.kind);
  const labels = await page.locator('#elementosConstruir button').allTextContents();
  assert.notDeepEqual(labels.slice(0, 2), kSteps.slice(0, 2), 'the Portuguese letters');
  for (const pixel of pixels) {
    const [x, y] = await CssPoint(page, pixel);
    await page.mouse.click(x, y);
    assert.match(await Verdict(page), /^✔ /);
  }
  // The arrows move the cursor on the screen: right is toward smaller abscissas here.
  await page.focus('#dibujoConstruir');
  await page.keyboard.press('ArrowRight');
  assert.match(await page.textContent('#construirCursor'), /^Cursor en \(-41, 80\)$/);
  assert.deepEqual(watch.problems(), []);
  await context.close();
});

/** Moves the keyboard's cursor from `from` to `to`, in tens with Shift and then in units. */
async function MoveCursor(page, from, to) {
  const keys = [['ArrowRight', 'ArrowLeft', to[0] - from[0]], ['ArrowUp', 'ArrowDown', to[1] - from[1]]];
  for (const [more, less, units] of keys) {
    const key = units > 0 ? more : less;
    for (let i = 0; i < Math.floor(Math.abs(units) / 10); ++i) await page.keyboard.press(`Shift+${key}`);
    for (let i = 0; i < Math.abs(units) % 10; ++i) await page.keyboard.press(key);
  }
  assert.equal(await page.textContent('#construirCursor'), `Cursor en (${to[0]}, ${to[1]})`);
}

test('the keyboard builds the line with the cursor, says what is wrong and takes "No tiene"',
     async () => {
  for (const [name, options] of [['1280 x 800', kDesk], ['360 x 740', kPhone]]) {
    const { context, page, watch } = await OpenPage(env.browser, env.server.origin,
                                                    { contextOptions: options });
    // The horizontal line of seed 1234 has no horizontal trace, its vertical one at (-45, -20),
    // and passes through quadrants IV and III only: nothing of it is seen.
    await OpenConstruct(page, '0');
    const statement = await page.textContent('#enunciado');
    const [ax, ad, az, bx, bd, bz] =
        /^A \((-?\d+), (-?\d+), (-?\d+)\) {3}B \((-?\d+), (-?\d+), (-?\d+)\)/.exec(statement)
            .slice(1).map(Number);

    // The picture takes the focus from the last element's button, shows it, and is named.
    await page.focus('#elementosConstruir button >> nth=9');
    await page.keyboard.press('Tab');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'dibujoConstruir', name);
    const ring = await page.$eval('#dibujoConstruir', (e) => {
      const style = getComputedStyle(e);
      return `${style.outlineStyle} ${style.outlineWidth}`;
    });
    assert.equal(ring, 'solid 3px', `${name}: a visible focus ring`);
    assert.equal(await page.getAttribute('#dibujoConstruir', 'aria-label'),
                 'Dibujo para construir la recta');

    // One unit off is wrong from the keyboard, which places exactly: red, with a hint.
    let cursor = [0, 0];
    const PlaceAt = async (to) => {
      await MoveCursor(page, cursor, to);
      cursor = to;
      await page.keyboard.press('Enter');
    };
    const scrolled = await page.evaluate(() => scrollY);
    await PlaceAt([ax + 1, -ad]);
    assert.equal(await page.evaluate(() => scrollY), scrolled, `${name}: the arrows leave the page`);
    assert.match(await Verdict(page), /^✘ .+/, name);
    assert.equal(await page.$eval('#construirVeredicto', (e) => getComputedStyle(e).color),
                 'rgb(255, 128, 128)');
    assert.deepEqual((await States(page)).slice(0, 2), ['wrong', '-']);
    // Another mode and back: what was placed stays, so that a first wrong answer still counts.
    await page.check('#modoCoordenadas');
    await page.check('#modoConstruir');
    assert.deepEqual((await States(page)).slice(0, 2), ['wrong', '-'], name);
    // Chosen again and moved one unit, it is right.
    await page.focus('#elementosConstruir button >> nth=0');
    await page.keyboard.press('Enter');
    await page.focus('#dibujoConstruir');
    await PlaceAt([ax, -ad]);
    assert.match(await Verdict(page), /^✔ /, name);
    assert.equal(await page.$eval('#construirVeredicto', (e) => getComputedStyle(e).color),
                 'rgb(0, 255, 0)');

    for (const to of [[ax, az], [bx, -bd], [bx, bz]]) {
      await PlaceAt(to);
      assert.match(await Verdict(page), /^✔ /, `${name}: ${to}`);
    }
    // h: "No tiene" is taken for the missing trace, with its projection h`.
    assert.equal(await Chosen(page), 4);
    await page.focus('#noTiene');
    await page.keyboard.press('Enter');
    assert.match(await Verdict(page), /^✔ /, name);
    assert.deepEqual((await States(page)).slice(4, 6), ['right', 'right'], name);
    assert.equal(await Chosen(page), 6, name);
    await page.focus('#dibujoConstruir');
    await PlaceAt([-45, 0]);
    await PlaceAt([-45, -20]);
    assert.match(await Verdict(page), /^✔ /, name);
    assert.equal(await Score(page), 'Aciertos: 0 · Fallos: 0 · Racha: 0', name);
    // Nothing is seen: "No tiene" for the seen stretch completes the exercise, counted once as
    // wrong, since a's first answer was.
    await page.focus('#noTiene');
    await page.keyboard.press('Space');
    assert.deepEqual(await States(page), Array(10).fill('right'), name);
    assert.equal(await Score(page), 'Aciertos: 0 · Fallos: 1 · Racha: 0', name);
    assert.deepEqual(watch.problems(), []);
    await context.close();
  }
});

test('the construct mode fits every size and axe-core finds nothing in it', async () => {
  const axe = await readFile(path.join(here, 'node_modules/axe-core/axe.min.js'), 'utf8');
  for (const [name, options] of kSizes) {
    const { context, page, watch } = await OpenPage(env.browser, env.server.origin,
                                                    { contextOptions: options });
    await OpenConstruct(page, kOblicua.kind);
    // A wrong element, so that the red verdict and its hint are looked at too.
    await page.locator('#dibujoConstruir').click({ position: { x: 5, y: 5 } });
    assert.match(await Verdict(page), /^✘ /, name);
    const width = options.viewport.width;
    assert.ok(await page.evaluate(() => document.scrollingElement.scrollWidth) <= width,
              `${name}: nothing scrolls sideways`);
    const canvas = await page.locator('#dibujoConstruir').boundingBox();
    assert.ok(canvas.x >= 0 && canvas.x + canvas.width <= width, `${name}: the picture fits`);
    assert.ok(Math.abs(canvas.height / canvas.width - 417 / 457) < 0.01, `${name}: its shape kept`);
    for (const box of await page.$$eval('#construir button', (buttons) => buttons.map((b) => {
      const r = b.getBoundingClientRect();
      return { text: b.textContent, left: r.left, right: r.right, width: r.width, height: r.height };
    }))) {
      assert.ok(box.width >= 44 && box.height >= 44, `${name}: ${JSON.stringify(box)}`);
      assert.ok(box.left >= 0 && box.right <= width, `${name}: ${JSON.stringify(box)}`);
    }
    await page.evaluate(axe);
    const failed = await page.evaluate(async () => {
      const result = await window.axe.run(document, {
        runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa'] },
      });
      return result.violations.map(
          (v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
    });
    assert.deepEqual(failed, [], name);

    // Another language words the mode, the verdict and the score again, judging nothing anew.
    const verdict = await Verdict(page);
    await page.selectOption('#idioma', 'en');
    assert.equal(await page.textContent('#rotuloConstruir'), 'Construct', name);
    assert.equal(await page.textContent('#noTiene'), 'None', name);
    const english = await Verdict(page);
    assert.match(english, /^✘ /, name);
    assert.notEqual(english, verdict, `${name}: the verdict in English`);
    assert.match(await Score(page), /0.*0.*0/, name);

    // The solution places every element right, and the exercise never counts.
    const score = await Score(page);
    await page.click('#verSolucion');
    assert.deepEqual(await States(page), Array(10).fill('right'), name);
    assert.equal(await Score(page), score, name);
    assert.notEqual(await page.textContent('#solucion'), '', name);
    assert.deepEqual(watch.problems(), []);
    await context.close();
  }
});
