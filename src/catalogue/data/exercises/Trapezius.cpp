/*
 * Fills the trapezius list entirely with aliases of shoulder exercises, so it holds only their
 * choice and order.
 */
#include "catalogue/data/exercises/ExerciseTables.h"

namespace zelmora {

std::vector<Exercise> Body_Parts_Trapezius::exerciseList()
{
    // Names, muscles and equipment are edited in the shoulder table. An ID removed or changed
    // there must be changed here too, or its alias points at nothing. The first entry gets the ID
    // 90550071.
    const std::vector<Exercise> rows{
        aliasOf(9055007, "Body_Parts_Shoulder"), aliasOf(8518838, "Body_Parts_Shoulder"),
        aliasOf(2228780, "Body_Parts_Shoulder"), aliasOf(8374903, "Body_Parts_Shoulder"),
        aliasOf(5552813, "Body_Parts_Shoulder"), aliasOf(1239106, "Body_Parts_Shoulder"),
        aliasOf(1597962, "Body_Parts_Shoulder"), aliasOf(6524693, "Body_Parts_Shoulder"),
        aliasOf(3154825, "Body_Parts_Shoulder"), aliasOf(1791485, "Body_Parts_Shoulder"),
        aliasOf(7422601, "Body_Parts_Shoulder"),
    };
    return listedUnder("Body_Parts_Trapezius", rows);
}

} // namespace zelmora
