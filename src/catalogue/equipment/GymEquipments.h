#pragma once

#include "catalogue/KeyedTable.h"
#include "catalogue/equipment/Equipment.h"

namespace zelmora {

/// The gym equipment that exercises name by key.
class GymEquipments {
public:
    static const KeyedTable<Equipment, &Equipment::key> equipmentsInformations;

    /// Logs an unknown key, which "None" is too, and gives it an empty name.
    static QString GetName(const QString& equipment);
};

} // namespace zelmora
