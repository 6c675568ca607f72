// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>
#include <vector>

#include "session/session.h"

const std::vector<std::string>& IntroductionLines() {
  static const std::vector<std::string> lines = {
      "Cálculo de las BRELOX H y V ",   "de una recta.",        "",
      "Prácticas de Dibujo Técnico",    "( Sistema Diédrico )", "",
      "brelox: proyecto docente libre",
  };
  return lines;
}

const std::vector<std::string>& HelpLines() {
  static const std::string rule(44, '_');
  static const std::vector<std::string> lines = {
      "                        PROGRAMA   B R E L O X",
      "   " + rule,
      "     Este programa halla de forma instantánea las brelox",
      "     de cualquier recta ( h - h'   y  v - v' ) así como su ",
      "     nombre y definición ",
      "     ( oblicua, perfil, horizontal, frontal, paralela, de punta",
      "     y vertical)",
      "   " + rule,
      "     Símbolos utilizados:",
      "                  =   paralela al ..",
      "                  /   oblicua  al ..",
      "                 ÷    perpendicular al ..",
      "                 LT  línea de tierra",
      "  " + rule,
      "",
  };
  return lines;
}
