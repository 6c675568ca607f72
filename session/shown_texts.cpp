// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>
#include <string_view>
#include <vector>

#include "session/session.h"
#include "translation/translate.h"
#include "words/classification.h"

std::string ShownTraceCaption(std::string_view caption) {
  // "SI x,y": only the word is translated; "NO" and the start caption as a whole
  if (caption.substr(0, 3) == "SI ") return Tr("Trazas", "SI") + std::string(caption.substr(2));
  if (caption == "NO") return Tr("Trazas", "NO");
  if (caption == "trazaH") return Tr("Trazas", "trazaH");
  return std::string(caption);
}

std::vector<std::string> IntroductionLines() {
  return {
      Tr("Paneles", "Cálculo de las BRELOX H y V "),   Tr("Paneles", "de una recta."),        "",
      Tr("Paneles", "Prácticas de Dibujo Técnico"),    Tr("Paneles", "( Sistema Diédrico )"), "",
      Tr("Paneles", "brelox: proyecto docente libre"),
  };
}

std::vector<std::string> HelpLines() {
  const std::string rule(44, '_');
  return {
      Tr("Paneles", "                        PROGRAMA   B R E L O X"),
      "   " + rule,
      Tr("Paneles", "     Este programa halla de forma instantánea las brelox"),
      Tr("Paneles", "     de cualquier recta ( h - h'   y  v - v' ) así como su "),
      Tr("Paneles", "     nombre y definición "),
      Tr("Paneles", "     ( oblicua, perfil, horizontal, frontal, paralela, de punta"),
      Tr("Paneles", "     y vertical)"),
      "   " + rule,
      Tr("Paneles", "     Símbolos utilizados:"),
      Tr("Paneles", "                  =   paralela al .."),
      Tr("Paneles", "                  /   oblicua  al .."),
      Tr("Paneles", "                 ÷    perpendicular al .."),
      Tr("Paneles", "                 LT  línea de tierra"),
      "  " + rule,
      "",
  };
}
