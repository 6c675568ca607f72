// SPDX-License-Identifier: GPL-3.0-or-later
// The core compiled to WebAssembly, seen from the page: the window's state, its captions and
// its picture, practice and the 3D view. Every rule of the line lives behind these calls, and
// this is the only module that touches the WebAssembly module: through its one object,
// BreloxCore. Texts go in and come out whole, as JavaScript strings; pictures come out as
// ImageData over the module's memory, which never grows.

import BreloxModule from '../brelox.js';

/** The example buttons, in the order the core numbers them. */
export const kExamples = [
  'horizontal', 'frontal', 'vertical', 'DePunta', 'Perfil', 'Oblicua', 'paralela', 'Corta_L_T',
];

let translate = (context, source) => source;

/**
 * The Spanish `source` of `context` (the same pair the desktop uses for the same text) in the
 * page's language; the source itself before the core has loaded or when it has no translation.
 */
export function tr(context, source) { return translate(context, source); }

/** `text` with %1, %2 ... replaced by the values in order; a marker without a value stays. */
export function arg(text, ...values) {
  return text.replace(/%([1-9])/g, (marker, n) => (n <= values.length ? String(values[n - 1]) : marker));
}

/** Loads the core and runs the window's activation. */
export async function LoadCore() {
  const core = new Core(await BreloxModule());
  translate = (context, source) => core.translate(context, source);
  return core;
}

/** A list of `count` items, item i given by `item(i)`. */
function List(count, item) { return Array.from({ length: count }, (_, i) => item(i)); }

/** Bytes of a typed array from the core as ImageData of width x height, sharing the memory. */
function ImageOf(bytes, width, height) {
  return new ImageData(new Uint8ClampedArray(bytes.buffer, bytes.byteOffset, bytes.length), width,
                       height);
}

/** A refreshed part as the core gives it (left, top, width, height) as an object. */
function Rect([left, top, width, height]) { return { left, top, width, height }; }

class Core {
  constructor(module) {
    // One object for the page's life: its memory is never given back.
    const c = new module.BreloxCore();
    this.c = c;
    this.width = c.pictureWidth();
    this.height = c.pictureHeight();
    this.captionNames = List(c.captionCount(), (i) => c.captionName(i));
    // The copy and its refreshed part live in the module's memory: one view serves every frame.
    this.image = ImageOf(c.picture(), this.width, this.height);
    this.refreshedPart = c.pictureRefreshed();
    // A slider's limits never change: only its position is asked for on every step.
    this.limits = List(7, (track) => ({ minimum: c.trackBarMinimum(track),
                                         maximum: c.trackBarMaximum(track) }));
    this.practice = new PracticeCore(c, this.width, this.height);
    this.construct = new ConstructCore(c, this.width, this.height);
    this.view3d = new View3DCore(c);
  }

  translate(context, source) { return this.c.tr(context, source); }

  /** The six languages, Spanish first, as {code, name}: the name in the language itself. */
  languages() {
    return List(this.c.languageCount(),
                (i) => ({ code: this.c.languageCode(i), name: this.c.languageName(i) }));
  }

  /**
   * The language a page opens in: `remembered` (or null) when it is one of the six, else the
   * first of the browser's `preferred` languages ("ca-ES", "pt_BR", "eu") that is, else Spanish.
   */
  startLanguage(remembered, preferred) {
    return this.c.startLanguage(remembered ?? '', Array.from(preferred ?? [], String));
  }

  /**
   * The lettering a page opens with, or takes when the language becomes `language`: the one
   * `remembered` names (or null), else the one the schools of that language use.
   */
  startNotation(remembered, language) {
    return this.c.startNotation(remembered ?? '', language ?? 'es');
  }

  /** Makes every text answer in the language `code`; false, changing nothing, if unknown. */
  setLanguage(code) { return this.c.setLanguage(code); }

  /**
   * Letters the projections as `key` says: diseno, primas, subindices, portuguesa or inglesa;
   * false if unknown.
   */
  setNotation(key) { return this.c.setNotation(key); }

