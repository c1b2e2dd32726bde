/*
 * Provides the helpers that the body part tables are written with and joins those tables into one
 * list. A table makes its alias rows with `aliasOf()` and passes everything through
 * `listedUnder()`; `exerciseRows()` then calls the tables in a fixed order and appends their rows.
 */
#include "catalogue/data/exercises/ExerciseTables.h"

#include "catalogue/data/Tables.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace zelmora {

// Derives the alias's own ID by appending the digit 1 to the source's: 3651880 becomes 36518801.
// The result depends on the source alone, so two aliases of one exercise would share an ID. A
// source ID above 214748364 would overflow a 32-bit `int`.
Exercise aliasOf(int sourceID, const QString& sourceBodyPart)
{
    return {.ExerciseID = sourceID * 10 + 1, .originalBodyPart = sourceBodyPart, .originalExerciseID = sourceID};
}

// Takes the rows by value and edits that copy, so a table can pass its `const` vector. An empty
// list comes back empty.
std::vector<Exercise> listedUnder(const QString& bodyPart, std::vector<Exercise> rows)
{
    constexpr int kCurrentModel = 1;
    for (Exercise& row : rows) {
        // Set on aliases too: `bodyPart` is where the row is listed, while `originalBodyPart`
        // still says where its source lives.
        row.bodyPart = bodyPart;
        // Aliases keep the `modelVersion` they came with. Any other row gets the current one, even
        // if it had set a value itself.
        if (!row.isAlias())
            row.modelVersion = kCurrentModel;
    }
    return rows;
}

std::vector<Exercise> exerciseRows()
{
    // A table contributes rows only if it is named here, so a new body part needs an entry as well
    // as its struct. The position decides where its rows land in the joined list.
    constexpr std::array kIndexOrder{
        Body_Parts_Biceps::exerciseList,  Body_Parts_Shoulder::exerciseList,  Body_Parts_Abs::exerciseList,
        Body_Parts_Back::exerciseList,    Body_Parts_Chest::exerciseList,     Body_Parts_Forearm::exerciseList,
        Body_Parts_Low_Leg::exerciseList, Body_Parts_Upper_Leg::exerciseList, Body_Parts_Butt::exerciseList,
        Body_Parts_Triceps::exerciseList, Body_Parts_Trapezius::exerciseList, Body_Parts_Neck::exerciseList,
    };
    std::vector<Exercise> rows;
    // Each call returns a temporary vector, so its rows can be moved out instead of copied, names
    // and muscle lists included.
    for (const auto table : kIndexOrder)
        std::ranges::move(table(), std::back_inserter(rows));
    return rows;
}

} // namespace zelmora
