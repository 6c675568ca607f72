// SPDX-License-Identifier: GPL-3.0-or-later
// The shareable line: the address's fragment holds A and B as the user gives them, abscissa,
// depth and height of each, for example #A=-40,20,60&B=40,40,20. The fragment is read strictly
// and only ever turned into six integers; the core clamps them as the sliders clamp.

import { tr } from './core.js';

const kLongest = 64;
// Browsers limit how often a page may rewrite its address (Safari refuses more than 100
// history updates in 30 s, Firefox more than 200 in 10 s), and a dragged slider changes the
// line dozens of times a second: the address follows at most every 400 ms, and always ends on
// the last line.
const kWriteInterval = 400;
const kInteger = '(-?\\d{1,6})';
const kPoint = `${kInteger},${kInteger},${kInteger}`;
const kLine = new RegExp(`^#A=${kPoint}&B=${kPoint}$`);

/**
 * Reads a fragment: {kind: 'none'} when there is none, {kind: 'line', values} with the six
 * integers, or {kind: 'invalid'}.
 */
export function ParseLink(hash) {
  if (hash === '' || hash === '#') return { kind: 'none' };
  if (hash.length > kLongest) return { kind: 'invalid' };
  const match = kLine.exec(hash);
  if (!match) return { kind: 'invalid' };
  return { kind: 'line', values: match.slice(1).map((text) => Number.parseInt(text, 10)) };
}

/** The fragment of a line: [abscissa, depth, height of A, then of B]. */
export function FormatLink(values) {
  return `#A=${values.slice(0, 3).join(',')}&B=${values.slice(3, 6).join(',')}`;
}

export class Link {
  /**
   * @param {Window} win
   * @param core the loaded core
   * @param {() => void} changed called after a link has placed its line
   * @param {(text: () => string) => void} notify shows a short notice to the user, worded by a
   *     function so that it can be worded again in another language
   */
  constructor(win, core, changed, notify) {
    this.win = win;
    this.core = core;
    this.changed = changed;
    this.notify = notify;
    this.lastWrite = -Infinity;
    this.pending = 0;
    // The fragment the page has dealt with: read, or written. Any other one in the address is
    // a new link whose hashchange is on its way, and is left for it.
    this.known = win.location.hash;
    win.addEventListener('hashchange', () => this.open(false));
  }

  /** Places the line of the address's fragment, if it holds one. */
  open(atStart) {
    this.known = this.win.location.hash;
    const link = ParseLink(this.known);
    if (link.kind === 'line') {
      this.core.loadLine(link.values);
      this.changed();
      // The core keeps every value within its slider's range, as the sliders do.
      const placed = this.core.points();
      if (link.values.some((value, i) => value !== placed[i])) {
        this.notify(() => tr('Web', 'El enlace traía valores fuera de los límites: se han ajustado.'));
      }
    } else if (link.kind === 'invalid') {
      this.notify(atStart ? () => tr('Web', 'El enlace no es válido: se muestra el estado inicial.')
                          : () => tr('Web', 'El enlace no es válido.'));
    }
  }

  /** The address that opens the page with the current line: the share link. */
  shareAddress() {
    const url = new URL(this.win.location.href);
    url.hash = FormatLink(this.core.points());
    return url.href;
  }

  /** Puts the share link on the clipboard; throws when the browser refuses. */
  async copy() {
    const clipboard = this.win.navigator.clipboard;
    if (!clipboard) throw new Error('Clipboard API');
    await clipboard.writeText(this.shareAddress());
  }

  /** Has the address follow the current line, without a new history entry. */
  write() {
    if (!this.core.hasLine() || this.pending) return;
    const wait = this.lastWrite + kWriteInterval - this.win.performance.now();
    if (wait <= 0) {
      this.writeNow();
      return;
    }
    this.pending = this.win.setTimeout(() => {
      this.pending = 0;
      this.writeNow();
    }, wait);
  }

  writeNow() {
    const hash = FormatLink(this.core.points());
    const address = this.win.location;
    if (address.hash !== this.known || address.hash === hash) return;
    this.lastWrite = this.win.performance.now();
    const url = new URL(address.href);
    url.hash = hash;
    try {
      this.win.history.replaceState(this.win.history.state, '', url);
      this.known = address.hash;
    } catch {
      // Refused for coming too often: the next change writes the address again.
    }
  }
}
