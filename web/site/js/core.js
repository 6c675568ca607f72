// SPDX-License-Identifier: GPL-3.0-or-later
// The core compiled to WebAssembly, seen from the page: the window's state, its captions and
// its picture. Every rule of the line lives behind these calls.

import BreloxModule from '../brelox.js';

/** The example buttons, in the order the core numbers them. */
export const kExamples = [
  'horizontal', 'frontal', 'vertical', 'DePunta', 'Perfil', 'Oblicua', 'paralela', 'Corta_L_T',
];

let translate = (context, source) => source;

/**
 * The Spanish `source` of `context` (the same pair the desktop uses for the same text) in the
 * page's language; the source itself before the core has loaded or when it has no translation.
 */
export function tr(context, source) { return translate(context, source); }

/** `text` with %1, %2 ... replaced by the values in order; a marker without a value stays. */
export function arg(text, ...values) {
  return text.replace(/%([1-9])/g, (marker, n) => (n <= values.length ? String(values[n - 1]) : marker));
}

/** Loads the core and runs the window's activation. */
export async function LoadCore() {
  const module = await BreloxModule();
  module._BreloxStart();
  const core = new Core(module);
  translate = (context, source) => core.translate(context, source);
  return core;
}

class Core {
  constructor(module) {
    this.m = module;
    this.width = module._BreloxPictureWidth();
    this.height = module._BreloxPictureHeight();
    this.captionNames = [];
    for (let i = 0; i < module._BreloxCaptionCount(); ++i) {
      this.captionNames.push(module.UTF8ToString(module._BreloxCaptionName(i)));
    }
    // The copy lives in the module's memory, which never grows: one view serves every frame.
    const bytes = new Uint8ClampedArray(module.HEAPU8.buffer, module._BreloxPicture(),
                                        this.width * this.height * 4);
    this.image = new ImageData(bytes, this.width, this.height);
  }

  /** Calls `use` with a copy of each text in the module's memory, as UTF-8 ending in zero. */
  withStrings(texts, use) {
    const encoder = new TextEncoder();
    const pointers = texts.map((text) => {
      const bytes = encoder.encode(text);
      const pointer = this.m._malloc(bytes.length + 1);
      this.m.HEAPU8.set(bytes, pointer);
      this.m.HEAPU8[pointer + bytes.length] = 0;
      return pointer;
    });
    try {
      return use(...pointers);
    } finally {
      pointers.forEach((pointer) => this.m._free(pointer));
    }
  }

  translate(context, source) {
    return this.withStrings([context, source],
                            (c, s) => this.m.UTF8ToString(this.m._BreloxTr(c, s)));
  }

  /** The six languages, Spanish first, as {code, name}: the name in the language itself. */
  languages() {
    const list = [];
    for (let i = 0; i < this.m._BreloxLanguageCount(); ++i) {
      list.push({ code: this.m.UTF8ToString(this.m._BreloxLanguageCode(i)),
                  name: this.m.UTF8ToString(this.m._BreloxLanguageName(i)) });
    }
    return list;
  }

  /** Makes every text answer in the language `code`; false, changing nothing, if unknown. */
  setLanguage(code) { return this.withStrings([code], (c) => this.m._BreloxSetLanguage(c) !== 0); }

  /** Letters the projections as `key` says: diseno, primas or subindices; false if unknown. */
  setNotation(key) { return this.withStrings([key], (k) => this.m._BreloxSetNotation(k) !== 0); }

  setTrackBar(track, position) { this.m._BreloxSetTrackBar(track, position); }
  loadExample(index) { this.m._BreloxLoadExample(index); }
  /** Places A and B: [abscissa, depth, height of A, then of B]. */
  loadLine(values) { this.m._BreloxLoadLine(...values); }
  showHelp() { this.m._BreloxShowHelp(); }

  trackBar(track) {
    return {
      minimum: this.m._BreloxTrackBarMinimum(track),
      maximum: this.m._BreloxTrackBarMaximum(track),
      position: this.m._BreloxTrackBarPosition(track),
    };
  }

  /** The line as the user gives it: abscissa, depth and height of A, then of B. */
  points() {
    const values = [];
    for (let i = 0; i < 6; ++i) values.push(this.m._BreloxPoint(i));
    return values;
  }

  /** True once the line has been computed at least once. */
  hasLine() { return this.m._BreloxRecomputations() > 0; }

  /** The captions changed since the last call, as [control name, text] pairs. */
  takeChangedCaptions() {
    const mask = this.m._BreloxTakeChangedCaptions() >>> 0;
    const changed = [];
    for (let i = 0; i < this.captionNames.length; ++i) {
      if (mask & (1 << i)) {
        changed.push([this.captionNames[i], this.m.UTF8ToString(this.m._BreloxCaptionText(i))]);
      }
    }
    return changed;
  }

  introVisible() { return this.m._BreloxIntroVisible() !== 0; }
  helpVisible() { return this.m._BreloxHelpVisible() !== 0; }

  /** The lines of panel 1 (introduction) or 2 (help). */
  panelLines(panel) {
    const lines = [];
    const count = this.m._BreloxPanelLineCount(panel);
    for (let i = 0; i < count; ++i) lines.push(this.m.UTF8ToString(this.m._BreloxPanelLine(panel, i)));
    return lines;
  }

  readout() { return this.m.UTF8ToString(this.m._BreloxReadout()); }

  /** The part of the picture the last call refreshed: {left, top, width, height}. */
  refreshed() {
    const at = this.m._BreloxPictureRefreshed() >> 2;
    const heap = this.m.HEAP32;
    return { left: heap[at], top: heap[at + 1], width: heap[at + 2], height: heap[at + 3] };
  }
}
