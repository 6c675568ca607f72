// SPDX-License-Identifier: GPL-3.0-or-later
// The 3D view panel: the line in space drawn by the core on its own canvas, kept in step with
// every change of A or B, turned by drag and arrow keys, folded by the slider and its animation,
// and explained in Spanish sentences.

import assert from 'node:assert/strict';
import { test } from 'node:test';

import { OpenPage, SiteAndBrowser } from './support.mjs';

const env = SiteAndBrowser();

/** The desktop core's explanation of the Oblicua example's line, A (-40, 20, 60), B (40, 40, 20). */
const kOblicua =
    'La recta corta al plano horizontal en h, su traza horizontal, y al plano vertical en v`, su ' +
    'traza vertical. Atraviesa los cuadrantes II, I y IV. Hasta v` la recta está en el segundo ' +
    'cuadrante: queda oculta por el plano vertical. Entre v` y h está en el primer cuadrante: se ' +
    've. Más allá de h pasa al cuarto cuadrante: queda oculta por el plano horizontal.';

/** The 3D canvas as the user sees it: its size, how many pixels are not black, and a digest. */
function View(page) {
  return page.evaluate(async () => {
    const canvas = document.getElementById('PaintBox3D');
    const bytes = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let lit = 0;
    for (let i = 0; i < bytes.length; i += 4) {
      if (bytes[i] | bytes[i + 1] | bytes[i + 2]) ++lit;
    }
    const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', bytes));
    return {
      width: canvas.width,
      height: canvas.height,
      lit,
      sha256: Array.from(digest, (b) => b.toString(16).padStart(2, '0')).join(''),
    };
  });
}

/** The view's digest once it equals `expected`, or whatever it shows after two seconds. */
async function Settled(page, expected) {
  let shown = '';
  for (const deadline = Date.now() + 2000; Date.now() < deadline;) {
    shown = (await View(page)).sha256;
    if (shown === expected) break;
    await page.waitForTimeout(50);
  }
  return shown;
}

function Wide() {
  return OpenPage(env.browser, env.server.origin, { contextOptions: { viewport: { width: 1280, height: 800 } } });
}

test('the 3D view draws the line and follows the sliders, the examples and links', async () => {
  const { context, page, watch } = await Wide();
  const start = await View(page);
  const box = await page.locator('#PaintBox3D').boundingBox();
  assert.deepEqual([start.width, start.height], [Math.round(box.width), Math.round(box.height)],
                   'one canvas pixel per screen pixel');
  assert.ok(start.lit > start.width * start.height / 4, `the view is drawn: ${start.lit} lit`);

  await page.focus('#TrackBar1');
  await page.keyboard.press('ArrowRight');
  const stepped = await View(page);
  assert.notEqual(stepped.sha256, start.sha256, 'a slider step draws the view again');

  await page.click('#Oblicua');
  const oblicua = await View(page);
  assert.notEqual(oblicua.sha256, stepped.sha256, 'an example draws the view again');
  assert.equal(await page.textContent('#explicacion'), kOblicua);

  // A link places the same line: the same view and explanation as the example's.
  await page.click('#horizontal');
  assert.notEqual((await View(page)).sha256, oblicua.sha256);
  // The address follows the line at most every 400 ms: wait until it has left the oblique
  // line's fragment, or setting that fragment again would raise no hashchange.
  await page.waitForFunction(() => location.hash !== '#A=-40,20,60&B=40,40,20');
  await page.evaluate(() => { location.hash = '#A=-40,20,60&B=40,40,20'; });
  await page.waitForFunction(() => document.getElementById('nombre').textContent === 'OBLICUA');
  assert.equal((await View(page)).sha256, oblicua.sha256);
  assert.equal(await page.textContent('#explicacion'), kOblicua);
  assert.deepEqual(watch.problems(), []);
  await context.close();
});

