/*
 * Finds a piece of equipment by key in a table filled once from the catalogue's rows, and picks
 * its Chinese or English name by the current language.
 */
#include "catalogue/equipment/GymEquipments.h"

#include "catalogue/data/Tables.h"
#include "platform/Language.h"
#include "platform/Log.h"

namespace zelmora {

const KeyedTable<Equipment, &Equipment::key> GymEquipments::equipmentsInformations{equipmentRows()};

QString GymEquipments::GetName(const QString& equipment)
{
    if (const Equipment* row = equipmentsInformations.find(equipment))
        return localized(row->NameCN, row->NameEN);
    logError("equipment: ", equipment, " has not definition！");
    return {};
}

} // namespace zelmora
