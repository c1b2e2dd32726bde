/*
 * Derives what the pages show about a program from its stored fields, computing it anew at each
 * call. The exercises lie in one list in which Time holds the day number, and exercisesOfDay picks
 * one day out of it; the body parts of a day and the time estimate rest on that.
 * GetDescriptionHTML gathers the other texts into one page in the current language.
 */
#include "training/programs/data/RecommendProgram.h"

#include "catalogue/bodyparts/BodyPartTable.h"
#include "catalogue/equipment/GymEquipments.h"
#include "catalogue/exercises/ExerciseManager.h"
#include "catalogue/pages/Pages.h"
#include "platform/Language.h"
#include "training/records/TrainingTime.h"

namespace zelmora {
namespace {

// Works on translated names, so two keys that share a name are listed once.
QString listedOnce(QStringList names)
{
    names.removeDuplicates();
    return names.join("、");
}

} // namespace

std::vector<RecommendProgramExercise> RecommendProgram::exercisesOfDay(int day) const
{
    // Filters a copy, so Exercises stays whole; a day that has none gives an empty vector.
    std::vector<RecommendProgramExercise> exercises = Exercises;
    std::erase_if(exercises, [day](const RecommendProgramExercise& exercise) { return exercise.Time != day; });
    return exercises;
}

QStringList RecommendProgram::bodyPartsOfDay(int day) const
{
    QStringList keys;
    for (const RecommendProgramExercise& exercise : exercisesOfDay(day))
        keys += ExerciseManager::getExerciseMainBodyPart(exercise.ExerciseID);
    // Keeps the first of each key, so the parts stand in the order in which the day first trains
    // them.
    keys.removeDuplicates();
    return keys;
}

QString RecommendProgram::GetName(bool prefix) const
{
    return (prefix ? localized("推荐训练计划: ", "Recommend Program: ") : QString()) + localized(NameCN, NameEN);
}

QString RecommendProgram::GetShortDescription() const
{
    return localized(ShortDescriptionCN, ShortDescriptionEN);
}

QStringList RecommendProgram::GetDescription() const
{
    return isChinese() ? DescriptionCN : DescriptionEN;
}

QString RecommendProgram::GetRate() const
{
    return localized("<color=brown><b>训练频率建议</b></color>: " + RateCN,
                     "<color=brown><b>Frequency Recommendations</b></color>: " + RateEN);
}

QString RecommendProgram::GetTime() const
{
    float minutes = 0;
    // Estimates one session from day 1 alone; the other days do not enter into it.
    for (const RecommendProgramExercise& exercise : exercisesOfDay(1))
        minutes += estimatedMinutes(exercise.Sets, exercise.Reps);
    return estimatedTimeText(minutes);
}

QString RecommendProgram::GetLevel() const
{
    const QString label = localized("<b>难度等级</b>：", "<b>Difficulty level</b>: ");
    switch (level) {
    case kSimple:
        return label + localized("简单", "simple");
    case kMedium:
        return label + localized("中等", "medium");
    case kHard:
        return label + localized("难", "hard");
    default:
        return {};
    }
}

QString RecommendProgram::GetBodypartNames() const
{
    QStringList names;
    for (const RecommendProgramExercise& exercise : Exercises)
        names += BodyPartTable::getBodyPartName(ExerciseManager::getExerciseMainBodyPart(exercise.ExerciseID));
    return localized("<b>训练部位</b>：", "<b>Body Parts</b>: ") + listedOnce(names);
}

QString RecommendProgram::GetEquipments() const
{
    QStringList names;
    for (const RecommendProgramExercise& exercise : Exercises) {
        for (const QString& key : ExerciseManager::getEquipments(exercise.ExerciseID)) {
            // This key adds no name, so a program whose exercises have no other shows just the
            // label.
            if (key != "None")
                names += GymEquipments::GetName(key);
        }
    }
    return localized("<b>训练器械</b>：", "<b>Training equipment</b>: ") + listedOnce(names);
}

QString RecommendProgram::GetDescriptionHTML() const
{
    const QStringList facts{GetTime(), GetLevel(), GetBodypartNames(), GetEquipments(), GetRate()};
    QString page = htmlPageHead() + "<h4 style='text-align: center'>" + GetName(false) + "</h4>";
    // Paragraphs go in unescaped, which lets the tags in the texts work and means that a literal
    // angle bracket or ampersand must be written as an entity. A level outside the three known
    // ones adds an empty paragraph.
    for (const QString& paragraph : GetDescription() + facts)
        page += "<p>" + paragraph + "</p>";
    return page + "\n</body>\n</html>";
}

} // namespace zelmora
