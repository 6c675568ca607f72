// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing surface: shows the core's pixels on the canvas PaintBox1 unchanged, and saves or
// copies them as PNG.

export class Picture {
  /** @param {HTMLCanvasElement} canvas  @param core the loaded core */
  constructor(canvas, core) {
    this.canvas = canvas;
    this.core = core;
    this.context = canvas.getContext('2d', { alpha: false });
    this.shown = false;
  }

  /** Puts on the canvas the part of the picture the core's last call refreshed. */
  draw() {
    const part = this.core.refreshed();
    if (part.width <= 0 || part.height <= 0) return;
    this.context.putImageData(this.core.image, 0, 0, part.left, part.top, part.width, part.height);
    if (!this.shown) {
      this.shown = true;
      performance.mark('brelox-first-picture');
    }
  }

  /** The picture as a PNG blob, exactly the canvas's pixels. */
  png() {
    return new Promise((resolve, reject) => {
      this.canvas.toBlob((blob) => (blob ? resolve(blob) : reject(new Error('toBlob'))),
                         'image/png');
    });
  }

  /** Downloads the picture as recta.png. */
  async save() {
    const url = URL.createObjectURL(await this.png());
    const link = document.createElement('a');
    link.href = url;
    link.download = 'recta.png';
    document.body.append(link);
    link.click();
    link.remove();
    // The download reads the blob after the click returns; the URL goes once it surely has.
    setTimeout(() => URL.revokeObjectURL(url), 10000);
  }

  /** Puts the picture on the clipboard; throws when the browser refuses. */
  async copy() {
    if (!navigator.clipboard || typeof ClipboardItem === 'undefined') {
      throw new Error('Clipboard API');
    }
    // The promise goes into the item at once, so that the click's permission still holds.
    await navigator.clipboard.write([new ClipboardItem({ 'image/png': this.png() })]);
  }
}
