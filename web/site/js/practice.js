// SPDX-License-Identifier: GPL-3.0-or-later
// The practice panel: an exercise of a chosen kind and seed, shown by its coordinates or by its
// own picture, the student's answer checked by the core item by item, the solution and the score
// of the visit. What cannot be read is never counted: the core's message shows instead.

/** The kind a new panel starts with: "cualquiera", last of the core's kinds. */
const kAnyKind = 8;
/** The chapter's questions: both bisector points, true length, alpha, beta and point C. */
const kChapterFields = ['Bisector1', 'Bisector2', 'Magnitud', 'Alfa', 'Beta', 'PuntoC'];

export class Practice {
  /**
   * @param {Document} doc
   * @param core the loaded core
   * @param {() => void} changed called after the solution placed its line in the main picture
   * @param construct the construct-and-check mode (construct.js), shown in place of the answer
   */
  constructor(doc, core, changed, construct) {
    this.core = core;
    this.practice = core.practice;
    this.changed = changed;
    const get = (id) => doc.getElementById(id);
    this.open = get('BotonPracticar');
    this.panel = get('Practicar');
    this.kind = get('tipoPractica');
    this.seed = get('semilla');
    this.picture = get('dibujoPractica');
    this.statement = get('enunciado');
    this.drawing = get('modoDibujo');
    this.constructing = get('modoConstruir');
    this.construct = construct;
    // What the construct mode replaces: the typed answer and its check.
    this.answer = [...doc.querySelectorAll('#Practicar .practice-answer'), get('comprobar')];
    this.name = get('respuestaNombre');
    this.fields = [get('respuestaTrazaH'), get('respuestaTrazaV'), get('respuestaCuadrantes')];
    this.notices = ['avisoNombre', 'avisoTrazaH', 'avisoTrazaV', 'avisoCuadrantes'].map(get);
    // The chapter's further questions, each optional, in the order the core reads them.
    this.chapterFields = kChapterFields.map((name) => get(`respuesta${name}`));
    this.chapterNotices = kChapterFields.map((name) => get(`aviso${name}`));
    this.pointCCaption = get('rotuloPuntoC');
    this.verdict = get('veredicto');
    this.solution = get('solucion');
    this.score = get('puntuacion');
    this.doc = doc;
    this.result = 0;  // what the last check returned: 0 nothing checked, 1 counted, 2 not counted

    this.practice.kinds().forEach((label, kind) => this.kind.append(new Option(label, String(kind))));
    this.kind.value = String(kAnyKind);
    this.practice.names().forEach((name, i) => this.name.append(new Option(name, String(i))));
    this.maxSeed = this.practice.maxSeed();
    this.seed.max = String(this.maxSeed);
    this.seed.value = String(this.randomSeed());

    this.open.addEventListener('click', () => {
      const show = this.panel.hidden;
      this.panel.hidden = !show;
      this.open.setAttribute('aria-expanded', String(show));
      if (show) {
        this.newExercise();
        this.kind.focus();
      }
    });
    get('nuevo').addEventListener('click', () => {
      this.seed.value = String(this.randomSeed());
      this.newExercise();
    });
    this.kind.addEventListener('change', () => this.newExercise());
    this.seed.addEventListener('change', () => this.newExercise());
    for (const radio of doc.querySelectorAll('input[name="modoPractica"]')) {
      radio.addEventListener('change', () => {
        this.showExercise();
        this.showScore();
      });
    }
    get('comprobar').addEventListener('click', () => this.check());
    get('verSolucion').addEventListener('click', () => this.showSolution());
  }

  writeSolution() { this.solution.textContent = this.practice.solution().join('\n'); }

  /**
   * Words every text of the panel again in the page's language, and draws the exercise's
   * picture again in the current lettering; nothing is checked or counted again.
   */
  retranslate() {
    const kinds = this.practice.kinds();
    [...this.kind.options].forEach((option, kind) => { option.text = kinds[kind]; });
    this.practice.names().forEach((name, i) => { this.name.options[i + 1].text = name; });
    this.practice.retranslate();
    if (this.statement.textContent !== '') this.showExercise();
    if (this.score.textContent !== '') this.showScore();
    this.showVerdict();
    if (!this.solution.hidden) this.writeSolution();
  }

  randomSeed() {
    const word = new Uint32Array(1);
    crypto.getRandomValues(word);
    return word[0] % (this.maxSeed + 1);
  }

  /** The exercise for the chosen kind and seed, with a clean answer. */
  newExercise() {
    const seed = this.practice.newExercise(Number(this.kind.value), this.seed.valueAsNumber);
    if (String(seed) !== this.seed.value) this.seed.value = String(seed);
    this.name.value = '-1';
    for (const field of [...this.fields, ...this.chapterFields]) field.value = '';
    for (const notice of [...this.notices, ...this.chapterNotices]) notice.textContent = '';
    this.result = 0;
    this.verdict.replaceChildren();
    this.solution.replaceChildren();
    this.solution.hidden = true;
    this.construct.exerciseChanged();
    this.showExercise();
    this.showScore();
  }

  /**
   * The statement: the coordinates, or the exercise's picture to be read; in the construct mode
   * the coordinates and the picture to build on.
   */
  showExercise() {
    const constructing = this.constructing.checked;
    for (const part of this.answer) part.hidden = constructing;
    this.construct.setShown(constructing);
    this.pointCCaption.textContent = this.practice.pointCQuestion();
    this.statement.textContent = constructing ? this.construct.statement()
                                              : this.practice.statement(this.drawing.checked);
    if (this.drawing.checked) {
      this.picture.getContext('2d', { alpha: false }).putImageData(this.practice.picture(), 0, 0);
    }
    this.picture.hidden = !this.drawing.checked;
  }

  showScore() {
    this.score.textContent =
        this.constructing.checked ? this.construct.scoreText() : this.practice.scoreText();
  }

  /** Hands the typed answer to the core whole; shows its messages or its verdict, item by item. */
  check() {
    this.result = this.practice.check(Number(this.name.value), this.drawing.checked,
                                      this.fields.map((field) => field.value));
    this.practice.checkChapter(this.drawing.checked,
                               this.chapterFields.map((field) => field.value));
    this.showVerdict();
    this.showScore();
  }

  /** The core's messages on what could not be read, or its verdict item by item. */
  showVerdict() {
    const messages = this.practice.messages();
    this.notices.forEach((notice, i) => { notice.textContent = messages[i]; });
    const chapterMessages = this.practice.chapterMessages();
    this.chapterNotices.forEach((notice, i) => { notice.textContent = chapterMessages[i]; });
    const items = [];
    const add = (text, right) => {
      const item = this.doc.createElement('li');
      if (right !== undefined) item.className = right ? 'right' : 'wrong';
      item.textContent = right === undefined ? text : `${right ? '✔' : '✘'} ${text}`;
      items.push(item);
    };
    if (this.result !== 0) {
      for (const { right, text } of this.practice.verdict()) add(text, right);
      if (this.result === 2) add(this.practice.lateNotice());
    }
    // The chapter's answers are checked even when the first ones could not be read.
    for (const { right, text } of this.practice.chapterVerdict()) add(text, right);
    this.verdict.replaceChildren(...items);
  }

  /** Shows the solution and draws the exercise's line in the main picture. */
  showSolution() {
    if (this.constructing.checked) this.construct.showSolution();
    this.writeSolution();
    this.solution.hidden = false;
    this.core.loadLine(this.practice.points());
    this.changed();
    // The line is drawn in the main picture, which may be far above the panel.
    this.doc.querySelector('section.picture').scrollIntoView({ block: 'nearest' });
  }
}
