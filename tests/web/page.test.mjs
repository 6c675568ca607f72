// SPDX-License-Identifier: GPL-3.0-or-later
// The page where it used to trip users, at five screen sizes: the start screen, the picture in
// sight while a slider moves, the width a wide screen gives, the help panel, the Tab order,
// the share link, long answers, the worker's "not found", the lettering menu and an axe-core
// run against WCAG 2.1 AA.

import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import path from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { OpenPage, ServeSite, SiteAndBrowser, WaitReady } from './support.mjs';

const env = SiteAndBrowser();
const here = path.dirname(fileURLToPath(import.meta.url));

const kPhone = { deviceScaleFactor: 2, isMobile: true, hasTouch: true };
const kSizes = [
  { name: '1280 x 800', viewport: { width: 1280, height: 800 } },
  { name: '1920 x 1080', viewport: { width: 1920, height: 1080 } },
  { name: '768 x 1024', viewport: { width: 768, height: 1024 }, ...kPhone },
  { name: '360 x 740', viewport: { width: 360, height: 740 }, ...kPhone },
  { name: '740 x 360', viewport: { width: 740, height: 360 }, ...kPhone },
];
const kSliders = ['TrackBar1', 'TrackBar3', 'TrackBar5', 'TrackBar2', 'TrackBar4', 'TrackBar6'];
const kExamples = ['horizontal', 'frontal', 'Perfil', 'paralela', 'vertical', 'DePunta', 'Oblicua',
                   'Corta_L_T'];

function Open(size, options = {}) {
  const { name, ...contextOptions } = size;
  return OpenPage(env.browser, env.server.origin,
                  { ...options, contextOptions: { ...contextOptions, ...options.contextOptions } });
}

/** The box of an element in the viewport's coordinates. */
function Box(page, selector) {
  return page.$eval(selector, (e) => {
    const r = e.getBoundingClientRect();
    return { left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width,
             height: r.height };
  });
}

/** The distinct colours of a canvas, as 0xRRGGBB numbers. */
function Colours(page, id) {
  return page.evaluate((canvasId) => {
    const canvas = document.getElementById(canvasId);
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    const seen = new Set();
    for (let i = 0; i < data.length; i += 4) seen.add((data[i] << 16) | (data[i + 1] << 8) | data[i + 2]);
    return [...seen];
  }, id);
}

const PageWidth = (page) => page.evaluate(() => document.scrollingElement.scrollWidth);

test('before the first line the captions show the sliders and the 3D view the planes alone', async () => {
  for (const size of kSizes) {
    const { context, page, watch } = await Open(size);
    const texts = await page.evaluate(() => Object.fromEntries(
        ['AA_', 'AL_', 'AC_', 'BA_', 'BL_', 'BC_', 'nombre', 'def', 'trazaH', 'trazaV', 'explicacion']
            .map((id) => [id, document.getElementById(id).textContent])));
    assert.deepEqual(texts, {
      AA_: '-40', AL_: '40', AC_: '20', BA_: '40', BL_: '20', BC_: '40', nombre: '', def: '',
      trazaH: '', trazaV: '', explicacion: '',
    }, size.name);
    assert.ok(await page.isVisible('#Memo1'), `${size.name}: the introduction shows`);
    const planes = new Set(await Colours(page, 'PaintBox3D'));

    await page.click('#Oblicua');
    const line = await Colours(page, 'PaintBox3D');
    const added = line.filter((colour) => !planes.has(colour));
    assert.ok(added.length >= 2, `${size.name}: the line brings its colours: ${added.length}`);
    assert.notEqual(await page.textContent('#explicacion'), '');
    assert.equal(await page.textContent('#trazaH'), 'SI 80,50');
    assert.deepEqual(watch.problems(), []);
    await context.close();
  }
});

test('every size fits its width, the picture in sight beside or above each slider', async () => {
  for (const size of kSizes) {
    const { context, page, watch } = await Open(size);
    const { width, height } = size.viewport;
    assert.ok(await PageWidth(page) <= width, `${size.name}: nothing scrolls sideways`);
    for (const slider of kSliders) {
      await page.focus(`#${slider}`);
      const picture = await Box(page, '#PaintBox1');
      const box = await Box(page, `#${slider}`);
      const where =
          `${size.name}, ${slider}: picture ${JSON.stringify(picture)}, slider ${JSON.stringify(box)}`;
      assert.ok(picture.top >= -0.5 && picture.bottom <= height + 0.5, `the picture in sight: ${where}`);
      assert.ok(box.top >= -0.5 && box.bottom <= height + 0.5, `the slider in sight: ${where}`);
      const beside = box.left >= picture.right || box.right <= picture.left;
      assert.ok(beside || box.top >= picture.bottom - 0.5, `the slider not under the picture: ${where}`);
      assert.ok(box.right <= width, where);
    }
    if (size.viewport.width < 800 && size.viewport.height > 500) {
      const slider = await Box(page, '#TrackBar1');
      assert.ok(slider.width >= width - 60, `${size.name}: the slider spans the width: ${slider.width}`);
    }
    assert.deepEqual(watch.problems(), []);
    await context.close();
  }
});