test('the fold, a drag, the arrow keys and Vista inicial turn and restore the view', async () => {
  const { context, page, watch } = await Wide();
  await page.click('#Oblicua');
  const initial = await View(page);

  await page.locator('#pliegue').fill('45');
  const folded = await View(page);
  assert.notEqual(folded.sha256, initial.sha256, 'the fold changes the view');
  await page.locator('#pliegue').fill('0');
  assert.equal((await View(page)).sha256, initial.sha256, 'unfolded again, the same view');

  const box = await page.locator('#PaintBox3D').boundingBox();
  const x = box.x + box.width / 2;
  const y = box.y + box.height / 2;
  await page.mouse.move(x, y);
  await page.mouse.down();
  await page.mouse.move(x + 60, y + 20, { steps: 4 });
  await page.mouse.up();
  const dragged = await View(page);
  assert.notEqual(dragged.sha256, initial.sha256, 'a drag turns the view');
  await page.click('#vistaInicial');
  assert.equal((await View(page)).sha256, initial.sha256, 'Vista inicial after a drag');

  await page.focus('#PaintBox3D');
  await page.keyboard.press('ArrowLeft');
  await page.keyboard.press('ArrowUp');
  const turned = await View(page);
  assert.notEqual(turned.sha256, initial.sha256, 'the arrow keys turn the view');
  await page.click('#vistaInicial');
  assert.equal((await View(page)).sha256, initial.sha256, 'Vista inicial after the keys');

  // Vista inicial stands a folded plane up again.
  await page.locator('#pliegue').fill('45');
  assert.equal(await page.textContent('#gradosPliegue'), '45°');
  await page.click('#vistaInicial');
  assert.equal(await page.inputValue('#pliegue'), '0');
  assert.equal(await page.textContent('#gradosPliegue'), '0°');
  assert.equal((await View(page)).sha256, initial.sha256, 'Vista inicial unfolds');

  // The slider alone folds the plane under the oblique camera.
  await page.locator('#pliegue').fill('90');
  const slid = await View(page);
  await page.locator('#pliegue').fill('0');

  // The animation folds down to 90 and turns the camera square-on, so that its last frame is
  // the dihedral picture; pressed again, it goes back up to where it started.
  await page.click('#animarPliegue');
  await page.waitForFunction(() => document.getElementById('pliegue').value === '90');
  const flat = await View(page);
  assert.notEqual(flat.sha256, initial.sha256);
  assert.notEqual(flat.sha256, slid.sha256, 'the camera turned with the fold');
  assert.equal(await page.textContent('#gradosPliegue'), '90°');
  assert.match(await page.textContent('#leyendaRayado'), /ascendente/);
  await page.click('#animarPliegue');
  await page.waitForFunction(() => document.getElementById('pliegue').value === '0');
  assert.equal(await Settled(page, initial.sha256), initial.sha256, 'the animation ends unfolded');
  assert.deepEqual(watch.problems(), []);
  await context.close();
});

