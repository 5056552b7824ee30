/*
 * Rewrites degree marks in a copy of the text.
 */
#include "ui/spoken_units.h"

#include <QRegularExpression>

QString SpokenUnits(const QString& text) {
  static const QRegularExpression zeroForDegree(QStringLiteral("(?<=[ (])0С(?!\\w)"));
  static const QRegularExpression afterNumber(QStringLiteral("(?<=\\d)С(?!\\w)"));
  QString spoken = text;
  // Goes first: the other pattern would turn "(0С)" into "(0 °C)".
  spoken.replace(zeroForDegree, QStringLiteral("°C"));
  spoken.replace(afterNumber, QStringLiteral(" °C"));
  return spoken;
}