test('a wide screen gives its width to the picture and the 3D view, drawn at their size', async () => {
  // At 1280 px the picture keeps the core's own 457 x 417 pixels; wider, it grows.
  const sizes = { '1280 x 800': [456, 339], '1920 x 1080': [700, 500] };
  for (const size of kSizes.filter((s) => s.name in sizes)) {
    const { context, page, watch } = await Open(size);
    const [pictureAtLeast, viewAtLeast] = sizes[size.name];
    await page.click('#Oblicua');
    const picture = await Box(page, '#PaintBox1');
    const view = await Box(page, '#PaintBox3D');
    assert.ok(picture.width > pictureAtLeast, `${size.name}: picture ${picture.width} wide`);
    assert.ok(view.width > viewAtLeast, `${size.name}: 3D view ${view.width} wide`);
    assert.ok(Math.abs(picture.height / picture.width - 417 / 457) < 0.01, 'the picture keeps its shape');
    assert.ok(picture.bottom <= size.viewport.height, `${size.name}: the picture fits the height`);
    // The canvases hold as many pixels as they show: the picture is the core's fine drawing at
    // that size, not the 457 x 417 picture stretched.
    await page.waitForFunction(() => {
      const canvas = document.getElementById('PaintBox1');
      return canvas.width === Math.round(canvas.getBoundingClientRect().width * devicePixelRatio);
    });
    const backing = await page.evaluate(() => ['PaintBox1', 'PaintBox3D'].map((id) => {
      const canvas = document.getElementById(id);
      return [canvas.width, canvas.height];
    }));
    assert.equal(backing[0][0], Math.round(picture.width));
    assert.ok(Math.abs(backing[0][1] - picture.height) <= 1);
    assert.equal(backing[1][0], Math.round(view.width));
    assert.ok(await PageWidth(page) <= size.viewport.width);
    assert.deepEqual(watch.problems(), []);
    await context.close();
  }
});

test('on a phone a vertical swipe from a slider scrolls the page; a tap still sets it', async () => {
  for (const size of kSizes.filter((s) => s.isMobile)) {
    const { context, page, watch } = await Open(size);
    const cdp = await context.newCDPSession(page);
    await page.$eval('#TrackBar4', (e) => e.scrollIntoView({ block: 'end' }));
    const before = await page.evaluate(() => scrollY);
    const box = await Box(page, '#TrackBar4');
    // A finger lands on the far side of the track, where a jump would show at once, and goes up.
    const x = Math.round(box.left + box.width * 0.9);
    let y = Math.round(box.top + box.height / 2);
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y }] });
    for (let i = 0; i < 10; ++i) {
      y -= 20;
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [{ x, y }] });
      await page.waitForTimeout(16);
    }
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    await page.waitForTimeout(100);
    const scrolled = await page.evaluate(() => scrollY) - before;
    assert.ok(scrolled > 30, `${size.name}: the page scrolled by ${scrolled}`);
    assert.equal(await page.inputValue('#TrackBar4'), '20', `${size.name}: the slider kept its value`);
    assert.equal(await page.textContent('#BL_'), '20');
    assert.equal(await page.textContent('#nombre'), '', `${size.name}: no line was computed`);

    await page.$eval('#TrackBar4', (e) => e.scrollIntoView({ block: 'end' }));
    const after = await Box(page, '#TrackBar4');
    await page.touchscreen.tap(after.left + 4, after.top + after.height / 2);
    assert.equal(await page.inputValue('#TrackBar4'), '-50', `${size.name}: a tap sets it`);
    assert.equal(await page.textContent('#BL_'), '-50');
    assert.deepEqual(watch.problems(), []);
    await context.close();
  }
});

