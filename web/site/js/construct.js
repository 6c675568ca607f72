// SPDX-License-Identifier: GPL-3.0-or-later
// Construct-and-check: the student builds the exercise's line on an empty picture, element by
// element (the projections of A and B, the traces, the ends of the seen stretch), by pointer or
// by keyboard. The core snaps, checks each element as it is placed, draws the picture and keeps
// the score; this module only maps where the student pointed to the picture's pixels and shows
// what the core answered.

import { arg, tr } from './core.js';

/** Arrow keys as the cursor's steps in world units: right and up grow. */
const kArrows = { ArrowLeft: [-1, 0], ArrowRight: [1, 0], ArrowUp: [0, 1], ArrowDown: [0, -1] };
/** Shift+arrow moves the cursor this many units at once. */
const kLongStep = 10;

export class Construct {
  /**
   * @param {Document} doc
   * @param core the loaded core
   * @param {() => void} scored called after a placement that may have changed the score
   */
  constructor(doc, core, scored) {
    this.doc = doc;
    this.construct = core.construct;
    this.scored = scored;
    const get = (id) => doc.getElementById(id);
    this.box = get('construir');
    this.steps = get('elementosConstruir');
    this.none = get('noTiene');
    this.canvas = get('dibujoConstruir');
    this.context = this.canvas.getContext('2d', { alpha: false });
    this.cursorText = get('construirCursor');
    this.verdict = get('construirVeredicto');
    this.late = get('construirTarde');
    this.buttons = [];
    this.labels = [];
    this.pending = true;

    // A tap or a click places: the browser sends no click for a touch that scrolled the page.
    // The click's own coordinates are whole CSS pixels; the pointer's, just before, keep their
    // fractions, which on a scaled canvas or a dense screen make another picture pixel.
    this.released = null;
    this.canvas.addEventListener('pointerup', (event) => {
      this.released = [event.clientX, event.clientY];
    });
    this.canvas.addEventListener('click', (event) => {
      const [clientX, clientY] = this.released ?? [event.clientX, event.clientY];
      this.released = null;
      const [x, y] = this.picturePoint(clientX, clientY);
      this.show(this.construct.placeAt(x, y));
    });
    this.canvas.addEventListener('keydown', (event) => this.key(event));
    this.none.addEventListener('click', () => this.show(this.construct.placeNone()));
  }

  /** Whether the mode is shown. */
  get shown() { return !this.box.hidden; }

  /** The practice made a new exercise: the next time the mode shows, it starts on it. */
  exerciseChanged() { this.pending = true; }

  /**
   * Shows or hides the mode. Shown, it starts on a new exercise, or goes on with the one it
   * holds, so that leaving the mode and coming back never takes back what was placed.
   */
  setShown(shown) {
    this.box.hidden = !shown;
    if (!shown) return;
    if (this.pending) {
      this.pending = false;
      this.start();
    } else {
      // The language or the lettering may have changed while it was hidden.
      this.retranslate();
    }
  }

  /** A new construction of the practice's current exercise: nothing placed yet. */
  start() {
    this.construct.start();
    this.buildButtons();
    this.verdict.textContent = '';
    this.verdict.className = 'construct-verdict';
    this.late.textContent = '';
    this.cursorText.textContent = '';
    this.render();
  }

  /** One button for each element to place, named as the core letters it. */
  buildButtons() {
    this.labels = this.construct.stepLabels();
    this.buttons = this.labels.map((label, step) => {
      const button = this.doc.createElement('button');
      button.type = 'button';
      button.addEventListener('click', () => {
        this.construct.select(step);
        this.render();
      });
      return button;
    });
    this.steps.replaceChildren(...this.buttons);
  }

  /**
   * The picture's pixel under the CSS point (clientX, clientY): the canvas's content box, at
   * whatever size the layout and the screen's ratio gave it, spans the picture's pixels exactly.
   */
  picturePoint(clientX, clientY) {
    const box = this.canvas.getBoundingClientRect();
    const style = getComputedStyle(this.canvas);
    const edge = (name) => parseFloat(style[name]) || 0;
    const left = box.left + edge('borderLeftWidth') + edge('paddingLeft');
    const top = box.top + edge('borderTopWidth') + edge('paddingTop');
    const width = box.width - edge('borderLeftWidth') - edge('paddingLeft') -
                  edge('borderRightWidth') - edge('paddingRight');
    const height = box.height - edge('borderTopWidth') - edge('paddingTop') -
                   edge('borderBottomWidth') - edge('paddingBottom');
    return [(clientX - left) * (this.canvas.width / width),
            (clientY - top) * (this.canvas.height / height)];
  }

  key(event) {
    if (event.altKey || event.ctrlKey || event.metaKey) return;
    const arrow = kArrows[event.key];
    if (arrow) {
      const step = event.shiftKey ? kLongStep : 1;
      this.construct.moveCursor(arrow[0] * step, arrow[1] * step);
      this.render();
      this.sayCursor();
    } else if (event.key === 'Enter' || event.key === ' ') {
      this.show(this.construct.placeCursor());
    } else {
      return;
    }
    // The arrows move the cursor, not the page.
    event.preventDefault();
  }

  /** The coordinates of A and B and what to build. */
  statement() { return this.construct.statement(); }

  /** The score of the construct mode as the panel shows it. */
  scoreText() { return this.construct.scoreText(); }

  /** Where the keyboard's cursor stands, for those who do not see it. */
  sayCursor() {
    const [x, y] = this.construct.cursor();
    this.cursorText.textContent = arg(tr('Web', 'Cursor en (%1, %2)'), x, y);
  }

  /** Shows the core's answer to a placement: its verdict, with the hint of a wrong one. */
  show(placed) {
    this.render();
    if (!placed) return;
    this.showVerdict();
    this.scored();
  }

  showVerdict() {
    const { right, text } = this.construct.verdict();
    this.verdict.textContent = text === '' ? '' : `${right ? '✔' : '✘'} ${text}`;
    this.verdict.className = `construct-verdict ${right ? 'right' : 'wrong'}`;
    this.late.textContent = this.construct.lateNotice();
  }

  /** Places every element right; the exercise no longer counts. */
  showSolution() {
    this.construct.showSolution();
    this.verdict.textContent = '';
    this.late.textContent = this.construct.lateNotice();
    this.render();
  }

  /** The picture, which element is chosen and how each placed one stands. */
  render() {
    this.context.putImageData(this.construct.picture(), 0, 0);
    const current = this.construct.current();
    const states = this.construct.stepStates();
    this.buttons.forEach((button, step) => {
      button.setAttribute('aria-pressed', String(step === current));
      // The mark tells what the colour tells, for those who do not see it.
      const mark = ['', ' ✔', ' ✘'][states[step]] ?? '';
      button.className = ['', 'right', 'wrong'][states[step]] ?? '';
      button.textContent = `${this.labels[step]}${mark}`;
    });
    this.none.disabled = !this.construct.noneAllowed();
  }

  /** Words the verdict and the buttons again in the page's language and lettering. */
  retranslate() {
    if (!this.shown) return;
    this.construct.retranslate();
    this.labels = this.construct.stepLabels();
    if (this.verdict.textContent !== '') this.showVerdict();
    else this.late.textContent = this.construct.lateNotice();
    if (this.cursorText.textContent !== '') this.sayCursor();
    this.render();
  }
}
