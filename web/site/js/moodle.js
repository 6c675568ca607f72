// SPDX-License-Identifier: GPL-3.0-or-later
// The practice panel's question bank: the chosen kind and seed, and how many questions, made
// into a Moodle XML file by the core and handed to the browser as a download. Nothing leaves
// the page but that file.

import { arg, tr } from './core.js';

const kMostQuestions = 12;

export class MoodleBank {
  /**
   * @param {Document} doc
   * @param core the loaded core
   */
  constructor(doc, core) {
    this.doc = doc;
    this.practice = core.practice;
    const get = (id) => doc.getElementById(id);
    this.count = get('numeroMoodle');
    this.kind = get('tipoPractica');
    this.seed = get('semilla');
    this.drawing = get('modoDibujo');
    this.status = get('estadoMoodle');
    this.said = null;  // the last status, worded again when the language changes
    get('bancoMoodle').addEventListener('click', () => this.save());
  }

  /** Builds the bank and downloads it as banco.xml (in the page's language). */
  save() {
    const typed = Math.trunc(Number(this.count.value));
    const count = Number.isFinite(typed) ? Math.min(Math.max(typed, 1), kMostQuestions) : 6;
    this.count.value = String(count);
    const seed = Math.max(0, Math.trunc(Number(this.seed.value)) || 0);
    const xml = this.practice.moodleBank(count, Number(this.kind.value), seed,
                                         this.drawing.checked);
    const url = URL.createObjectURL(new Blob([xml], { type: 'application/xml' }));
    const link = this.doc.createElement('a');
    link.href = url;
    link.download = tr('Fichas', 'banco.xml');
    this.doc.body.append(link);
    link.click();
    link.remove();
    // The download reads the blob after the click returns; the URL goes once it surely has.
    setTimeout(() => URL.revokeObjectURL(url), 10000);
    this.said = () => arg(tr('Web', 'Banco de Moodle descargado: %1 preguntas desde la semilla %2.'),
                          count, seed);
    this.retranslate();
  }

  /** Words the status again in the page's language. */
  retranslate() { this.status.textContent = this.said ? this.said() : ''; }
}
