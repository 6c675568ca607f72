// SPDX-License-Identifier: GPL-3.0-or-later
// The 3D view panel: the line in space on the canvas PaintBox3D, turned by dragging it with the
// mouse or two fingers or by the arrow keys, the horizontal plane folded by the Pliegue slider or
// its animation, the caption of the hatching and the explanation of the seen and hidden
// stretches. Every picture and text comes from the core. One finger on the view scrolls the
// page, as it does anywhere else on it.

/** Arrow keys as the core numbers them. */
const kKeys = { ArrowLeft: 0, ArrowRight: 1, ArrowUp: 2, ArrowDown: 3 };

/** The element that shows the fold's angle, right after its slider; made when the page has none. */
function FoldDegrees(doc, slider) {
  let output = doc.getElementById('gradosPliegue');
  if (!output) {
    output = doc.createElement('output');
    output.id = 'gradosPliegue';
    output.htmlFor = slider.id;
    slider.insertAdjacentElement('afterend', output);
  }
  return output;
}

/** The caption of the hatching, right under the view; made when the page has none. */
function Legend(doc, canvas) {
  let legend = doc.getElementById('leyendaRayado');
  if (!legend) {
    legend = doc.createElement('p');
    legend.id = 'leyendaRayado';
    canvas.insertAdjacentElement('afterend', legend);
  }
  return legend;
}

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
    this.degrees = FoldDegrees(doc, this.fold);
    this.legend = Legend(doc, this.canvas);
    this.animation = 0;
    this.drag = null;
    this.pinch = null;
    this.scheduled = false;

    // One finger scrolls the page; the browser keeps two-finger gestures for the view.
    this.canvas.style.touchAction = 'pan-x pan-y';
    this.canvas.addEventListener('pointerdown', (event) => {
      if (event.button !== 0 || event.pointerType === 'touch') return;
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
      this.stopAnimation();
      this.view.drag(dx, dy);
      this.draw();
    });
    const endDrag = (event) => {
      if (this.drag?.id === event.pointerId) this.drag = null;
    };
    this.canvas.addEventListener('pointerup', endDrag);
    this.canvas.addEventListener('pointercancel', endDrag);
    // Two fingers turn the view by the movement of the point between them.
    const middle = (touches) => ({
      x: (touches[0].clientX + touches[1].clientX) / 2,
      y: (touches[0].clientY + touches[1].clientY) / 2,
    });
    const touch = (event) => {
      if (event.touches.length < 2) {
        this.pinch = null;
        return;
      }
      event.preventDefault();
      const at = middle(event.touches);
      if (this.pinch) {
        const dx = at.x - this.pinch.x;
        const dy = at.y - this.pinch.y;
        if (dx !== 0 || dy !== 0) {
          this.stopAnimation();
          this.view.drag(dx, dy);
          this.draw();
        }
      }
      this.pinch = at;
    };
    this.canvas.addEventListener('touchstart', touch, { passive: false });
    this.canvas.addEventListener('touchmove', touch, { passive: false });
    this.canvas.addEventListener('touchend', touch);
    this.canvas.addEventListener('touchcancel', () => { this.pinch = null; });
    this.canvas.addEventListener('keydown', (event) => {
      const key = kKeys[event.key];
      if (key === undefined || event.altKey || event.ctrlKey || event.metaKey) return;
      event.preventDefault();
      this.stopAnimation();
      this.view.key(key);
      this.draw();
    });
    this.fold.addEventListener('input', () => {
      this.stopAnimation();
      this.setFold(this.fold.valueAsNumber);
    });
    this.animate.addEventListener('click', () => this.animateFold());
    this.reset.addEventListener('click', () => {
      this.stopAnimation();
      this.view.reset();
      this.showFold();
    });
    // The canvas keeps as many pixels as the screen shows: a new size draws the view again.
    // Its box is read here, where the layout is fresh, and kept: reading it on every slider
    // step would make the browser lay the page out again in the middle of the step.
    this.box = null;
    new ResizeObserver(() => {
      this.box = this.canvas.getBoundingClientRect();
      this.draw();
    }).observe(this.canvas);
  }

  /** Draws the view of the current line and writes its explanation. */
  update() {
    this.draw();
    const text = this.view.explanation();
    if (this.explanation.textContent !== text) this.explanation.textContent = text;
    const legend = this.view.legend();
    if (this.legend.textContent !== legend) this.legend.textContent = legend;
    this.showDegrees();
  }

  /**
   * Draws the view at the canvas's CSS size times the screen's pixel ratio, its letters grown by
   * the canvas pixels each CSS pixel gets, so that they keep their size on every screen.
   */
  draw() {
    const box = this.box ?? this.canvas.getBoundingClientRect();
    if (box.width <= 0 || box.height <= 0) return;
    const ratio = window.devicePixelRatio || 1;
    const width = Math.min(Math.round(box.width * ratio), this.view.maxWidth);
    const height = Math.min(Math.round(box.height * ratio), this.view.maxHeight);
    const scale = Math.min(width / box.width, height / box.height);
    const { image, changed } = this.view.render(width, height, scale);
    if (this.canvas.width !== image.width || this.canvas.height !== image.height) {
      // a new size clears the canvas: all of it is put again
      this.canvas.width = image.width;
      this.canvas.height = image.height;
      this.context.putImageData(image, 0, 0);
      return;
    }
    for (let i = 0; i + 3 < changed.length; i += 4) {
      this.context.putImageData(image, 0, 0, changed[i], changed[i + 1], changed[i + 2],
                                changed[i + 3]);
    }
  }

  setFold(degrees) {
    this.view.setFold(degrees);
    this.showFold();
  }

  /** The slider and the view at the core's fold. */
  showFold() {
    const fold = Math.round(this.view.fold());
    if (this.fold.valueAsNumber !== fold) this.fold.value = String(fold);
    this.showDegrees();
    this.draw();
  }

  /** The fold's angle beside its slider and in what the slider tells assistive technology. */
  showDegrees() {
    const text = `${Math.round(this.view.fold())}°`;
    if (this.degrees.textContent !== text) this.degrees.textContent = text;
    this.fold.setAttribute('aria-valuetext', text);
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
