#include "explore/marks/ExerciseMark.h"

#include "app/FitnessApplication.h"
#include "platform/Log.h"

#include <algorithm>

namespace zelmora {

namespace {

QStringList entriesOf(const ExerciseMark& mark)
{
    const User* user = App::signedInUser();
    return user ? (user->*mark.idList).split(u',', Qt::SkipEmptyParts) : QStringList();
}

} // namespace

bool ExerciseMark::isOn(int exerciseID) const
{
    return entriesOf(*this).contains(QString::number(exerciseID));
}

QColor ExerciseMark::colorOn(int exerciseID) const
{
    return isOn(exerciseID) ? App::baseColor : App::baseColor4;
}

qint64& ExerciseMark::countOn(int exerciseID) const
{
    return ExerciseManager::exerciseDataList.at(exerciseID).*count;
}

void ExerciseMark::add(int exerciseID) const
{
    record(exerciseID, ExerciseManager::kAddMark);
    ++countOn(exerciseID);
    store(entriesOf(*this) << QString::number(exerciseID));
}

void ExerciseMark::remove(int exerciseID) const
{
    record(exerciseID, ExerciseManager::kCancelMark);
    // The counts are all 0 when the statistics did not arrive.
    countOn(exerciseID) = std::max<qint64>(countOn(exerciseID) - 1, 0);

    // By value, so that whatever the list of favourites shows can be taken out of it.
    QStringList ids = entriesOf(*this);
    ids.removeIf([exerciseID](const QString& entry) { return entry.toInt() == exerciseID; });
    store(ids);
}

void ExerciseMark::store(const QStringList& ids) const
{
    App::signedInUser()->*idList = ids.join(u',');
    // Now, because a phone often ends the app without letting it quit. The mark stands even if the disk fails.
    guarded(App::saveSignedInUser);
}

} // namespace zelmora