test('on a 360 x 740 phone the 3D view follows the controls, within the width', async () => {
  const { context, page, watch } = await OpenPage(env.browser, env.server.origin, {
    contextOptions: {
      viewport: { width: 360, height: 740 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true,
    },
  });
  await page.tap('#Oblicua');
  assert.ok(await page.evaluate(() => document.scrollingElement.scrollWidth) <= 360);
  const picture = await page.locator('#PaintBox1').boundingBox();
  const controls = await page.locator('.controls').boundingBox();
  for (const id of ['PaintBox3D', 'pliegue', 'animarPliegue', 'vistaInicial']) {
    const box = await page.locator(`#${id}`).boundingBox();
    assert.ok(box.x >= 0 && box.x + box.width <= 360, `${id} inside the width: ${JSON.stringify(box)}`);
    assert.ok(box.y >= picture.y + picture.height && box.y >= controls.y + controls.height,
              `${id} below the picture and the controls`);
    if (id !== 'PaintBox3D') assert.ok(box.width >= 44 && box.height >= 44, `${id} big enough`);
  }
  const view = await View(page);
  const canvas = await page.locator('#PaintBox3D').boundingBox();
  assert.equal(view.width, Math.min(1200, Math.round(canvas.width * 2)), 'sharp on a dense screen');
  assert.equal(await page.textContent('#explicacion'), kOblicua);

  // One finger on the view scrolls the page and leaves the view; two fingers turn it.
  assert.equal(await page.$eval('#PaintBox3D', (c) => getComputedStyle(c).touchAction), 'pan-x pan-y');
  const before = await View(page);
  await page.evaluate(() => {
    const canvas = document.getElementById('PaintBox3D');
    const box = canvas.getBoundingClientRect();
    const at = (x) => ({ pointerId: 7, pointerType: 'touch', isPrimary: true, button: 0, bubbles: true,
                         clientX: box.x + x, clientY: box.y + 40 });
    canvas.dispatchEvent(new PointerEvent('pointerdown', at(40)));
    canvas.dispatchEvent(new PointerEvent('pointermove', at(120)));
    canvas.dispatchEvent(new PointerEvent('pointerup', at(120)));
  });
  assert.equal((await View(page)).sha256, before.sha256, 'one finger leaves the view');
  const prevented = await page.evaluate(() => {
    const canvas = document.getElementById('PaintBox3D');
    const box = canvas.getBoundingClientRect();
    const fingers = (dx) => [0, 1].map((i) => new Touch({
      identifier: i, target: canvas, clientX: box.x + 40 + 60 * i + dx, clientY: box.y + 40 }));
    const send = (type, touches) => {
      const event = new TouchEvent(type, { touches, cancelable: true, bubbles: true });
      canvas.dispatchEvent(event);
      return event.defaultPrevented;
    };
    send('touchstart', fingers(0));
    const moved = send('touchmove', fingers(50));
    send('touchend', []);
    return moved;
  });
  assert.ok(prevented, 'two fingers keep the page still');
  assert.notEqual((await View(page)).sha256, before.sha256, 'two fingers turn the view');
  assert.deepEqual(watch.problems(), []);
  await context.close();
});

test('a construction switched on shows in the 3D view, and off again leaves it as it was', async () => {
  const { context, page, watch } = await Wide();
  await page.click('#Oblicua');
  const plain = await View(page);
  // The switches sit in a closed panel: clicking the box itself, as parity does.
  const toggle = (id) => page.evaluate((box) => document.getElementById(box).click(), id);
  for (const id of ['verBisectores', 'verMagnitud', 'verPuntoC']) {
    await toggle(id);
    const shown = await View(page);
    assert.notEqual(shown.sha256, plain.sha256, `${id} draws the view again`);
    await toggle(id);
    assert.equal(await Settled(page, plain.sha256), plain.sha256, `${id} off restores the view`);
  }
  // The explanation then names the bisector points too, in the words of their caption.
  const explained = await page.textContent('#explicacion');
  await toggle('verBisectores');
  const caption = await page.textContent('#bisectores');
  assert.ok(caption.length > 0);
  assert.equal(await page.textContent('#explicacion'), `${explained}\n${caption}`);
  await toggle('verBisectores');
  assert.equal(await page.textContent('#explicacion'), explained);
  // The profile projection belongs to the picture alone.
  await toggle('verTerceraProyeccion');
  assert.equal(await Settled(page, plain.sha256), plain.sha256);
  await toggle('verTerceraProyeccion');
  assert.deepEqual(watch.problems(), []);
  await context.close();
});

test('after many steps the view on a dense screen is the one a fresh page draws', async (t) => {
  // Each step redraws only where the line was or is: any pixel left behind shows here.
  const toggle = (page, id) => page.evaluate((box) => document.getElementById(box).click(), id);
  for (const [ratio, shown] of [[1, []], [1.5, ['verBisectores', 'verMagnitud']], [3, ['verPuntoC']]]) {
    await t.test(`ratio ${ratio}, ${shown.join(' and ') || 'no constructions'}`, async () => {
      const contextOptions = { viewport: { width: 1280, height: 800 }, deviceScaleFactor: ratio };
      const stepped = await OpenPage(env.browser, env.server.origin, { contextOptions });
      await stepped.page.click('#Oblicua');
      for (const id of shown) await toggle(stepped.page, id);
      // Sliders swept far and back, so that the line crosses the view and leaves it.
      await stepped.page.evaluate(() => {
        const sweep = [[1, 60], [6, -45], [2, -70], [4, 90], [3, 25], [1, -80]];
        for (const [track, by] of sweep) {
          const slider = document.getElementById(`TrackBar${track}`);
          for (let i = 0; i < Math.abs(by); ++i) {
            slider.value = String(slider.valueAsNumber + Math.sign(by));
            slider.dispatchEvent(new Event('input', { bubbles: true }));
          }
        }
      });
      const line = await stepped.page.evaluate(() => {
        const value = (track) => document.getElementById(`TrackBar${track}`).value;
        return [1, 2, 3, 4, 5, 6].map(value);
      });
      await stepped.page.waitForFunction(() => /^#A=/.test(location.hash));
      await stepped.page.waitForTimeout(500);
      const hash = await stepped.page.evaluate(() => location.hash);
      const after = await View(stepped.page);

      const fresh = await OpenPage(env.browser, env.server.origin, { hash, contextOptions });
      for (const id of shown) await toggle(fresh.page, id);
      const freshLine = await fresh.page.evaluate(() => {
        const value = (track) => document.getElementById(`TrackBar${track}`).value;
        return [1, 2, 3, 4, 5, 6].map(value);
      });
      assert.deepEqual(freshLine, line, 'the link places the same line');
      const drawn = await View(fresh.page);
      assert.equal(after.width, Math.min(1200, Math.round(340 * ratio)));
      assert.equal(after.sha256, drawn.sha256);
      assert.deepEqual([...stepped.watch.problems(), ...fresh.watch.problems()], []);
      await stepped.context.close();
      await fresh.context.close();
    });
  }
});
