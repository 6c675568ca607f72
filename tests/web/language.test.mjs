// SPDX-License-Identifier: GPL-3.0-or-later
// The six languages and the five letterings on the page: the browser's language chooses the
// first, the menus change every text at once and leave the sliders alone, the lettering (which
// follows the language until chosen) changes the picture's labels only, both choices outlive a
// reload, and no text outgrows its control. What each text should read comes from a second core
// in the page, never from a copy of the translations here.

import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtemp, rm } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { test } from 'node:test';

import {
  CanvasBytes, DesktopBytes, FirstDifference, kRoot, OpenPage, SiteAndBrowser, WaitReady, Watch,
} from './support.mjs';

const env = SiteAndBrowser();

const kLanguages = ['es', 'ca', 'gl', 'eu', 'pt', 'en'];
/** The lettering a language's schools use, which a page takes while the user chose none. */
const kSchoolNotation = { pt: 'portuguesa', en: 'inglesa' };
const kLine = [-40, 20, 60, 40, 40, 20];  // an oblique line with both traces in the picture
const kHash = '#A=-40,20,60&B=40,40,20';
const kWide = { viewport: { width: 1280, height: 800 } };
const kPhone = {
  viewport: { width: 360, height: 740 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true,
};
const kDiagnostics = ['HX_', 'HY_', 'VX_', 'VY_', 'PXA_', 'PYA_', 'coory_', 'Label12', 'Label13'];

/** Every text the sources mark for translation, as [context, Spanish source] pairs. */
function MarkedTexts() {
  const script = 'import json, sys\nsys.path.insert(0, "scripts")\nimport translations\n' +
                 'print(json.dumps([list(key) for key in translations.scan()]))';
  const run = spawnSync('python3', ['-c', script],
                        { cwd: kRoot, encoding: 'utf8', maxBuffer: 16 << 20 });
  if (run.status !== 0) throw new Error(`translations.py: ${run.stderr || run.error}`);
  return JSON.parse(run.stdout);
}
const kMarked = MarkedTexts();

/** A text as a control shows it: no accelerator marks (&& for &), blanks collapsed. */
function Shown(text) {
  return text.replace(/&(.)/g, '$1').trim().split(/\s+/).join(' ');
}

/**
 * What a second core, loaded beside the page's own, says in language `code`: the translation of
 * every marked text; for the line `points` (the start line when null) the captions, the readout,
 * the panels and the 3D view's explanation, in the page's lettering; and for an exercise
 * {kind, seed, name, inputs} answered in coordinates, the verdict's lines as the page marks them
 * and the solution's.
 */
function Reference(page, code, { points = null, exercise = null } = {}) {
  return page.evaluate(async ({ code, pairs, points, exercise }) => {
    const { default: BreloxModule } = await import('/brelox.js');
    const m = await BreloxModule();
    const c = new m.BreloxCore();
    if (points) c.loadLine(...points);
    if (!c.setLanguage(code)) throw new Error(`no language ${code}`);
    // Lettered as the page letters, which follows the language until the user chooses.
    c.setNotation(document.getElementById('notacion').value);
    const captions = {};
    for (let i = 0; i < c.captionCount(); ++i) captions[c.captionName(i)] = c.captionText(i);
    const panel = (n) => Array.from({ length: c.panelLineCount(n) },
                                    (_, i) => c.panelLine(n, i)).join('\n');
    const practice = [];
    if (exercise) {
      c.practiceNew(exercise.kind, exercise.seed);
      c.practiceCheck(exercise.name, false, ...exercise.inputs);
      for (let i = 0; i < 4; ++i) {
        practice.push(`${c.practiceVerdictRight(i) ? '✔' : '✘'} ${c.practiceVerdict(i)}`);
      }
      const count = c.practiceSolutionCount();
      for (let i = 0; i < count; ++i) practice.push(c.practiceSolutionLine(i));
      practice.push(c.practicePointCQuestion());
    }
    return {
      practice,
      translations: pairs.map(([context, source]) => c.tr(context, source)),
      fromCore: {
        ...captions, readout: c.readout(), Memo1: panel(1), Memo2: panel(2),
        explicacion: c.view3DExplanation(),
      },
    };
  }, { code, pairs: kMarked, points, exercise });
}

/** Each marked text as shown, with the set of its translations as shown in the reference. */
function Translations(reference) {
  const map = new Map();
  kMarked.forEach(([, source], i) => {
    const key = Shown(source);
    if (!map.has(key)) map.set(key, new Set());
    map.get(key).add(Shown(reference.translations[i]));
  });
  return map;
}

/**
 * Every text the page shows or hands to assistive technology, keyed by where it is: the text of
 * each visible element, its accessible attributes, the options of visible menus, the title and
 * the description. `id` is the id of the element whose text or option it is, for its own text.
 */
function PageTexts(page) {
  return page.evaluate(() => {
    const items = {};
    const add = (key, element, text, own) => {
      if (text.trim() !== '') items[key] = { text, id: own ? element.id : '' };
    };
    [...document.querySelectorAll('body *')].forEach((element, i) => {
      if (!element.checkVisibility()) return;
      const where = `${i} ${element.tagName.toLowerCase()}#${element.id}`;
      const own = [...element.childNodes].filter((node) => node.nodeType === Node.TEXT_NODE);
      add(where, element, own.map((node) => node.data).join(''), true);
      for (const name of ['aria-label', 'title', 'placeholder']) {
        if (element.hasAttribute(name)) add(`${where} [${name}]`, element, element.getAttribute(name));
      }
      if (element.tagName === 'SELECT') {
        [...element.options].forEach((option, k) => add(`${where} option ${k}`, element, option.text, true));
      }
    });
    add('title', document.body, document.title);
    const description = document.querySelector('meta[name="description"]');
    add('description', document.body, description.content);
    return items;
  });
}

/**
 * What is wrong with the page's texts after a switch to a language other than Spanish, compared
 * with the same page in Spanish: a marked text not shown as its translation, a caption or other
 * text of the core's not as a second core words it, a sentence built around numbers that
 * neither gives, a number changed. `score` is the practice score the page shows, if any.
 */
function Untranslated(spanish, now, reference, score = null) {
  const translations = Translations(reference);
  const built = new Set(reference.practice.map(Shown));
  if (score) {
    const template = kMarked.findIndex(([context, source]) =>
      context === 'Practicar' && source === 'Aciertos: %1 · Fallos: %2 · Racha: %3');
    built.add(Shown(reference.translations[template].replace(/%([1-3])/g, (_, n) => score[n - 1])));
  }
  const problems = [];
  for (const [key, { text, id }] of Object.entries(spanish)) {
    const shown = now[key]?.text;
    if (shown === undefined) {
      problems.push(`${key}: gone`);
    } else if (id in reference.fromCore) {
      // The captions, the readout, the panels, the explanation: the core's texts as they are.
      if (shown !== reference.fromCore[id]) {
        problems.push(`${key}: «${shown}», the core says «${reference.fromCore[id]}»`);
      }
    } else if (id === 'idioma') {
      // Each language keeps its own name.
      if (shown !== text) problems.push(`${key}: «${text}» became «${shown}»`);
    } else {
      const before = text.split('\n');
      const after = shown.split('\n');
      if (before.length !== after.length) problems.push(`${key}: «${shown}» for «${text}»`);
      before.forEach((line, j) => {
        const source = Shown(line);
        const target = Shown(after[j] ?? '');
        const expected = translations.get(source);
        if (expected) {
          if (!expected.has(target)) {
            problems.push(`${key}: «${source}» shows «${target}», not «${[...expected].join('» or «')}»`);
          }
        } else if (!/\p{L}{2}/u.test(source)) {
          // Numbers and coordinates: no words to translate.
          if (target !== source) problems.push(`${key}: «${source}» became «${target}»`);
        } else if (!built.has(target)) {
          // A sentence built around numbers: the verdict, the solution, the score.
          problems.push(`${key}: «${source}» shows «${target}», which nothing words so`);
        }
      });
    }
  }
  return problems;
}

/** The six sliders' positions and the hidden diagnostic labels. */
function Controls(page) {
  return page.evaluate((diagnostics) => ({
    sliders: [1, 2, 3, 4, 5, 6].map((n) => document.getElementById(`TrackBar${n}`).value),
    diagnostics: diagnostics.map((id) => document.getElementById(id).textContent),
  }), kDiagnostics);
}

/** The line the captions show: abscissa, depth and height of A, then of B. */
function ShownLine(page) {
  return page.evaluate(() => ['AA_', 'AL_', 'AC_', 'BA_', 'BL_', 'BC_'].map(
      (id) => Number(document.getElementById(id).textContent)));
}

/** Opens a page whose browser prefers `languages`, in that order. */
async function OpenWithLanguages(languages) {
  const context = await env.browser.newContext({ locale: languages[0] });
  await context.addInitScript((list) => {
    Object.defineProperty(Navigator.prototype, 'languages', { get: () => list });
  }, languages);
  const watch = Watch(context, env.server.origin);
  const page = await context.newPage();
  await page.goto(`${env.server.origin}/`);
  await WaitReady(page);
  return { context, page, watch };
}

const Language = (page) => page.evaluate(() => ({
  lang: document.documentElement.lang,
  menu: document.getElementById('idioma').value,
  notation: document.getElementById('notacion').value,
}));

test('the page opens in the browser\'s language when it is one of the six, else in Spanish', async () => {
  const spanish = await OpenPage(env.browser, env.server.origin);
  const designed = await PageTexts(spanish.page);
  await spanish.context.close();

  const cases = [
    [['es-ES'], 'es'], [['ca-ES'], 'ca'], [['gl'], 'gl'], [['eu-ES'], 'eu'], [['pt-BR'], 'pt'],
    [['en-GB'], 'en'], [['fr-FR'], 'es'], [['de'], 'es'], [['fr-FR', 'eu-ES', 'en-GB'], 'eu'],
    [['zh-CN', 'es-MX', 'ca'], 'es'],
  ];
  for (const [languages, code] of cases) {
    const { context, page, watch } = await OpenWithLanguages(languages);
    const what = `browser in ${languages.join(', ')}`;
    const notation = kSchoolNotation[code] ?? 'diseno';
    assert.deepEqual(await Language(page), { lang: code, menu: code, notation }, what);
    const texts = await PageTexts(page);
    if (code === 'es') {
      assert.deepEqual(texts, designed, what);
    } else {
      assert.deepEqual(Untranslated(designed, texts, await Reference(page, code)), [], what);
    }
    assert.deepEqual(watch.problems(), [], what);
    await context.close();
  }
});

test('switching language changes every text at once and leaves the picture alone', async () => {
  const { context, page, watch } = await OpenPage(env.browser, env.server.origin,
                                                  { hash: kHash, contextOptions: kWide });
  // Show all the page can: the practice panel with a verdict and a solution, and the help.
  await page.click('#BotonPracticar');
  await page.selectOption('#tipoPractica', '5');
  await page.fill('#semilla', '1234');
  await page.press('#semilla', 'Tab');
  await page.selectOption('#respuestaNombre', '5');
  await page.fill('#respuestaTrazaH', '80, 30');
  await page.fill('#respuestaTrazaV', '10, 60');
  await page.fill('#respuestaCuadrantes', 'II, I');
  await page.click('#comprobar');
  await page.click('#verSolucion');
  await page.click('#BitBtn1');
  const line = await ShownLine(page);
  const exercise = { kind: 5, seed: 1234, name: 5, inputs: ['80, 30', '10, 60', 'II, I'] };
  const score = (await page.textContent('#puntuacion')).match(/\d+/g);
  const spanish = await PageTexts(page);
  const picture = await CanvasBytes(page);
  const controls = await Controls(page);

  for (const code of [...kLanguages.slice(1), 'es']) {
    await page.selectOption('#idioma', code);
    const texts = await PageTexts(page);
    if (code === 'es') {
      assert.deepEqual(texts, spanish, 'back in Spanish, every text as it was');
    } else {
      const reference = await Reference(page, code, { points: line, exercise });
      assert.deepEqual(Untranslated(spanish, texts, reference, score), [], code);
    }
    assert.equal((await Language(page)).lang, code);
    // Only the languages whose schools letter the projections otherwise change the picture.
    const same = (await CanvasBytes(page)).equals(picture);
    assert.equal(same, !(code in kSchoolNotation), `${code}: the picture's letters`);
    assert.deepEqual(await Controls(page), controls, `${code}: sliders and hidden labels`);
  }

  // A message waiting under a field follows the language too.
  await page.selectOption('#idioma', 'en');
  await page.selectOption('#respuestaNombre', '-1');
  await page.click('#comprobar');
  const english = await Reference(page, 'en');
  const choose = kMarked.findIndex(([context, source]) =>
    context === 'Practicar' && source === 'Elija el nombre de la recta.');
  assert.equal(await page.textContent('#avisoNombre'), english.translations[choose]);
  await page.selectOption('#idioma', 'es');
  assert.equal(await page.textContent('#avisoNombre'), 'Elija el nombre de la recta.');
  assert.deepEqual(watch.problems(), []);
  await context.close();
});

test('the lettering changes the labels of the picture only; as designed it is the desktop\'s', async () => {
  const scratch = await mkdtemp(path.join(os.tmpdir(), 'brelox-notation-'));
  try {
    // Before the first line the picture has no labels, and the start state stays as it is.
    const start = await OpenPage(env.browser, env.server.origin);
    const empty = await CanvasBytes(start.page);
    await start.page.selectOption('#notacion', 'primas');
    assert.ok((await CanvasBytes(start.page)).equals(empty));
    assert.ok(await start.page.isVisible('#Memo1'), 'the introduction still shows');
    assert.deepEqual(start.watch.problems(), []);
    await start.context.close();

    const { context, page, watch } = await OpenPage(env.browser, env.server.origin, { hash: kHash });
    const designed = await CanvasBytes(page);
    assert.equal(FirstDifference(designed, await DesktopBytes({ line: kLine }, scratch)), '');
    await page.click('#BitBtn1');
    const pictures = {};
    for (const key of ['primas', 'subindices', 'portuguesa', 'inglesa']) {
      await page.selectOption('#notacion', key);
      pictures[key] = await CanvasBytes(page);
      // Portugal's schools count abscissas leftwards: that picture is the designed one turned
      // left to right, columns c and 453 - c trading places, with letters that still read
      // rightwards.
      const mirrored = key === 'portuguesa';
      let changed = 0;
      for (let i = 0; i < designed.length; i += 4) {
        const x = (i / 4) % 457;
        if (mirrored && x > 453) continue;
        const j = mirrored ? i + 4 * (453 - 2 * x) : i;
        if (designed.compare(pictures[key], j, j + 4, i, i + 4) !== 0) ++changed;
      }
      // Only the letters change: a few hundred pixels of the 190 000.
      assert.ok(changed > 0 && changed < 4000, `${key}: ${changed} pixels changed`);
      assert.ok(await page.isVisible('#Memo2'), `${key}: the help stays open`);
    }
    assert.ok(!pictures.primas.equals(pictures.subindices));
    // Portugal's lettering is the subscripts but for the frontal trace, F.
    assert.ok(!pictures.portuguesa.equals(pictures.subindices));
    assert.ok(!pictures.inglesa.equals(pictures.primas));
    await page.selectOption('#notacion', 'diseno');
    assert.ok((await CanvasBytes(page)).equals(designed), 'back as designed, pixel for pixel');

    // The exercise's own picture is lettered the same way.
    await page.click('#BotonPracticar');
    await page.check('#modoDibujo');
    const exercise = () => page.evaluate(() => {
      const canvas = document.getElementById('dibujoPractica');
      return Array.from(canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data
          .filter((_, i) => i % 4 === 0)).join();
    });
    const before = await exercise();
    await page.selectOption('#notacion', 'subindices');
    assert.notEqual(await exercise(), before);
    assert.deepEqual(watch.problems(), []);
    await context.close();
  } finally {
    await rm(scratch, { recursive: true, force: true });
  }
});

test('the language and lettering chosen are remembered; bad remembered values are ignored', async () => {
  const { context, page, watch } = await OpenPage(env.browser, env.server.origin, {
    hash: kHash, contextOptions: { locale: 'gl-ES' },
  });
  const designed = await CanvasBytes(page);
  // Never chosen, the lettering follows the schools of the language.
  await page.selectOption('#idioma', 'pt');
  assert.equal((await Language(page)).notation, 'portuguesa');
  await page.selectOption('#idioma', 'eu');
  assert.equal((await Language(page)).notation, 'diseno');
  assert.ok((await CanvasBytes(page)).equals(designed));
  // Once chosen, it stays whatever the language.
  await page.selectOption('#notacion', 'primas');
  await page.selectOption('#idioma', 'en');
  assert.equal((await Language(page)).notation, 'primas');
  await page.selectOption('#idioma', 'eu');
  const primes = await CanvasBytes(page);
  const texts = await PageTexts(page);

  await page.reload();
  await WaitReady(page);
  assert.deepEqual(await Language(page), { lang: 'eu', menu: 'eu', notation: 'primas' });
  assert.deepEqual(await PageTexts(page), texts);
  assert.ok((await CanvasBytes(page)).equals(primes));

  await page.evaluate(() => {
    localStorage.setItem('brelox.idioma', 'xx');
    localStorage.setItem('brelox.notacion', '<b>');
  });
  await page.reload();
  await WaitReady(page);
  assert.deepEqual(await Language(page), { lang: 'gl', menu: 'gl', notation: 'diseno' });
  assert.ok((await CanvasBytes(page)).equals(designed));
  assert.deepEqual(watch.problems(), []);
  await context.close();
});

/**
 * Texts wider than their boxes on the page as it stands: a control, label or heading whose text
 * overflows, a word broken across lines, a menu narrower than one of its options needs.
 */
function Overflows(page) {
  return page.evaluate(() => {
    const problems = [];
    const name = (element) => element.id || `${element.tagName.toLowerCase()} «${element.textContent.trim()}»`;
    const selector = 'button, label, legend, dt, dd, h1, h2, .hint, .credits, .settings select, .practice select';
    for (const element of document.querySelectorAll(selector)) {
      if (!element.checkVisibility() || element.closest('.visually-hidden')) continue;
      if (element.tagName === 'SELECT') {
        const box = element.getBoundingClientRect().width;
        for (const option of element.options) {
          const alone = element.cloneNode(false);
          alone.removeAttribute('id');
          alone.append(new Option(option.text));
          Object.assign(alone.style, {
            position: 'absolute', width: 'auto', minWidth: '0', maxWidth: 'none', visibility: 'hidden',
          });
          element.parentElement.append(alone);
          const needed = alone.getBoundingClientRect().width;
          alone.remove();
          if (needed > box + 1) problems.push(`${name(element)}: «${option.text}» needs ${needed} px of ${box}`);
        }
        continue;
      }
      if (getComputedStyle(element).display !== 'inline' &&
          element.scrollWidth > element.clientWidth + 1) {
        problems.push(`${name(element)}: ${element.scrollWidth} px in ${element.clientWidth}`);
      }
      for (const node of element.childNodes) {
        if (node.nodeType !== Node.TEXT_NODE) continue;
        for (const word of node.data.matchAll(/\S+/g)) {
          const range = document.createRange();
          range.setStart(node, word.index);
          range.setEnd(node, word.index + word[0].length);
          const lines = new Set([...range.getClientRects()].map((rect) => Math.round(rect.top)));
          if (lines.size > 1) problems.push(`${name(element)}: «${word[0]}» broken`);
        }
      }
    }
    return problems;
  });
}

test('no text outgrows its control in any language, on a wide screen or a phone', async () => {
  const examples = ['horizontal', 'frontal', 'vertical', 'DePunta', 'Perfil', 'Oblicua',
                    'paralela', 'Corta_L_T'];
  for (const [layout, options] of [['wide', kWide], ['phone', kPhone]]) {
    for (const code of kLanguages) {
      const { context, page, watch } = await OpenPage(env.browser, env.server.origin, {
        contextOptions: { ...options, locale: code },
      });
      await page.click('#BotonPracticar');
      const problems = await Overflows(page);
      // The captions of every example.
      for (const example of examples) {
        await page.click(`#${example}`);
        problems.push(...(await Overflows(page)).map((problem) => `after ${example}: ${problem}`));
      }
      assert.deepEqual([...new Set(problems)], [], `${code}, ${layout}`);
      assert.ok(await page.evaluate(() => document.scrollingElement.scrollWidth) <=
                options.viewport.width, `${code}, ${layout}: nothing scrolls sideways`);
      assert.deepEqual(watch.problems(), []);
      await context.close();
    }
  }
});