test('the help closes with Escape, with "?" again and with a click, inside the picture', async () => {
  for (const size of kSizes) {
    const { context, page, watch } = await Open(size);
    const help = async () => page.isVisible('#Memo2');
    const closers = [
      ['Escape', () => page.keyboard.press('Escape')],
      ['"?" again', () => page.click('#BitBtn1')],
      ['a click on it', () => page.click('#Memo2')],
    ];
    for (const [how, close] of closers) {
      await page.click('#BitBtn1');
      assert.ok(await help(), `${size.name}: the help opens before ${how}`);
      assert.equal(await page.getAttribute('#BitBtn1', 'aria-expanded'), 'true');
      const frame = await Box(page, '#PaintBox1');
      const panel = await Box(page, '#Memo2');
      assert.ok(panel.left >= frame.left - 0.5 && panel.right <= frame.right + 0.5 &&
                panel.top >= frame.top - 0.5 && panel.bottom <= frame.bottom + 0.5,
                `${size.name}: the help inside the picture: ${JSON.stringify([frame, panel])}`);
      await close();
      assert.ok(!(await help()), `${size.name}: ${how} closes the help`);
      assert.equal(await page.getAttribute('#BitBtn1', 'aria-expanded'), 'false');
    }
    // Closed by the user, it stays closed when the lettering changes.
    await page.selectOption('#notacion', 'primas');
    assert.ok(!(await help()));
    await page.click('#BitBtn1');
    assert.match(await page.textContent('#Memo2'), /H′ - H″ .* V′ - V″/);
    await page.selectOption('#notacion', 'subindices');
    assert.match(await page.textContent('#Memo2'), /H₁ - H₂ .* V₁ - V₂/);
    await page.selectOption('#notacion', 'diseno');
    assert.match(await page.textContent('#Memo2'), /h - h' .* v - v'/);
    assert.deepEqual(watch.problems(), []);
    await context.close();
  }
});

test('Tab goes through examples and sliders first, then in reading order', async () => {
  for (const size of kSizes) {
    const { context, page, watch } = await Open(size);
    const order = [];
    for (let i = 0; i < 24; ++i) {
      await page.keyboard.press('Tab');
      order.push(await page.evaluate(() => document.activeElement.id));
    }
    assert.deepEqual(order.slice(0, 14), [...kExamples, ...kSliders], size.name);
    assert.deepEqual(order.slice(14, 18), ['BitBtn1', 'BotonPracticar', 'idioma', 'notacion'],
                     size.name);
    // Practice and the language sit near the top of the page at every size.
    for (const id of ['BotonPracticar', 'idioma', 'notacion']) {
      const top = await page.$eval(`#${id}`, (e) => e.getBoundingClientRect().top + scrollY);
      assert.ok(top < 160, `${size.name}: ${id} at ${top}`);
    }
    assert.deepEqual(watch.problems(), []);
    await context.close();
  }
});

test('"Ver solución" brings the picture into view', async () => {
  for (const size of kSizes) {
    const { context, page, watch } = await Open(size);
    await page.click('#BotonPracticar');
    await page.locator('#verSolucion').scrollIntoViewIfNeeded();
    await page.click('#verSolucion');
    await page.waitForTimeout(100);
    const picture = await Box(page, '#PaintBox1');
    assert.ok(picture.top >= -0.5 && picture.bottom <= size.viewport.height + 0.5,
              `${size.name}: ${JSON.stringify(picture)}`);
    assert.notEqual(await page.textContent('#nombre'), '');
    assert.deepEqual(watch.problems(), []);
    await context.close();
  }
});

test('"Copiar enlace" copies the share link; a clamped link says so', async () => {
  for (const size of kSizes) {
    const opened = await Open(size, {
      contextOptions: { permissions: ['clipboard-read', 'clipboard-write'] },
    });
    await opened.page.click('#Oblicua');
    await opened.page.click('#copiarEnlace');
    await opened.page.waitForFunction(() => document.getElementById('notice').textContent !== '');
    assert.equal(await opened.page.evaluate(() => navigator.clipboard.readText()),
                 `${env.server.origin}/#A=-40,20,60&B=40,40,20`, size.name);
    assert.equal(await opened.page.textContent('#notice'), 'Enlace copiado al portapapeles.');
    assert.deepEqual(opened.watch.problems(), []);
    await opened.context.close();
  }
  const { context, page, watch } = await Open(kSizes[3]);
  await page.evaluate(() => { navigator.clipboard.writeText = () => Promise.reject(new Error('no')); });
  await page.click('#copiarEnlace');
  await page.waitForFunction(() => /no permitió/.test(document.getElementById('notice').textContent));
  assert.deepEqual(watch.problems(), []);
  await context.close();

  const links = [['#A=-500,20,60&B=40,40,999', true], ['#A=-90,50,100&B=0,-50,-100', false]];
  for (const [hash, clamped] of links) {
    const opened = await Open(kSizes[0], { hash });
    const notice = await opened.page.textContent('#notice');
    assert.equal(/fuera de los límites/.test(notice), clamped, `${hash}: «${notice}»`);
    if (clamped) {
      assert.equal(await opened.page.inputValue('#TrackBar1'), '-90');
      assert.equal(await opened.page.textContent('#BC_'), '100');
    }
    assert.deepEqual(opened.watch.problems(), []);
    await opened.context.close();
  }
});

