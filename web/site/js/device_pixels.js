// SPDX-License-Identifier: GPL-3.0-or-later
// The picture in the screen's own pixels. While the canvas PaintBox1 takes exactly the
// picture's 457 x 417 device pixels it holds the core's pixels as they are; at any other size
// on the screen (a ratio of 1.5 or 2, a zoom, the phone's narrow layout) its backing store
// takes the device pixels it covers and the core fills them from its finer twin, resampled in
// one step, so that no browser scaling blurs or doubles a line.

export class DevicePixels {
  /** @param {HTMLCanvasElement} canvas  @param core the loaded core */
  constructor(canvas, core) {
    this.canvas = canvas;
    this.core = core;
    this.context = canvas.getContext('2d', { alpha: false });
    this.active = false;
    this.image = null;
    this.size = '';
    this.entry = null;
    const observer = new ResizeObserver(([entry]) => {
      this.entry = entry;
      this.resized();
    });
    try {
      observer.observe(canvas, { box: 'device-pixel-content-box' });
    } catch {
      observer.observe(canvas);
    }
    this.watchRatio();
  }

  /** Measures again whenever the screen's ratio changes (a zoom, another screen). */
  watchRatio() {
    const query = matchMedia(`(resolution: ${devicePixelRatio}dppx)`);
    query.addEventListener('change', () => {
      this.resized();
      this.watchRatio();
    }, { once: true });
  }

  /** The canvas's device pixels, as the browser lays them out. */
  deviceSize() {
    const css = this.entry.contentRect;
    const box = this.entry.devicePixelContentBoxSize?.[0];
    // The browser's own count of device pixels where it agrees with its ratio; an emulated
    // ratio may leave it at the CSS size.
    if (box && Math.abs(box.inlineSize - css.width * devicePixelRatio) < 1 &&
        Math.abs(box.blockSize - css.height * devicePixelRatio) < 1) {
      return [box.inlineSize, box.blockSize];
    }
    return [Math.round(css.width * devicePixelRatio), Math.round(css.height * devicePixelRatio)];
  }

  /** The canvas's device pixels changed: picks the core's own pixels or a device picture. */
  resized() {
    if (!this.entry) return;
    const [width, height] = this.deviceSize();
    const size = `${width}x${height}`;
    if (size === this.size) return;
    this.size = size;
    const wasActive = this.active;
    this.image = this.core.setDeviceSize(width, height);
    this.active = this.image !== null;
    if (this.active) {
      this.canvas.width = width;
      this.canvas.height = height;
      this.context.putImageData(this.image, 0, 0);
    } else if (wasActive) {
      this.canvas.width = this.core.width;
      this.canvas.height = this.core.height;
      this.context.putImageData(this.core.image, 0, 0);
    }
    this.canvas.dispatchEvent(new Event('brelox-device-pixels'));
  }

  /**
   * Puts on the canvas the rectangles of the device picture the core's last call wrote; false
   * when it wrote none.
   */
  draw() {
    const written = this.core.deviceWritten();
    for (let i = 0; i + 3 < written.length; i += 4) {
      this.context.putImageData(this.image, 0, 0, written[i], written[i + 1], written[i + 2],
                                written[i + 3]);
    }
    return written.length > 0;
  }
}