  setTrackBar(track, position) { this.c.setTrackBar(track, position); }
  loadExample(index) { this.c.loadExample(index); }
  /** Places A and B: [abscissa, depth, height of A, then of B]. */
  loadLine(values) { this.c.loadLine(...values); }
  showHelp() { this.c.showHelp(); }

  /**
   * Shows the constructions switched on in `shown` ({bisectors, trueLength, thirdProjection,
   * pointOnLine, pointAbscissa, profileAbscissa}).
   */
  setConstructions(shown) {
    this.c.setConstructions(!!shown.bisectors, !!shown.trueLength, !!shown.thirdProjection,
                            !!shown.pointOnLine, shown.pointAbscissa | 0, shown.profileAbscissa | 0);
  }
  /** The constructions' captions: bisectors, true length, point C; empty while off. */
  constructionCaptions() { return List(3, (i) => this.c.constructionCaption(i)); }
  /** The ranges of C's abscissa and of the profile plane's, as {minimum, maximum}. */
  constructionLimits() {
    return { point: { minimum: this.c.constructionLimit(0), maximum: this.c.constructionLimit(1) },
             profile: { minimum: this.c.constructionLimit(2), maximum: this.c.constructionLimit(3) } };
  }

  /** Slider 1..6 as {minimum, maximum, position}. */
  trackBar(track) {
    const limits = this.limits[track] ?? { minimum: 0, maximum: 0 };
    return { ...limits, position: this.c.trackBarPosition(track) };
  }

  /** The line as the user gives it: abscissa, depth and height of A, then of B. */
  points() { return List(6, (i) => this.c.point(i)); }

  /** True once the line has been computed at least once. */
  hasLine() { return this.c.recomputations() > 0; }

  /** The captions changed since the last call, as [control name, text] pairs. */
  takeChangedCaptions() {
    const mask = this.c.takeChangedCaptions() >>> 0;
    const changed = [];
    for (let i = 0; i < this.captionNames.length; ++i) {
      if (mask & (1 << i)) changed.push([this.captionNames[i], this.c.captionText(i)]);
    }
    return changed;
  }

  introVisible() { return this.c.introVisible(); }
  helpVisible() { return this.c.helpVisible(); }

  /** The lines of panel 1 (introduction) or 2 (help). */
  panelLines(panel) { return List(this.c.panelLineCount(panel), (i) => this.c.panelLine(panel, i)); }

  readout() { return this.c.readout(); }

  /**
   * The part of the picture the last call refreshed: {left, top, width, height}. While the
   * canvas shows a device picture, `image` waits for syncPicture.
   */
  refreshed() { return Rect(this.refreshedPart); }
  /** Brings `image` up to date with the picture. */
  syncPicture() { this.c.syncPicture(); }

  /**
   * The canvas's size in device pixels: the picture resampled to it, as ImageData that later
   * calls keep up to date; null at the picture's own size, which the canvas then shows as is.
   */
  setDeviceSize(width, height) {
    return this.c.setDeviceSize(width, height) ? ImageOf(this.c.devicePicture(), width, height) : null;
  }

  /**
   * The rectangles of the device picture the last call wrote, as left, top, width and height
   * one after another.
   */
  deviceWritten() { return this.c.devicePictureWritten(); }
}

/** Practice: exercises made from a kind and a seed, answers read whole and checked. */
class PracticeCore {
  constructor(c, width, height) {
    this.c = c;
    // The exercise's picture keeps its place in the module's memory.
    this.image = ImageOf(c.practicePicture(), width, height);
  }

  /** The kinds a student chooses from, as a student reads them; "cualquiera" last. */
  kinds() { return List(this.c.practiceKindCount(), (i) => this.c.practiceKindLabel(i)); }
  /** The line names a student chooses from. */
  names() { return List(this.c.practiceNameCount(), (i) => this.c.practiceName(i)); }

