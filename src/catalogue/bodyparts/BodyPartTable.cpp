/*
 * Answers questions about a body part from one constant table built out of bodyPartRows(). Four of
 * the lookups go from the key to a value through the table's hash, while getBodyPartKey goes the
 * other way and has to scan the rows. Names and short texts are chosen by the language at the
 * moment of the call, so a result kept across a change of language is out of date.
 */
#include "catalogue/bodyparts/BodyPartTable.h"

#include "catalogue/data/Tables.h"
#include "platform/Language.h"
#include "platform/Log.h"

namespace zelmora {

// Built during static initialization from literals alone, so it depends on no other global.
// Another file's static initializer must not read it, as the order between files is not fixed.
const KeyedTable<BodyPart, &BodyPart::key> BodyPartTable::body_Parts_Data{bodyPartRows()};

QString BodyPartTable::getBodyPartName(const QString& bodyPartKey)
{
    if (const BodyPart* part = body_Parts_Data.find(bodyPartKey))
        return localized(part->NameCN, part->NameEN);
    logError("bodyPartKey: ", bodyPartKey, " Not int body_Parts_Data");
    return {};
}

// Compares the whole name, case included, and the first match wins. In English "Biceps" gives
// "Body_Parts_Biceps", but "biceps" gives an empty string. A name obtained before a change of
// language is no longer found.
QString BodyPartTable::getBodyPartKey(const QString& bodyPartName)
{
    for (const BodyPart& part : body_Parts_Data) {
        if (localized(part.NameCN, part.NameEN) == bodyPartName)
            return part.key;
    }
    return {};
}

// Uses at() rather than find(), so an unknown key raises a Failure and can't pass for a routine
// with id 0.
int BodyPartTable::getBodyPartRoutineID(const QString& bodyPartKey)
{
    return body_Parts_Data.at(bodyPartKey).routineID;
}

QString BodyPartTable::getBodyPartShortContent(const QString& bodyPartKey)
{
    const BodyPart& part = body_Parts_Data.at(bodyPartKey);
    return localized(part.ShortContentCN, part.ShortContentEN);
}

int BodyPartTable::getBodyPartExerciseCount(const QString& bodyPartKey)
{
    return body_Parts_Data.at(bodyPartKey).PlanExerciseCount;
}

} // namespace zelmora
