// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the page: loads the core, sets the language, binds the controls, the canvas, the 3D view
// and the link, and after every change shows what the core computed.

import { LoadCore, tr } from './core.js';
import { Construct } from './construct.js';
import { Constructions } from './constructions.js';
import { Controls } from './controls.js';
import { Language } from './language.js';
import { Link } from './link.js';
import { MoodleBank } from './moodle.js';
import { RegisterOfflineWorker } from './offline.js';
import { Picture } from './picture.js';
import { Practice } from './practice.js';
import { View3D } from './view3d.js';

const notice = document.getElementById('notice');
/** What words the notice shown, so that it can be worded again in another language. */
let noticeText = null;

/** Shows the notice `text()` gives, or none for null. */
function Notify(text) {
  noticeText = text;
  notice.textContent = text ? text() : '';
}

async function Start() {
  const core = await LoadCore();
  const language = new Language(document, window, core);
  const picture = new Picture(document.getElementById('PaintBox1'), core);
  const view3d = new View3D(document, core);
  let link = null;
  const changed = () => {
    picture.draw();
    controls.render();
    constructions?.render();
    view3d.update();
    if (core.hasLine()) {
      link?.write();
      if (notice.textContent !== '') Notify(null);
    }
  };
  let constructions = null;
  const controls = new Controls(document, core, changed);
  constructions = new Constructions(document, window, core, changed);
  link = new Link(window, core, changed, Notify);
  let practice = null;
  const construct = new Construct(document, core, () => practice.showScore());
  practice = new Practice(document, core, changed, construct);
  const bank = new MoodleBank(document, core);
  language.onChange(() => {
    picture.draw();
    controls.retranslate();
    constructions.render();
    view3d.update();
    practice.retranslate();
    bank.retranslate();
    if (noticeText) Notify(noticeText);
  });

  picture.draw();
  view3d.update();
  controls.start();
  constructions.render();
  link.open(true);

  document.getElementById('saveImage').addEventListener('click', () => {
    picture.save().catch(() => Notify(() => tr('Web', 'No se pudo guardar la imagen.')));
  });
  document.getElementById('copiarEnlace').addEventListener('click', () => {
    link.copy().then(() => Notify(() => tr('Web', 'Enlace copiado al portapapeles.')),
                     () => Notify(() => tr('Web', 'El navegador no permitió copiar el enlace.')));
  });
  document.getElementById('copyImage').addEventListener('click', () => {
    picture.copy().then(() => Notify(() => tr('Web', 'Imagen copiada al portapapeles.')),
                        () => Notify(() => tr('Web', 'El navegador no permitió copiar la imagen.')));
  });
}

Start().catch((error) => {
  Notify(() => tr('Web', 'No se pudo cargar el programa en este navegador.'));
  console.error(error);
});
RegisterOfflineWorker(window);