  /** The largest seed a student may type. */
  maxSeed() { return this.c.practiceMaxSeed(); }
  /**
   * The Moodle question bank of `count` exercises of a kind from a seed on, as a worksheet of
   * those options holds them, as the text of its XML file; `drawing` puts each line's picture
   * in its question.
   */
  moodleBank(count, kind, seed, drawing) { return this.c.moodleBank(count, kind, seed, drawing); }
  /**
   * A new exercise of a kind (an index of kinds()) from a seed; the last check is forgotten.
   * Returns the seed used, kept within 0..maxSeed().
   */
  newExercise(kind, seed) {
    this.c.practiceNew(kind, seed);
    return this.c.practiceSeed();
  }
  /** The statement in the page's language: the coordinates, or for the picture only the task. */
  statement(picture) { return this.c.practiceStatement(picture); }
  /** The exercise's A and B: abscissa, depth and height of each. */
  points() { return List(6, (i) => this.c.practicePoint(i)); }
  /** The exercise's picture, drawn anew after every newExercise or redraw. */
  picture() { return this.image; }

  /**
   * Checks an answer: name (an index of names(), -1 for none), whether it was read from the
   * picture, and the typed trace H, trace V and quadrants, each handed over whole. 0 when
   * something could not be read (messages() says what), 1 when counted, 2 when not counted.
   */
  check(name, picture, [traceH, traceV, quadrants]) {
    return this.c.practiceCheck(name, picture, traceH, traceV, quadrants);
  }

  /** What could not be read at the last check: name, trace H, trace V, quadrants ('' if read). */
  messages() { return List(4, (i) => this.c.practiceMessage(i)); }
  /** The last check item by item (name, trace H, trace V, quadrants) as {right, text}. */
  verdict() {
    return List(4, (i) => ({ right: this.c.practiceVerdictRight(i), text: this.c.practiceVerdict(i) }));
  }
  /** The caption of the question about C, which each exercise asks at its own place. */
  pointCQuestion() { return this.c.practicePointCQuestion(); }
  /**
   * Checks the chapter's questions as typed, each handed over whole: first and second bisector
   * point, true length, alpha, beta and point C. A blank field is left out; nothing is counted.
   */
  checkChapter(picture, typed) {
    const [first, second, trueLength, alpha, beta, pointC] = typed;
    this.c.practiceCheckChapter(picture, first, second, trueLength, alpha, beta, pointC);
  }
  /** What could not be read at the chapter's last check, one per field ('' if read or blank). */
  chapterMessages() { return List(6, (i) => this.c.practiceChapterMessage(i)); }
  /** The chapter's last check item by item as {right, text}; none before a check. */
  chapterVerdict() {
    return List(this.c.practiceChapterVerdictCount(), (i) => ({
      right: this.c.practiceChapterVerdictRight(i), text: this.c.practiceChapterVerdict(i),
    }));
  }
  /** The solution's lines, the chapter's last; asking for them settles the exercise. */
  solution() {
    return List(this.c.practiceSolutionCount(), (i) => this.c.practiceSolutionLine(i));
  }
  /** The visit's score as the panel shows it. */
  scoreText() { return this.c.practiceScoreText(); }
  /** The line after a verdict that came when the exercise no longer counted. */
  lateNotice() { return this.c.practiceLateNotice(); }

  /** Words the last check again in the page's language and redraws in the current lettering. */
  retranslate() {
    this.c.practiceRetranslate();
    this.c.practiceRedraw();
  }
}

/**
 * Construct-and-check on the practice's current exercise: the elements placed one by one,
 * snapped and checked by the core, which draws the picture and keeps the score.
 */
class ConstructCore {
  constructor(c, width, height) {
    this.c = c;
    this.image = ImageOf(c.constructPicture(), width, height);
  }

