#pragma once

#include <QString>
#include <cstdint>

class TForm1;

/// The coordinates of A and B as the user gives them: abscissa, depth (with its own sign) and
/// height of each point.
struct LinePoints {
  std::int32_t ax, ad, az;
  std::int32_t bx, bd, bz;
};

/// The current line read out in Spanish sentences: its name (caption nombre), its traces
/// (captions trazaH and trazaV, "SI x,y" or "NO") and the quadrants it runs through.
QString LineReadout(const QString& name, const QString& traceH, const QString& traceV,
                    const LinePoints& points);

/// Gives the window's controls Spanish accessible names, and keeps the drawing's description and
/// tooltip and the captions' descriptions in step with every recomputation.
void InstallReadout(TForm1& form);
