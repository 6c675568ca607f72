// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the page: loads the core, binds the controls, the canvas, the 3D view and the link, and
// after every change shows what the core computed.

import { LoadCore } from './core.js';
import { Controls } from './controls.js';
import { Link } from './link.js';
import { RegisterOfflineWorker } from './offline.js';
import { Picture } from './picture.js';
import { Practice } from './practice.js';
import { View3D } from './view3d.js';

const notice = document.getElementById('notice');

function Notify(text) {
  notice.textContent = text;
}

async function Start() {
  const core = await LoadCore();
  const picture = new Picture(document.getElementById('PaintBox1'), core);
  const view3d = new View3D(document, core);
  let link = null;
  const changed = () => {
    picture.draw();
    controls.render();
    view3d.update();
    if (core.hasLine()) {
      link?.write();
      if (notice.textContent !== '') Notify('');
    }
  };
  const controls = new Controls(document, core, changed);
  link = new Link(window, core, changed, Notify);
  new Practice(document, core, changed);

  picture.draw();
  view3d.update();
  controls.start();
  link.open(true);

  document.getElementById('saveImage').addEventListener('click', () => {
    picture.save().catch(() => Notify('No se pudo guardar la imagen.'));
  });
  document.getElementById('copyImage').addEventListener('click', () => {
    picture.copy().then(() => Notify('Imagen copiada al portapapeles.'),
                        () => Notify('El navegador no permitió copiar la imagen.'));
  });
}

Start().catch((error) => {
  Notify('No se pudo cargar el programa en este navegador.');
  console.error(error);
});
RegisterOfflineWorker(window);