  /** Starts over on the practice's current exercise, nothing placed. */
  start() { this.c.constructStart(); }
  /** The coordinates of A and B and what to build, in the page's language. */
  statement() { return this.c.constructStatement(); }
  /** The elements to place, in order, as the current lettering names them. */
  stepLabels() { return List(this.c.constructStepCount(), (i) => this.c.constructStepLabel(i)); }
  /** Each element's state: 0 not placed, 1 right, 2 wrong. */
  stepStates() { return List(this.c.constructStepCount(), (i) => this.c.constructStepState(i)); }
  /** The element the next placement is for. */
  current() { return this.c.constructCurrentStep(); }
  select(step) { this.c.constructSelect(step); }
  /** Whether the chosen element may be missing ("No tiene"). */
  noneAllowed() { return this.c.constructNoneAllowed(); }
  /** Places the chosen element at the picture's pixel (x, y), fractions kept; true if placed. */
  placeAt(x, y) { return this.c.constructPlaceAt(x, y); }
  /** Moves the keyboard's cursor by whole units (right and up grow). */
  moveCursor(dx, dy) { this.c.constructMoveCursor(dx, dy); }
  /** Places the chosen element exactly where the cursor is; true if placed. */
  placeCursor() { return this.c.constructPlaceCursor(); }
  /** Says the chosen element does not exist; true if taken. */
  placeNone() { return this.c.constructPlaceNone(); }
  /** The last placement's verdict as {right, text}: the text holds the hint of a wrong one. */
  verdict() { return { right: this.c.constructVerdictRight(), text: this.c.constructVerdict() }; }
  /** The line that says the exercise counts no more, or '' while it still may count. */
  lateNotice() { return this.c.constructSettled() ? this.c.practiceLateNotice() : ''; }
  /** The keyboard's cursor in world units, as [x, y]. */
  cursor() { return [this.c.constructCursorX(), this.c.constructCursorY()]; }
  /** Places every element right; the exercise no longer counts. */
  showSolution() { this.c.constructShowSolution(); }
  /** The picture with what was placed and the cursor, drawn anew after every call. */
  picture() { return this.image; }
  /** The score of the construct mode as the panel shows it. */
  scoreText() { return this.c.constructScoreText(); }
  /** Words the verdict again and redraws in the current language and lettering. */
  retranslate() { this.c.constructRetranslate(); }
  /** The picture's pixel (fractions kept) where the world point (x, y) is drawn. */
  pixelOf(x, y) { return [this.c.constructPixelX(x, y), this.c.constructPixelY(x, y)]; }
}

/** The 3D view of the window's line: the camera, the fold and the view drawn at any size. */
class View3DCore {
  constructor(c) {
    this.c = c;
    this.maxWidth = c.view3DMaxWidth();
    this.maxHeight = c.view3DMaxHeight();
    this.image = null;
  }

  /**
   * The view drawn at width x height pixels (kept within the largest size), as {image, changed}:
   * the whole view as ImageData, and the rectangles that changed since the last render as
   * left, top, width and height one after another. Its letters and marks grow by `scale`, the
   * canvas pixels per CSS pixel.
   */
  render(width, height, scale = 1) {
    const bytes = this.c.view3DRender(width, height, scale);
    const drawnWidth = this.c.view3DWidth();
    const drawnHeight = this.c.view3DHeight();
    // The view's pixels keep their place in the module's memory while its size stays.
    if (this.image?.data.byteOffset !== bytes.byteOffset || this.image.width !== drawnWidth ||
        this.image.height !== drawnHeight) {
      this.image = ImageOf(bytes, drawnWidth, drawnHeight);
    }
    return { image: this.image, changed: this.c.view3DChanged() };
  }

  /** A drag by (dx, dy) pixels turns the camera. */
  drag(dx, dy) { this.c.view3DDrag(dx, dy); }
  /** One arrow key: 0 left, 1 right, 2 up, 3 down. */
  key(key) { this.c.view3DKey(key); }
  /** Back where the view opens: the default camera, the horizontal plane upright. */
  reset() { this.c.view3DReset(); }
  /** The fold of the horizontal plane in degrees, kept within 0..90. */
  setFold(degrees) { this.c.view3DSetFold(degrees); }
  fold() { return this.c.view3DFold(); }
  /** "Animar pliegue" pressed at `now` (ms): the fold starts, or turns back while it plays. */
  animateFold(now) { this.c.view3DAnimateFold(now); }
  /** The fold played on to `now` (ms); false once the animation has ended. */
  stepFold(now) { return this.c.view3DStepFold(now); }
  /** Stops the animation where the fold is. */
  stopFold() { this.c.view3DStopFold(); }
  /** Which stretches of the line are seen and which hidden, in sentences. */
  explanation() { return this.c.view3DExplanation(); }
  /** What the hatching of each half-plane means. */
  legend() { return this.c.view3DLegend(); }
}
