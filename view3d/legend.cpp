// SPDX-License-Identifier: GPL-3.0-or-later
#include "view3d/legend.h"

#include "translation/translate.h"

std::string HatchingLegend() {
  // The horizontal plane is hatched rising (/), the vertical and the profile plane falling (\);
  // where one half-plane covers another, the hatch of the one behind shows through.
  return Tr("Vista3D",
            "Rayado ascendente: plano horizontal (verde por delante de la línea de tierra, gris "
            "por detrás). Rayado descendente: plano vertical (azul por encima, rojo por debajo) y "
            "plano de perfil (naranja). Un rayado sobre otro color es el de un plano que queda "
            "detrás.");
}
