/*
 * Builds the HTML pages from source texts and writes them under the `pages/` assets. `bakePages`
 * reads the facts, has `musclePages` join each row of the muscle table to its block of facts, and
 * writes the map that comes back; then it wraps the guides in a template of their own and copies
 * the style sheet. The muscle pages are complete in memory before the first is written, so missing
 * facts throw while the output is still untouched.
 */
#include "pages/Pages.h"

#include "BakeError.h"
#include "Files.h"
#include "Folders.h"
#include "catalogue/data/Tables.h"
#include "pages/PageTemplate.h"

#include <QDir>

namespace zelmora::bake {
namespace {

const SourceLine& factsOf(const QString& muscleKey, const QString& language, const std::vector<SourceLine>& facts)
{
    for (const SourceLine& muscle : facts) {
        // A muscle without the wanted language does not end the search, so its two languages may
        // stand under separate `muscle` lines.
        if (muscle.words != QStringList{"muscle", muscleKey})
            continue;
        for (const SourceLine& block : muscle.children) {
            if (block.keyword() == language)
                return block;
        }
    }
    throw BakeError(
        QString("the muscle table promises a page on %1 in %2, but it has no facts").arg(muscleKey, language));
}

QString textOf(const SourceLine& fact)
{
    QString text = fact.text.sliced(fact.keyword().size()).trimmed();
    for (const SourceLine& continuation : fact.children)
        text += ' ' + continuation.text;
    return text;
}

QString musclePage(const QString& name, const QString& root, const SourceLine& facts, const QString& pageTemplate)
{
    // The facts go in after these two, so a fact with the keyword `name` or `root` replaces the
    // value here, and the last of several facts with one keyword wins.
    QHash<QString, QString> fields{{"name", name.toHtmlEscaped()}, {"root", root}};
    for (const SourceLine& fact : facts.children)
        fields[fact.keyword()] = textOf(fact).toHtmlEscaped();
    try {
        return fillTemplate(pageTemplate, facts.keyword(), fields);
    } catch (const BakeError& error) {
        facts.fail(error.what());
    }
}

QString pageSource(const QString& name)
{
    return QString::fromUtf8(readFile(sourcePath("pages/" + name)));
}

void writePage(const QString& path, const QString& text)
{
    writeFile(assetPath("pages/" + path), text.toUtf8());
}

} // namespace

std::map<QString, QString> musclePages(const std::vector<Muscle>& muscles, const std::vector<SourceLine>& facts,
                                       const QString& pageTemplate)
{
    std::map<QString, QString> pages;
    for (const Muscle& muscle : muscles) {
        const auto add = [&](const QString& language, MusclePage place, const QString& name) {
            if (place == MusclePage::None)
                return;
            // A page in the folder lies one level deeper and needs `../` to reach the root:
            // `soleus` gives `Muscles/soleus_EN.html` there and `soleus_EN.html` otherwise.
            const bool isInFolder = place == MusclePage::InMusclesFolder;
            const QString path = QString("%1%2_%3.html").arg(isInFolder ? "Muscles/" : "", muscle.key, language);
            pages[path] = musclePage(name, isInFolder ? "../" : "", factsOf(muscle.key, language, facts), pageTemplate);
        };
        add("CN", muscle.hasInfoCN, muscle.NameCN);
        add("EN", muscle.hasInfoEN, muscle.NameEN);
    }
    return pages;
}

void bakePages(const QStringList&)
{
    const std::vector<SourceLine> facts = readSources(sourcePath("pages/muscles"), "*.txt");
    for (const auto& [path, page] : musclePages(muscleRows(), facts, pageSource("muscle.html")))
        writePage(path, page);

    const QString guideTemplate = pageSource("guide.html");
    for (const QString& guide : QDir(sourcePath("pages/guides")).entryList({"*.html"})) {
        // Any guide whose name does not end in `_CN.html` counts as English. Its content goes in
        // unescaped, since it is HTML already.
        const QString language = guide.endsWith("_CN.html") ? "CN" : "EN";
        writePage(guide, fillTemplate(guideTemplate, language, {{"content", pageSource("guides/" + guide)}}));
    }

    writePage("style.css", pageSource("style.css"));
}

} // namespace zelmora::bake
