// SPDX-License-Identifier: GPL-3.0-or-later
// The core compiled to WebAssembly, seen from the page: the window's state, its captions and
// its picture. Every rule of the line lives behind these calls.

import BreloxModule from '../brelox.js';

/** The example buttons, in the order the core numbers them. */
export const kExamples = [
  'horizontal', 'frontal', 'vertical', 'DePunta', 'Perfil', 'Oblicua', 'paralela', 'Corta_L_T',
];

/** Loads the core and runs the window's activation. */
export async function LoadCore() {
  const module = await BreloxModule();
  module._BreloxStart();
  return new Core(module);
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