test('long or garbage answers never widen the page; "no  tiene" reads as "no tiene"', async () => {
  for (const size of kSizes) {
    const { context, page, watch } = await Open(size);
    await page.click('#BotonPracticar');
    const garbage = 'x'.repeat(30) + 'ñ'.repeat(400);
    await page.fill('#respuestaTrazaH', `${garbage}, 5`);
    await page.fill('#respuestaTrazaV', 'no  tiene');
    await page.fill('#respuestaCuadrantes', 'Q'.repeat(500));
    await page.click('#comprobar');
    const h = await page.textContent('#avisoTrazaH');
    const quoted = /«([^»]*)»/.exec(h)[1];
    assert.equal(quoted, `${'x'.repeat(30)}${'ñ'.repeat(10)}…`, size.name);
    assert.equal(await page.textContent('#avisoTrazaV'), '', `${size.name}: "no  tiene" is read`);
    assert.match(await page.textContent('#avisoCuadrantes'), /«q{40}…»/);
    assert.ok(await PageWidth(page) <= size.viewport.width, `${size.name}: the page keeps its width`);
    assert.deepEqual(watch.problems(), []);
    await context.close();
  }
});

test('the worker answers the site\'s own files only; a mistyped address is not found', async () => {
  const { context, page } = await Open(kSizes[0]);
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller) {
      await new Promise((resolve) => {
        navigator.serviceWorker.addEventListener('controllerchange', resolve, { once: true });
      });
    }
  });
  const origin = env.server.origin;
  await env.server.close();
  env.server = null;
  const answers = await page.evaluate(async () => {
    const answer = async (address) => {
      const response = await fetch(address);
      return [response.status, response.headers.get('Content-Type'), (await response.text()).length > 0];
    };
    return [await answer('js/main.js'), await answer('js/mian.js'), await answer('index.html?x')];
  });
  assert.deepEqual(answers[0].slice(0, 1), [200]);
  assert.deepEqual(answers[1], [404, 'text/plain; charset=utf-8', true]);
  assert.deepEqual(answers[2].slice(0, 1), [200]);
  const response = await page.goto(`${origin}/recta.htm`);
  assert.equal(response.status(), 404);
  assert.equal((await page.textContent('body')).trim(), '404 Not Found');
  await page.goto(`${origin}/#A=-40,20,60&B=40,40,20`);
  await WaitReady(page);
  assert.equal(await page.textContent('#nombre'), 'OBLICUA');
  await context.close();
  env.server = await ServeSite();
});

test('the lettering menu has a visible label and says what each choice does', async () => {
  for (const size of kSizes) {
    const { context, page, watch } = await Open(size);
    for (const id of ['idioma', 'notacion']) {
      const label = page.locator(`label[for="${id}"]`);
      assert.ok(await label.isVisible(), `${size.name}: ${id} has a visible label`);
    }
    assert.equal(await page.textContent('label[for="notacion"]'), 'Letras de las proyecciones');
    assert.deepEqual(await page.$$eval('#notacion option', (options) => options.map((o) => o.text)),
                     ['Diseño: a y a`', 'Primas: A′ y A″', 'Subíndices: A₁ y A₂',
                      'Portuguesa (A₁, A₂, H, F)', 'Inglesa (a, a′, HT, VT)']);
    await page.selectOption('#idioma', 'en');
    assert.equal(await page.textContent('label[for="notacion"]'), 'Letters of the projections');
    assert.equal(await page.$eval('#notacion option', (o) => o.text), 'Designed: a and a`');
    assert.deepEqual(watch.problems(), []);
    await context.close();
  }
});

test('axe-core finds no WCAG 2.1 AA violation at any size', async () => {
  const axe = await readFile(path.join(here, 'node_modules/axe-core/axe.min.js'), 'utf8');
  for (const size of kSizes) {
    const { context, page, watch } = await Open(size);
    for (const state of ['start', 'line, help and practice']) {
      if (state !== 'start') {
        await page.click('#Oblicua');
        await page.click('#BitBtn1');
        await page.click('#BotonPracticar');
      }
      // Evaluated, not added as a script tag, which the page's content security policy forbids.
      await page.evaluate(axe);
      const violations = await page.evaluate(async () => {
        const result = await window.axe.run(document, {
          runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa'] },
        });
        return {
          passed: result.passes.length,
          failed: result.violations.map(
              (v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`),
        };
      });
      assert.ok(violations.passed >= 10, `${size.name}, ${state}: axe ran ${violations.passed} rules`);
      assert.deepEqual(violations.failed, [], `${size.name}, ${state}`);
    }
    assert.deepEqual(watch.problems(), []);
    await context.close();
  }
});
