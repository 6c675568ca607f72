// SPDX-License-Identifier: GPL-3.0-or-later
// The page's language and lettering. The page opens in the language chosen last time in this
// browser, else in the browser's first language that is one of the six, else in Spanish; the two
// menus change language or lettering at once, every text included, and are remembered.
// Every text is written in Spanish in the page and looked up by its context and that Spanish
// text, the same pair the desktop uses for the same text.

import { tr } from './core.js';

const kLanguageKey = 'brelox.idioma';
const kNotationKey = 'brelox.notacion';
const kSpanish = 'es';
const kDesigned = 'diseno';

/** The letterings in the menu's order, by the key the core knows them by. */
const kNotations = [
  ['diseno', () => tr('Web', 'Diseño: a y a`')],
  ['primas', () => tr('Web', 'Primas: A′ y A″')],
  ['subindices', () => tr('Web', 'Subíndices: A₁ y A₂')],
  ['portuguesa', () => tr('Idioma', 'Portuguesa (A₁, A₂, H, F)')],
  ['inglesa', () => tr('Idioma', 'Inglesa (a, a′, HT, VT)')],
];

/**
 * Captions the desktop writes with a leading blank or an accelerator key (&): looked up by the
 * desktop's own text, and shown without either.
 */
const kSharedCaptions = [
  ['Label15', () => tr('TForm1', ' traza H:')],
  ['Label16', () => tr('TForm1', ' traza V:')],
  ['nuevo', () => tr('Practicar', 'N&uevo')],
  ['rotuloCoordenadas', () => tr('Practicar', 'C&oordenadas')],
  ['rotuloDibujo', () => tr('Practicar', '&Dibujo')],
  ['comprobar', () => tr('Practicar', 'Co&mprobar')],
  ['verSolucion', () => tr('Practicar', '&Ver solución')],
  ['animarPliegue', () => tr('Vista3D', '&Animar pliegue')],
  ['vistaInicial', () => tr('Vista3D', '&Vista inicial')],
];

/** The accessible names of elements that hold other elements, which data-tr cannot mark. */
const kLabels = [
  ['section.picture', () => tr('Web', 'Dibujo')],
  ['section.output', () => tr('Web', 'Imagen')],
  ['#Practicar', () => tr('TForm1', 'Practicar')],
  ['section.view3d', () => tr('TForm1', 'Vista 3D')],
  ['section.controls', () => tr('Web', 'Controles')],
  ['#BitBtn1', () => tr('TForm1', 'Ayuda')],
];

/** A caption without its accelerator marks (&& stands for &) and outer blanks. */
function Shown(caption) {
  return caption.replace(/&(.)/g, '$1').trim();
}

function Collapsed(text) {
  return text.trim().split(/\s+/).join(' ');
}

/** The browser's storage for this site, or null where the browser refuses it. */
function Storage(win) {
  try {
    return win.localStorage;
  } catch {
    return null;
  }
}

export class Language {
  /**
   * Chooses the language and lettering the page opens with and sets them in the core, before
   * anything else writes a text.
   * @param {Document} doc
   * @param {Window} win
   * @param core the loaded core
   */
  constructor(doc, win, core) {
    this.doc = doc;
    this.core = core;
    this.storage = Storage(win);
    this.listeners = [];
    this.languageMenu = doc.getElementById('idioma');
    this.notationMenu = doc.getElementById('notacion');

    // Each marked element keeps its Spanish text and attributes, to be looked up in any language.
    for (const element of doc.querySelectorAll('[data-tr]')) {
      const text = Collapsed(element.textContent);
      if (text !== '' && element.childElementCount === 0) element.dataset.esText = text;
      for (const name of this.attributes(element)) {
        const value = element.getAttribute(name);
        if (value) element.setAttribute(`data-es-${name}`, Collapsed(value));
      }
    }

    const languages = core.languages();
    for (const { code, name } of languages) {
      const option = new Option(name, code);
      option.lang = code;
      this.languageMenu.append(option);
    }
    for (const [key] of kNotations) this.notationMenu.append(new Option('', key));

    this.code = core.startLanguage(this.recall(kLanguageKey),
                                   win.navigator.languages ?? [win.navigator.language]);
    this.notation = core.startNotation(this.recall(kNotationKey), this.code);
    if (this.code !== kSpanish) core.setLanguage(this.code);
    if (this.notation !== kDesigned) core.setNotation(this.notation);
    this.languageMenu.value = this.code;
    this.notationMenu.value = this.notation;
    if (this.code !== kSpanish) this.apply();
    this.nameNotations();

    this.languageMenu.addEventListener('change', () => this.setLanguage(this.languageMenu.value));
    this.notationMenu.addEventListener('change', () => this.setNotation(this.notationMenu.value));
  }

  /** Calls `listener` after every change of language or lettering. */
  onChange(listener) { this.listeners.push(listener); }

  /** Speaks `code`, one of the six, from now on; any other code changes nothing. */
  setLanguage(code) {
    if (code === this.code || !this.core.setLanguage(code)) {
      this.languageMenu.value = this.code;
      return;
    }
    this.code = code;
    this.remember(kLanguageKey, code);
    // A lettering never chosen follows the school of the language; the choice stays unmade.
    const school = this.core.startNotation(this.recall(kNotationKey), code);
    if (school !== this.notation && this.core.setNotation(school)) {
      this.notation = school;
      this.notationMenu.value = school;
    }
    this.apply();
    this.nameNotations();
    this.listeners.forEach((listener) => listener());
  }

  /** Letters the projections as `key` says from now on; any other key changes nothing. */
  setNotation(key) {
    if (key === this.notation || !kNotations.some(([known]) => known === key) ||
        !this.core.setNotation(key)) {
      this.notationMenu.value = this.notation;
      return;
    }
    this.notation = key;
    this.remember(kNotationKey, key);
    this.listeners.forEach((listener) => listener());
  }

  attributes(element) {
    return (element.dataset.trAttr ?? '').split(/\s+/).filter((name) => name !== '');
  }

  /** Writes the page's own texts in the current language. */
  apply() {
    this.doc.documentElement.lang = this.code;
    for (const element of this.doc.querySelectorAll('[data-tr]')) {
      const context = element.dataset.tr;
      const source = element.dataset.esText;
      if (source !== undefined) {
        const text = tr(context, source);
        if (element.textContent !== text) element.textContent = text;
      }
      for (const name of this.attributes(element)) {
        const original = element.getAttribute(`data-es-${name}`);
        if (original !== null) element.setAttribute(name, tr(context, original));
      }
    }
    for (const [id, caption] of kSharedCaptions) {
      this.doc.getElementById(id).textContent = Shown(caption());
    }
    for (const [selector, label] of kLabels) {
      this.doc.querySelector(selector).setAttribute('aria-label', label());
    }
  }

  nameNotations() {
    kNotations.forEach(([, name], i) => { this.notationMenu.options[i].text = name(); });
  }

  recall(key) {
    try {
      return this.storage?.getItem(key) ?? null;
    } catch {
      return null;
    }
  }

  remember(key, value) {
    try {
      this.storage?.setItem(key, value);
    } catch {
      // A browser that keeps nothing opens the next visit as it opened this one.
    }
  }
}
