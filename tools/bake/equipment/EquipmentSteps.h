#pragma once

#include <QStringList>

namespace zelmora::bake {

/// Writes `models/equipment.glb`.
void bakeEquipment(const QStringList& arguments);

/// Writes `sheets/equipment.png`: every piece, or the named ones from four sides with their anchors marked.
void drawEquipmentSheet(const QStringList& pieceNames);

} // namespace zelmora::bake
