/*
 * Turns command arguments into rehearsed clips, prints what their checks found and draws them into
 * numbered PNG files. One list of rehearsals runs through all steps: it is reported, rid of
 * entries without a clip, shuffled if the run is blind, and drawn. Nothing may reorder the list
 * after the shuffle, because the key file and the captions both count rows by their place in it.
 */
#include "sheets/ContactSheets.h"

#include "BakeError.h"
#include "Files.h"
#include "Folders.h"
#include "sheets/Measurements.h"
#include "sheets/SheetRow.h"

#include <QCommandLineParser>
#include <QDir>
#include <QtConcurrent>

#include <cstdio>
#include <numeric>
#include <random>

namespace zelmora::bake {
namespace {

constexpr std::size_t kRowsPerSheet = 4;

struct Options {
    QStringList choice;
    QString name;
    QString closeUp;
    bool isStudy = false;
    bool isBlind = false;
    bool printsNumbers = false;
    bool onlyChecks = false;
};

Options readOptions(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.addOptions({{"name", {}, "name"},
                       {"close", {}, "point"},
                       QCommandLineOption("study"),
                       QCommandLineOption("blind"),
                       QCommandLineOption("numbers"),
                       QCommandLineOption("check")});
    // The parser takes the first entry for the program's name and skips it, so one is put in front
    // of the real arguments.
    if (!parser.parse(QStringList("sheets") + arguments))
        throw BakeError(parser.errorText());
    // A close-up is a kind of study, so giving a point switches the study on as well. An explicit
    // name wins over the one that a blind run would get.
    return {.choice = parser.positionalArguments(),
            .name = parser.isSet("name")    ? parser.value("name")
                    : parser.isSet("blind") ? "blind"
                                            : "motions",
            .closeUp = parser.value("close"),
            .isStudy = parser.isSet("study") || parser.isSet("close"),
            .isBlind = parser.isSet("blind"),
            .printsNumbers = parser.isSet("numbers"),
            .onlyChecks = parser.isSet("check")};
}

void print(const QString& text)
{
    std::puts(qUtf8Printable(text));
}

/// The exercises that ids and body parts such as "Upper_Leg" name, or all of them.
std::vector<Exercise> choose(const QStringList& choice)
{
    const std::vector<Exercise> all = performedExercises();
    std::vector<Exercise> chosen;
    for (const QString& word : choice) {
        const std::size_t before = chosen.size();
        // A body part matches by its tail after an underscore, whatever the case: "leg" finds a
        // part ending in "_Leg". An exercise that two words match is listed twice.
        std::ranges::copy_if(all, std::back_inserter(chosen), [&](const Exercise& exercise) {
            return exercise.ExerciseID == word.toInt() || exercise.bodyPart.endsWith('_' + word, Qt::CaseInsensitive);
        });
        // Tested word by word, so one misspelt word stops the run even if the others found
        // something.
        if (chosen.size() == before)
            throw BakeError(word + " is no exercise of its own and no body part");
    }
    return choice.isEmpty() ? all : chosen;
}

QString titleOf(const Exercise& exercise)
{
    // Both names go into one call, so a percent sign followed by a digit in the first name is not
    // taken for a placeholder of the second.
    return QStringLiteral("%1  %2  %3").arg(exercise.ExerciseID).arg(exercise.NameEN, exercise.NameCN);
}

void report(const std::vector<Rehearsal>& rehearsals, const Options& options)
{
    int faulty = 0;
    for (const Rehearsal& rehearsal : rehearsals) {
        // A rehearsal may have come out without a clip, and then there is nothing to measure. The
        // last line break is chopped because print adds one.
        if (options.printsNumbers && rehearsal.clip)
            print(titleOf(rehearsal.exercise) + '\n'
                  + measurementsOf(*rehearsal.clip, Performer::male().landmarks()).chopped(1));
        std::ranges::for_each(rehearsal.report(), print);
        // Counts clips rather than faults: a clip with three faults adds one.
        faulty += !rehearsal.faults.isEmpty();
    }
    print(QStringLiteral("%1 of %2 clips have faults").arg(faulty).arg(rehearsals.size()));
}

/// Shuffles the rows, and writes which is which to a file of its own.
void shuffle(std::vector<Rehearsal>& rehearsals, const QString& keyPath)
{
    std::ranges::shuffle(rehearsals, std::mt19937(std::random_device()()));
    QString key;
    // Rows are numbered from 1 here and in the captions of draw, so that the key fits the
    // pictures.
    for (std::size_t row = 0; row < rehearsals.size(); ++row)
        key += QStringLiteral("%1\t%2\n").arg(row + 1).arg(titleOf(rehearsals[row].exercise));
    writeFile(keyPath, key.toUtf8());
}

void draw(const std::vector<Rehearsal>& rehearsals, const Options& options, const QString& stem)
{
    // Maps over indices instead of rehearsals because a blind caption needs the row's number. The
    // result keeps the order of the indices, whichever row is finished first.
    std::vector<std::size_t> indices(rehearsals.size());
    std::iota(indices.begin(), indices.end(), 0);
    const auto rows = QtConcurrent::blockingMapped<std::vector<QImage>>(indices, [&](std::size_t index) {
        const Rehearsal& rehearsal = rehearsals[index];
        const QString caption = options.isBlind ? QString::number(index + 1) : titleOf(rehearsal.exercise);
        return options.isStudy ? drawStudy(rehearsal, caption, options.closeUp) : drawContactRow(rehearsal, caption);
    });

    const std::size_t perSheet = options.isStudy ? 1 : kRowsPerSheet;
    for (std::size_t first = 0; first < rows.size(); first += perSheet) {
        const QString path = QStringLiteral("%1-%2.png").arg(stem).arg(first / perSheet + 1, 2, 10, QChar('0'));
        // The last sheet may be shorter: with 10 rows and 4 to a sheet, first = 8 leaves min(4, 2)
        // = 2 rows, and 8 / 4 + 1 names the file "-03".
        writePng(path, stacked(std::span(rows).subspan(first, std::min(perSheet, rows.size() - first))));
        print(path);
    }
}

} // namespace

void drawContactSheets(const QStringList& arguments)
{
    const Options options = readOptions(arguments);
    std::vector<Rehearsal> rehearsals = rehearse(MotionBook::fromSources(), choose(options.choice));
    report(rehearsals, options);
    if (options.onlyChecks)
        return;
    // Has to come after the report, which counts these too, and before drawing, which dereferences
    // the clip.
    std::erase_if(rehearsals, [](const Rehearsal& rehearsal) { return !rehearsal.clip; });

    QDir folder(buildPath("sheets"));
    // A run with fewer sheets than the last would otherwise leave the old higher numbers among the
    // new ones. The two question marks match the two digits that draw writes.
    for (const QString& stale : folder.entryList({options.name + "-??.png"}))
        folder.remove(stale);
    if (options.isBlind)
        shuffle(rehearsals, folder.filePath(options.name + "-key.txt"));
    draw(rehearsals, options, folder.filePath(options.name));
}

} // namespace zelmora::bake
