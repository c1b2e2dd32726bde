/*
 * Builds the page that explains an exercise, and the path of its packaged page.
 * `GetExerciseTipsHtmlString` puts a body in the current language between the shared head and the
 * tail below. Each section is a title and a text passed to `htmlSection`, and the helpers return
 * an empty string when an exercise has nothing to show there. The Chinese body alone has a muscle
 * section, so `withLink` makes no difference to the English page.
 */
#include "catalogue/exercises/ExerciseManager.h"

#include "catalogue/muscles/MuscleTable.h"
#include "catalogue/pages/Pages.h"
#include "platform/Language.h"
#include "platform/Log.h"

namespace zelmora {
namespace {

// Closes the page and hides the blog or video button unless the page's address has the matching
// query parameter. Only the presence of `hasBlog` or `hasVideo` counts, not its value. The `?.`
// lets the script run on a page without these buttons.
constexpr auto kPageTail = R"(<script type='text/javascript'>
const query = new URLSearchParams(location.search);
if (!query.has('hasBlog'))
    document.querySelector('.BlogButtonLink')?.setAttribute('hidden', 'hidden');
if (!query.has('hasVideo'))
    document.querySelector('.VideoButtonLink')?.setAttribute('hidden', 'hidden');
</script>
</body>
</html>)";

QString paragraphs(const QStringList& texts)
{
    // `_buildExerciseHtml` answers an empty list with an opening paragraph tag, so the empty case
    // is caught here to keep the section's text truly empty.
    return texts.isEmpty() ? QString() : ExerciseManager::_buildExerciseHtml(texts);
}

QString analysis(const QStringList& analyze, const QStringList& benefits)
{
    if (analyze.isEmpty() && benefits.isEmpty())
        return {};
    return ExerciseManager::_buildExerciseHtml(analyze) + ExerciseManager::_buildExerciseHtml(benefits);
}

QString setsAndReps(const Exercise& exercise)
{
    const int sets = exercise.sets;
    const int reps = exercise.reps;
    // Without a set or a repetition there is nothing to recommend. Negative `reps` must get past
    // this test, since they carry the two special cases below.
    if (sets < 1 || reps == 0)
        return {};
    if (reps == Exercise::kToExhaustion)
        return localized("%1组，每组做到力竭。", "%1 Sets, Do it as long time as you can in each set.").arg(sets);
    // With 3 sets and `reps` of -30 the English text is "3Sets, 30 seconds in each set."
    if (isTimedHold(reps))
        return localized("%1组，每组%2秒", "%1Sets, %2 seconds in each set.").arg(sets).arg(-reps);
    return localized("%1组，每组%2个", "<p>%1 Sets, %2 reps in each set. </p>").arg(sets).arg(reps);
}

QString muscleNames(const QStringList& keys, bool withLink)
{
    QString html;
    for (const QString& key : keys) {
        // The empty entry of a stretch names no muscle, and is not worth an error.
        const QString name = key.isEmpty() ? QString() : MuscleTable::getMuscleName(key);
        // The link carries the key, which is the same in both languages, and shows the translated
        // name.
        html += withLink ? QString("<a href='appmsg://clickExerciseMuscle?MuscleKey=%1'>%2</a>").arg(key, name) : name;
        html += ' ';
    }
    return html;
}

QString chineseBody(const Exercise& exercise, bool withLink)
{
    QString body = htmlSection("起始姿势", paragraphs(exercise.StartPosCN));
    body += htmlSection("动作要领", paragraphs(exercise.HowToCN));
    // The test is made here because `_buildMuscleExplanationHtml` returns at least its heading,
    // even for an exercise without muscles.
    if (!exercise.MainMuscles.isEmpty())
        body += htmlSection("目标肌肉", ExerciseManager::_buildMuscleExplanationHtml(exercise, withLink));
    body += htmlSection("提示", paragraphs(exercise.TipsCN));
    body += htmlSection("推荐组数", setsAndReps(exercise));
    body += htmlSection("深度解析", analysis(exercise.analyzeCN, exercise.BenefitsCN));
    return body;
}

QString englishBody(const Exercise& exercise)
{
    QString body = htmlSection("Start Position", paragraphs(exercise.StartPosEN));
    body += htmlSection("How To", paragraphs(exercise.HowToEN));
    body += htmlSection("Tips", paragraphs(exercise.TipsEN));
    body += htmlSection("Sets And Reps", setsAndReps(exercise));
    body += htmlSection("In-depth Analysis", analysis(exercise.analyzeEN, exercise.BenefitsEN));
    return body;
}

} // namespace

QString ExerciseManager::GetExerciseTipsHtmlString(int exerciseID, bool withLink)
{
    exerciseID = resolved(exerciseID);
    // 0 is left only when nothing plays. It is logged here and returned early, so `findOrLog` does
    // not report it a second time.
    if (exerciseID == 0) {
        logError("GetExerciseTipsHtmlString nil, exerciseID: ", exerciseID);
        return {};
    }
    const Exercise* exercise = findOrLog(exerciseID);
    if (!exercise)
        return {};
    return htmlPageHead() + (isChinese() ? chineseBody(*exercise, withLink) : englishBody(*exercise)) + kPageTail;
}

QString ExerciseManager::getExerciseTips(int actionID)
{
    const Exercise* exercise = findPlayingOrLog(actionID);
    if (!exercise)
        return {};
    // Goes on with the record's own id instead of `actionID`. With kPlaying, the links would
    // otherwise be looked up anew and could belong to another exercise if the figure changed
    // meanwhile. The id is known to the index, so the two link getters do not throw.
    const int id = exercise->ExerciseID;
    const QString path = packagedPagePath(QString::number(id), getExerciseBlog(id), getExerciseVideo(id));
    logInfo("getExerciseTips, URL: ", path, ", actionID: ", id);
    return path;
}

QString ExerciseManager::_buildExerciseHtml(const QStringList& strings)
{
    // The separator closes one paragraph and opens the next, so two texts become two complete
    // paragraphs.
    return strings.isEmpty() ? QString("<p>") : "<p>" + strings.join("</p><p>") + "</p>";
}

QString ExerciseManager::_buildMuscleExplanationHtml(const Exercise& exercise, bool withLink)
{
    // The paragraph is left open, which HTML allows: the next paragraph's opening tag ends it.
    QString html = "<p><b>主要肌肉：</b>" + muscleNames(exercise.MainMuscles, withLink);
    if (!exercise.DetailedMuscles.isEmpty())
        html += "<p><b>次要肌肉：</b>" + muscleNames(exercise.DetailedMuscles, withLink);
    // Fetches the explanation by id through the index, in the current language, so the exercise
    // passed in must be one of the index's records.
    return html + paragraphs(GetMuscleExplanationStrings(exercise.ExerciseID));
}

} // namespace zelmora
