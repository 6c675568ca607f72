// SPDX-License-Identifier: GPL-3.0-or-later
// The 3D view panel: the line in space on the canvas PaintBox3D, turned by dragging it or by the
// arrow keys, the horizontal plane folded by the Pliegue slider or its animation, and the
// explanation of the seen and hidden stretches. Every picture and text comes from the core.

/** Arrow keys as the core numbers them. */
const kKeys = { ArrowLeft: 0, ArrowRight: 1, ArrowUp: 2, ArrowDown: 3 };

export class View3D {
  /** @param {Document} doc  @param core the loaded core */
  constructor(doc, core) {
    this.view = core.view3d;
    this.canvas = doc.getElementById('PaintBox3D');
    this.context = this.canvas.getContext('2d', { alpha: false });
    this.fold = doc.getElementById('pliegue');
    this.animate = doc.getElementById('animarPliegue');
    this.reset = doc.getElementById('vistaInicial');
    this.explanation = doc.getElementById('explicacion');
    this.animation = 0;
    this.drag = null;
    this.scheduled = false;

    this.canvas.addEventListener('pointerdown', (event) => {
      if (event.button !== 0) return;
      this.canvas.setPointerCapture(event.pointerId);
      this.drag = { id: event.pointerId, x: event.clientX, y: event.clientY };
      event.preventDefault();
    });
    this.canvas.addEventListener('pointermove', (event) => {
      if (!this.drag || this.drag.id !== event.pointerId) return;
      const dx = event.clientX - this.drag.x;
      const dy = event.clientY - this.drag.y;
      this.drag.x = event.clientX;
      this.drag.y = event.clientY;
      if (dx === 0 && dy === 0) return;
      this.view.drag(dx, dy);
      this.draw();
    });
    const endDrag = (event) => {
      if (this.drag?.id === event.pointerId) this.drag = null;
    };
    this.canvas.addEventListener('pointerup', endDrag);
    this.canvas.addEventListener('pointercancel', endDrag);
    this.canvas.addEventListener('keydown', (event) => {
      const key = kKeys[event.key];
      if (key === undefined || event.altKey || event.ctrlKey || event.metaKey) return;
      event.preventDefault();
      this.view.key(key);
      this.draw();
    });
    this.fold.addEventListener('input', () => {
      this.stopAnimation();
      this.setFold(this.fold.valueAsNumber);
    });
    this.animate.addEventListener('click', () => this.animateFold());
    this.reset.addEventListener('click', () => {
      this.view.reset();
      this.draw();
    });
    // The canvas keeps as many pixels as the screen shows: a new size draws the view again.
    new ResizeObserver(() => this.draw()).observe(this.canvas);
  }

  /** Draws the view of the current line and writes its explanation. */
  update() {
    this.draw();
    const text = this.view.explanation();
    if (this.explanation.textContent !== text) this.explanation.textContent = text;
  }

  /** Draws the view at the canvas's CSS size times the screen's pixel ratio. */
  draw() {
    const box = this.canvas.getBoundingClientRect();
    if (box.width <= 0 || box.height <= 0) return;
    const ratio = window.devicePixelRatio || 1;
    const width = Math.min(Math.round(box.width * ratio), this.view.maxWidth);
    const height = Math.min(Math.round(box.height * ratio), this.view.maxHeight);
    const image = this.view.render(width, height);
    if (this.canvas.width !== image.width) this.canvas.width = image.width;
    if (this.canvas.height !== image.height) this.canvas.height = image.height;
    this.context.putImageData(image, 0, 0);
  }

  setFold(degrees) {
    this.view.setFold(degrees);
    this.showFold();
  }

  /** The slider and the view at the core's fold. */
  showFold() {
    const fold = Math.round(this.view.fold());
    if (this.fold.valueAsNumber !== fold) this.fold.value = String(fold);
    this.draw();
  }

  stopAnimation() {
    if (this.animation) cancelAnimationFrame(this.animation);
    this.animation = 0;
    this.view.stopFold();
  }

  /** Plays the fold in the core, one step a frame; pressed while it plays, it turns back. */
  animateFold() {
    this.view.animateFold(performance.now());
    if (this.animation) return;
    const step = (now) => {
      const running = this.view.stepFold(now);
      this.showFold();
      this.animation = running ? requestAnimationFrame(step) : 0;
    };
    this.animation = requestAnimationFrame(step);
  }
}
