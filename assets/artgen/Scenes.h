#pragma once

#include <QRect>

class QPainter;

namespace artgen {

enum class AccentEdge { Top, Bottom };

// Night forest across a whole band with the orange VS at its centre; a thin orange line runs along one edge.
void paintForestBand(QPainter& p, const QRect& band, AccentEdge accent);

// Survivor panel: a misty clearing over a flat slate strip from `stripTop` down.
void paintMistyPanel(QPainter& p, const QRect& panel, int stripTop, unsigned seed);

// Hunter panel: a dark blue moonlit scene over a dark teal strip from `stripTop` down.
void paintHunterPanel(QPainter& p, const QRect& panel, int stripTop);

// Centre panel: cream paper with two emblems centred on `emblemCentreY` and a recessed field from `fieldTop`.
void paintCreamPanel(QPainter& p, const QRect& panel, int emblemCentreY, int fieldTop);

// Dark grey disc behind one ban box.
void paintBanDisc(QPainter& p, double cx, double cy, double radius);

// Name plate: a bright rim around a darker field, under the label, that keeps white text readable.
enum class PlateTone { Yellow, OrangeRed };
void paintNamePlate(QPainter& p, const QRect& plate, const QRect& field, PlateTone tone);

} // namespace artgen
