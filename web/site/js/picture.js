// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing surface: shows the core's pixels on the canvas PaintBox1 unchanged (or, on a
// screen of another ratio, the same picture in the screen's pixels), and saves or copies the
// core's pixels as PNG.

import { DevicePixels } from './device_pixels.js';

export class Picture {
  /** @param {HTMLCanvasElement} canvas  @param core the loaded core */
  constructor(canvas, core) {
    this.canvas = canvas;
    this.core = core;
    this.context = canvas.getContext('2d', { alpha: false });
    this.shown = false;
    this.device = new DevicePixels(canvas, core);
  }

  /** Puts on the canvas the part of the picture the core's last call refreshed. */
  draw() {
    if (this.device.active) {
      if (!this.device.draw()) return;
    } else {
      const part = this.core.refreshed();
      if (part.width <= 0 || part.height <= 0) return;
      this.context.putImageData(this.core.image, 0, 0, part.left, part.top, part.width,
                                part.height);
    }
    if (!this.shown) {
      this.shown = true;
      performance.mark('brelox-first-picture');
    }
  }

  /**
   * The picture as a PNG blob, exactly the core's 457 x 417 pixels: the canvas itself, or
   * while it holds the screen's pixels a copy of the core's.
   */
  png() {
    let canvas = this.canvas;
    if (this.device.active) {
      this.core.syncPicture();
      canvas = document.createElement('canvas');
      canvas.width = this.core.width;
      canvas.height = this.core.height;
      canvas.getContext('2d', { alpha: false }).putImageData(this.core.image, 0, 0);
    }
    return new Promise((resolve, reject) => {
      canvas.toBlob((blob) => (blob ? resolve(blob) : reject(new Error('toBlob'))), 'image/png');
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
