#include "graphics/font_faces.h"

#include <QString>

QString ResolveFontFace(std::string_view face) {
  const QString name = QString::fromUtf8(face.data(), static_cast<qsizetype>(face.size()));
  // "Default" stands for the interface face of the original platform, MS Sans Serif.
  if (name.compare(QStringLiteral("Default"), Qt::CaseInsensitive) == 0 ||
      name == QStringLiteral("MS Sans Serif")) {
    return QStringLiteral("DejaVu Sans");
  }
  if (name == QStringLiteral("Arial")) return QStringLiteral("Liberation Sans");
  if (name == QStringLiteral("MS Serif")) return QStringLiteral("DejaVu Serif");
  if (name == QStringLiteral("MS LineDraw")) return QStringLiteral("DejaVu Sans Mono");
  return name;
}
