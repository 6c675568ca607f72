// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/quadrant_words.h"

#include "translation/translate.h"

const char* QuadrantNumeral(int quadrant) {
  static const char* const kNames[] = {"", "I", "II", "III", "IV"};
  return kNames[quadrant];
}

std::string QuadrantList(const std::vector<int>& quadrants) {
  std::string text;
  for (std::size_t i = 0; i + 1 < quadrants.size(); ++i) {
    if (i > 0) text += ", ";
    text += QuadrantNumeral(quadrants[i]);
  }
  if (quadrants.size() < 2) return quadrants.empty() ? text : QuadrantNumeral(quadrants[0]);
  return Arg(Tr("Lectura", "%1 y %2"), {text, QuadrantNumeral(quadrants.back())});
}

std::string QuadrantSentence(const QuadrantReport& report) {
  if (report.isPoint) {
    if (report.inV && report.inH) return Tr("Lectura", "Es un punto de la línea de tierra.");
    if (report.inH) return Tr("Lectura", "Es un punto del plano horizontal.");
    if (report.inV) return Tr("Lectura", "Es un punto del plano vertical.");
    return Arg(Tr("Lectura", "Es un punto del cuadrante %1."),
               {QuadrantNumeral(report.quadrants.front())});
  }
  if (report.inV && report.inH) return Tr("Lectura", "Está contenida en la línea de tierra.");
  std::string text;
  if (report.inH) {
    text = Tr("Lectura", "Está contenida en el plano horizontal.");
  } else if (report.inV) {
    text = Tr("Lectura", "Está contenida en el plano vertical.");
  } else if (report.quadrants.size() == 1) {
    text = Arg(Tr("Lectura", "Atraviesa el cuadrante %1."),
               {QuadrantNumeral(report.quadrants.front())});
  } else {
    text = Arg(Tr("Lectura", "Atraviesa los cuadrantes %1."), {QuadrantList(report.quadrants)});
  }
  if (report.crossesGroundLine) text += Tr("Lectura", " Corta la línea de tierra.");
  return text;
}
