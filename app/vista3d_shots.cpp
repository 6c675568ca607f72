// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the 3D view of the eight example lines through the core and saves them as PNG files:
//   brelox_vista3d_shots <folder> [width height]
// One oblique picture per example (vista3d-<example>.png), the oblique example as the fold's
// animation leaves it (vista3d-plegada-despues.png) and folded flat at the picture's scale
// (vista3d-oblicua-abatida.png).

#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <cstdio>

#include "app/canvas_image.h"
#include "geometry/stretches.h"
#include "graphics/canvas.h"
#include "view3d/fold_animation.h"
#include "view3d/render.h"
#include "view3d/view_state.h"

namespace {

struct Shot {
  const char* file;
  SpacePoint a;
  SpacePoint b;
};

// The window's examples, as their buttons set them: abscissa, depth and height of A and of B.
constexpr Shot kShots[] = {
    {"horizontal", {-30, 20, 50}, {30, 50, 50}}, {"frontal", {-30, 40, 30}, {30, 40, 50}},
    {"vertical", {0, 40, 20}, {0, 40, 50}},      {"de-punta", {0, 20, 40}, {0, 50, 40}},
    {"de-perfil", {0, 20, 100}, {0, 50, 20}},    {"oblicua", {-40, 20, 60}, {40, 40, 20}},
    {"paralela", {-80, 40, 20}, {40, 40, 20}},   {"corta-lt", {-80, 0, 0}, {60, 40, 70}},
};

bool Save(const Canvas& canvas, const QString& path) {
  // A palette image: sixteen colours at most, a fraction of the size of a true-colour PNG.
  const QImage image = CanvasImage(canvas).convertToFormat(QImage::Format_Indexed8,
                                                           Qt::ThresholdDither | Qt::AvoidDither);
  if (image.save(path, "PNG", 9)) return true;
  std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
  return false;
}

}  // namespace

int main(int argc, char* argv[]) {
  QGuiApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: brelox_vista3d_shots <folder> [width height]\n");
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  const int width = argc > 3 ? std::atoi(argv[2]) : 600;
  const int height = argc > 3 ? std::atoi(argv[3]) : 500;
  Canvas canvas(width, height);
  bool ok = true;
  for (const Shot& shot : kShots) {
    RenderView3D(canvas, shot.a, shot.b, DefaultView());
    ok = Save(canvas, folder + "/vista3d-" + shot.file + ".png") && ok;
  }
  const Shot& oblique = kShots[5];
  RenderView3D(canvas, oblique.a, oblique.b, Folded(DefaultView(), 45));
  ok = Save(canvas, folder + "/vista3d-oblicua-pliegue-45.png") && ok;
  // "Animar pliegue" played to its end from the opening view: the plane flat, seen square-on.
  FoldAnimation fold;
  fold.Press(DefaultView(), 0);
  RenderView3D(canvas, oblique.a, oblique.b,
               fold.Step(DefaultView(), FoldAnimation::kFoldMilliseconds));
  ok = Save(canvas, folder + "/vista3d-plegada-despues.png") && ok;
  Canvas picture(457, 417);
  RenderView3D(picture, oblique.a, oblique.b, PictureView());
  ok = Save(picture, folder + "/vista3d-oblicua-abatida.png") && ok;
  return ok ? 0 : 1;
}
