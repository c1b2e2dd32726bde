/*
 * Answers lookups about a muscle from one table of rows. A name is first reduced to its key by
 * muscleKey, so the left and right objects of a pair reach the same row. Rows for the muscles with
 * articles come in through addArticleMuscles, which has to run before those are looked up.
 */
#include "catalogue/muscles/MuscleTable.h"

#include "catalogue/Search.h"
#include "catalogue/data/Tables.h"
#include "catalogue/muscles/MuscleData.h"
#include "catalogue/pages/Pages.h"
#include "platform/Language.h"
#include "platform/Log.h"

namespace zelmora {

KeyedTable<Muscle, &Muscle::key> MuscleTable::musculoInformations{muscleRows()};
const std::map<QString, QVector3D> MuscleTable::musculoPos = pullApartOffsets();

void MuscleTable::addArticleMuscles()
{
    // This reads a static of another source file, and C++ leaves the order of such initializations
    // open. Filling the rows in by a call, not in the table's initializer, avoids depending on
    // that order.
    for (const MuscleData& article : MuscleData::Data)
        musculoInformations.set(article.toMuscle());
}

QString MuscleTable::muscleKey(const QString& muscle)
{
    // Keys are in lower case, so none of them loses anything here.
    return QString(muscle).remove("L_").remove("R_");
}

QString MuscleTable::getMuscleName(const QString& muscle)
{
    const QString key = muscleKey(muscle);
    if (const Muscle* row = musculoInformations.find(key))
        return localized(row->NameCN, row->NameEN);
    logError("muscle: ", key, " not in musculoInformations");
    return {};
}

QString MuscleTable::getMuscleBlog(const QString& muscle)
{
    const Muscle& row = musculoInformations.at(muscleKey(muscle));
    return localized(row.BlogCN, row.BlogEN);
}

QString MuscleTable::getMuscleVideo(const QString& muscle)
{
    const Muscle& row = musculoInformations.at(muscleKey(muscle));
    return localized(row.VideoCN, row.VideoEN);
}

QString MuscleTable::getMuscleInfo(const QString& muscle)
{
    const Muscle& row = musculoInformations.at(muscleKey(muscle));
    const MusclePage page = isChinese() ? row.hasInfoCN : row.hasInfoEN;
    if (page == MusclePage::None)
        return {};
    const QString folder = page == MusclePage::InMusclesFolder ? "Muscles/" : "";
    // The two links only decide the flags in the query; their addresses do not enter the path.
    return packagedPagePath(folder + row.key, getMuscleBlog(row.key), getMuscleVideo(row.key));
}

QStringList MuscleTable::searchMuscleByName(const QString& muscleName)
{
    return searchByName(musculoInformations, muscleName);
}

} // namespace zelmora
