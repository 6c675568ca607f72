// SPDX-License-Identifier: GPL-3.0-or-later
// The window's controls on the page: six sliders, eight example buttons, the help button, the
// captions and the two text panels. Input goes to the core as it comes; what the page shows
// afterwards is read back from the core.

import { kExamples } from './core.js';

/** The window's page step: PgUp and PgDn move a slider two units. */
const kPageStep = 2;

export class Controls {
  /**
   * @param {Document} doc
   * @param core the loaded core
   * @param {() => void} changed called after every call that may have changed the line
   */
  constructor(doc, core, changed) {
    this.doc = doc;
    this.core = core;
    this.changed = changed;
    this.sliders = [];
    for (let track = 1; track <= 6; ++track) {
      this.sliders.push(doc.getElementById(`TrackBar${track}`));
    }
    this.intro = doc.getElementById('Memo1');
    this.help = doc.getElementById('Memo2');
    this.readout = doc.getElementById('readout');

    this.sliders.forEach((slider, i) => this.bindSlider(slider, i + 1));
    kExamples.forEach((name, index) => {
      doc.getElementById(name).addEventListener('click', () => {
        core.loadExample(index);
        changed();
      });
    });
    doc.getElementById('BitBtn1').addEventListener('click', () => {
      core.showHelp();
      changed();
    });
  }

  bindSlider(slider, track) {
    const { minimum, maximum } = this.core.trackBar(track);
    slider.min = String(minimum);
    slider.max = String(maximum);
    slider.addEventListener('input', () => {
      this.core.setTrackBar(track, slider.valueAsNumber);
      this.changed();
    });
    slider.addEventListener('keydown', (event) => {
      const step = { PageUp: kPageStep, PageDown: -kPageStep }[event.key];
      if (step === undefined || event.altKey || event.ctrlKey || event.metaKey) return;
      event.preventDefault();
      this.core.setTrackBar(track, this.core.trackBar(track).position + step);
      this.changed();
    });
  }

  /** Fills the panels, shows the start state and hands the controls to the user. */
  start() {
    this.fillPanels();
    this.render();
    for (const control of this.doc.querySelectorAll('button:disabled, input:disabled')) {
      control.disabled = false;
    }
  }

  fillPanels() {
    this.intro.textContent = this.core.panelLines(1).join('\n');
    this.help.textContent = this.core.panelLines(2).join('\n');
  }

  /** Shows the panels and the captions again after the language or the lettering changed. */
  retranslate() {
    this.fillPanels();
    this.render();
  }

  /** Shows what the core holds now: captions, slider positions, panels and the readout. */
  render() {
    for (const [name, text] of this.core.takeChangedCaptions()) {
      const element = this.doc.getElementById(name);
      if (element) element.textContent = text;
    }
    this.sliders.forEach((slider, i) => {
      const position = this.core.trackBar(i + 1).position;
      if (slider.valueAsNumber !== position) slider.value = String(position);
    });
    this.intro.hidden = !this.core.introVisible();
    this.help.hidden = !this.core.helpVisible();
    const readout = this.core.readout();
    if (this.readout.textContent !== readout) this.readout.textContent = readout;
  }
}
