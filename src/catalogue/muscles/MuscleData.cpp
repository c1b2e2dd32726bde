/*
 * Builds the page for a muscle article out of the paragraphs stored in a keyed table. GetHtml
 * joins the page head, three sections and the closing tags; a section without paragraphs drops out
 * together with its heading, because _buildHtml then returns empty text.
 */
#include "catalogue/muscles/MuscleData.h"

#include "catalogue/data/Tables.h"
#include "catalogue/pages/Pages.h"
#include "platform/Language.h"

namespace zelmora {
namespace {

QString section(const QString& heading, const QStringList& paragraphs)
{
    return htmlSection(heading, MuscleData::_buildHtml(paragraphs));
}

} // namespace

const KeyedTable<MuscleData, &MuscleData::MuscleKey> MuscleData::Data{muscleArticles()};

QString MuscleData::GetName() const
{
    return localized(NameCN, NameEN);
}

QString MuscleData::GetHtml() const
{
    const QString chinese = section("简介", IntroductionCN) + section("主要功能", KeyFunctionCN)
                            + section("锻炼方法和益处", ExerciseMethodCN);
    const QString english = section("Introduction", IntroductionEN) + section("Key functions", KeyFunctionEN)
                            + section("Exercise methods and benefits", ExerciseMethodEN);
    return htmlPageHead("\n") + localized(chinese, english) + "\n</body>\n</html>";
}

QString MuscleData::_buildHtml(const QStringList& paragraphs)
{
    QString html;
    // Paragraphs go in unescaped, so markup in them takes effect and a literal "<" has to be
    // written as an entity.
    for (const QString& paragraph : paragraphs)
        html += "<p>" + paragraph + "</p>";
    return html;
}

} // namespace zelmora
