// SPDX-License-Identifier: GPL-3.0-or-later
// The constructions beyond the traces on the page: a switch for each, the places of C and of
// the profile plane, and what they report. The core draws and words them; the page remembers
// the switches in this browser, as it remembers the language.

const kKey = 'brelox.construcciones';

/** The switches by the name the core gives each construction. */
const kSwitches = {
  bisectors: 'verBisectores',
  trueLength: 'verMagnitud',
  thirdProjection: 'verTerceraProyeccion',
  pointOnLine: 'verPuntoC',
};
const kCaptions = ['bisectores', 'magnitud', 'puntoC'];

function Recall(win) {
  try {
    return JSON.parse(win.localStorage.getItem(kKey) ?? 'null');
  } catch {
    return null;
  }
}

function Remember(win, shown) {
  try {
    win.localStorage.setItem(kKey, JSON.stringify(shown));
  } catch {
    // A browser that keeps nothing opens the next visit with every switch off.
  }
}

export class Constructions {
  /**
   * @param {Document} doc
   * @param {Window} win
   * @param core the loaded core
   * @param {() => void} changed called after every change of a switch or a place
   */
  constructor(doc, win, core, changed) {
    this.win = win;
    this.core = core;
    this.switches = Object.fromEntries(
      Object.entries(kSwitches).map(([name, id]) => [name, doc.getElementById(id)]));
    this.point = doc.getElementById('abscisaC');
    this.profile = doc.getElementById('abscisaPerfil');
    this.captions = kCaptions.map((id) => doc.getElementById(id));

    const limits = core.constructionLimits();
    for (const [slider, range] of [[this.point, limits.point], [this.profile, limits.profile]]) {
      slider.min = String(range.minimum);
      slider.max = String(range.maximum);
    }
    const remembered = Recall(win);
    if (remembered) {
      for (const [name, box] of Object.entries(this.switches)) box.checked = !!remembered[name];
      if (Number.isInteger(remembered.pointAbscissa)) this.point.value = remembered.pointAbscissa;
      if (Number.isInteger(remembered.profileAbscissa)) {
        this.profile.value = remembered.profileAbscissa;
      }
    }
    const apply = () => {
      const shown = this.shown();
      core.setConstructions(shown);
      Remember(win, shown);
      changed();
    };
    for (const box of Object.values(this.switches)) box.addEventListener('change', apply);
    for (const slider of [this.point, this.profile]) slider.addEventListener('input', apply);
    core.setConstructions(this.shown());
  }

  /** The switches and places as the page shows them. */
  shown() {
    const shown = { pointAbscissa: this.point.valueAsNumber,
                    profileAbscissa: this.profile.valueAsNumber };
    for (const [name, box] of Object.entries(this.switches)) shown[name] = box.checked;
    return shown;
  }

  /** Shows the captions the core wrote for the present line; an empty one is hidden. */
  render() {
    this.core.constructionCaptions().forEach((text, i) => {
      const caption = this.captions[i];
      if (caption.textContent !== text) caption.textContent = text;
      caption.hidden = text === '';
    });
  }
}
