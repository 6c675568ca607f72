// SPDX-License-Identifier: GPL-3.0-or-later
// The window's controls on the page: six sliders, eight example buttons, the help button, the
// captions and the two text panels. Input goes to the core as it comes; what the page shows
// afterwards is read back from the core.

import { kExamples } from './core.js';

/** The window's page step: PgUp and PgDn move a slider two units. */
const kPageStep = 2;
/** How far a finger moves sideways on a slider, in CSS pixels, before it is taken as a drag. */
const kTouchSlop = 8;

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
    // The help closes as it opened, with "?", and also with Escape or a click on it; the core
    // keeps it open until the next line, so the page remembers that the user closed it.
    this.helpButton = doc.getElementById('BitBtn1');
    this.helpClosed = false;
    this.helpButton.addEventListener('click', () => {
      if (this.helpShown()) {
        this.closeHelp();
        return;
      }
      this.helpClosed = false;
      core.showHelp();
      changed();
    });
    this.help.addEventListener('click', () => this.closeHelp());
    doc.addEventListener('keydown', (event) => {
      if (event.key !== 'Escape' || !this.helpShown()) return;
      event.preventDefault();
      this.closeHelp();
    });
  }

  helpShown() { return this.core.helpVisible() && !this.helpClosed; }

  closeHelp() {
    const focused = this.help.contains(this.doc.activeElement);
    this.helpClosed = true;
    this.render();
    if (focused) this.helpButton.focus();
  }

  bindSlider(slider, track) {
    const { minimum, maximum } = this.core.trackBar(track);
    slider.min = String(minimum);
    slider.max = String(maximum);
    // A touch on a slider may be the start of a swipe up or down the page: its value waits
    // until the finger moves sideways or lifts. A finger lifted after moving more up or down
    // than sideways, or a touch the browser cancels to scroll, leaves the slider where it was.
    let touch = null;
    const apply = () => {
      this.core.setTrackBar(track, slider.valueAsNumber);
      this.changed();
    };
    slider.addEventListener('pointerdown', (event) => {
      if (event.pointerType !== 'touch') return;
      touch = { x: event.clientX, y: event.clientY, waiting: false, sideways: false };
    });
    slider.addEventListener('pointermove', (event) => {
      if (!touch || touch.sideways) return;
      const dx = Math.abs(event.clientX - touch.x);
      const dy = Math.abs(event.clientY - touch.y);
      if (dx < kTouchSlop || dx < dy) return;
      touch.sideways = true;
      if (touch.waiting) apply();
    });
    slider.addEventListener('pointerup', (event) => {
      // A finger that went more up or down than sideways was scrolling the page.
      const dx = Math.abs(event.clientX - (touch?.x ?? 0));
      const dy = Math.abs(event.clientY - (touch?.y ?? 0));
      const swiped = touch && !touch.sideways && dy >= kTouchSlop && dy > dx;
      if (swiped) {
        slider.value = String(this.core.trackBar(track).position);
      } else if (touch?.waiting) {
        apply();
      }
      touch = null;
    });
    slider.addEventListener('pointercancel', () => {
      touch = null;
      slider.value = String(this.core.trackBar(track).position);
    });
    slider.addEventListener('input', () => {
      if (touch && !touch.sideways) {
        touch.waiting = true;
        return;
      }
      apply();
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
    if (!this.core.helpVisible()) this.helpClosed = false;
    this.help.hidden = !this.helpShown();
    this.helpButton.setAttribute('aria-expanded', String(this.helpShown()));
    const readout = this.core.readout();
    if (this.readout.textContent !== readout) this.readout.textContent = readout;
  }
}
