#include "app/home/MainPanel.h"

#include "app/GameObjectManager.h"
#include "app/dialogs/ModalWindows.h"
#include "history/RoutineHistoryDetailDataView.h"
#include "platform/Language.h"
#include "platform/Settings.h"
#include "platform/process/Services.h"
#include "platform/storage/DamagedFile.h"
#include "platform/storage/PrivateFile.h"
#include "training/database/LeftOutRows.h"
#include "training/player/WorkoutPlansView.h"
#include "training/records/WorkoutRoutineModel.h"
#include "training/records/WorkoutRoutineResult.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

namespace zelmora {

namespace {

using Outcome = TrainingDatabase::Inspection::Outcome;

/// Often enough that the pages fill soon after the other program lets go, and seldom enough to cost nothing.
constexpr double kSecondsBetweenTries = 3;

void offerToResume()
{
    WorkoutPlansView& player = *App::gameObjectManager->workoutPlansView;
    // Records read while a workout runs: its own saved state is not one to offer, but what waits is stored.
    if (player.workout())
        player.storeKeptWorkouts();
    else
        player.LoadRoutineStatusData();
}

void offerToResumeWithoutTheRoutines()
{
    App::gameObjectManager->workoutPlansView->LoadRoutineStatusData(false);
}

/// The name of the copy of damaged records that the user was last told of.
constexpr auto kToldDamagedCopy = "toldDamagedRecords";

/// The copy of damaged records, set aside now or at an earlier start, that the user has not seen yet: until they
/// have, each start tells of it, so that an app ended before it was told still tells.
std::optional<QString> untoldDamagedCopy(const TrainingDatabase::Inspection& inspection)
{
    const std::optional<QString> copy = inspection.outcome == Outcome::Renewed
                                            ? std::optional(inspection.damagedCopy)
                                            : lastDamagedCopy(TrainingDatabase::path());
    if (!copy || QFileInfo(*copy).fileName() == services().preferences.getString(kToldDamagedCopy))
        return std::nullopt;
    return QFileInfo(*copy).fileName();
}

/// The names of the copies of other damaged files that the user has seen, one a line.
constexpr auto kToldDamagedFiles = "toldDamagedFiles";

QStringList toldDamagedFiles()
{
    return services().preferences.getString(kToldDamagedFiles).split(u'\n', Qt::SkipEmptyParts);
}

/// The copies of damaged files in the data folder, other than the records', which their own dialog tells of.
QStringList damagedFilesInDataFolder()
{
    const QString records = QFileInfo(TrainingDatabase::path()).fileName();
    QStringList copies;
    for (const QString& name : QDir(Settings::current().dataDir).entryList({"*.damaged", "*.damaged.*"}, QDir::Files)) {
        // The password kept beside a copy is told with the copy.
        if (!name.startsWith(records) && !name.endsWith(".password"))
            copies += name;
    }
    return copies;
}

/// Once seen, a copy is not told again; the names of copies that the user has since removed are let go.
void noteDamagedFilesTold(const QStringList& names)
{
    const QStringList present = damagedFilesInDataFolder();
    QStringList told;
    for (const QString& name : toldDamagedFiles() + names) {
        if (present.contains(name) && !told.contains(name))
            told += name;
    }
    services().preferences.setString(kToldDamagedFiles, told.join(u'\n'));
}

/// The names of the data files that cannot be used which the user has seen, one a line.
constexpr auto kToldUnusableFiles = "toldUnusableFiles";

QStringList toldUnusableFiles()
{
    return services().preferences.getString(kToldUnusableFiles).split(u'\n', Qt::SkipEmptyParts);
}

/// A file that cannot be used is told once for as long as it stays so; one that has since been put right, or
/// removed, is let go, so that it is told again should it become unusable once more.
void noteUnusableFilesTold(const QStringList& names)
{
    QStringList told;
    for (const QString& name : toldUnusableFiles() + names) {
        if (!told.contains(name) && !isUsableFile(Settings::current().dataFile(name)))
            told += name;
    }
    if (told != toldUnusableFiles())
        services().preferences.setString(kToldUnusableFiles, told.join(u'\n'));
}

QString quotedLines(const QStringList& names)
{
    QStringList quoted;
    for (const QString& name : names)
        quoted += "“" + name + "”";
    return quoted.join("\n");
}

/// Tells of the data files that are left where they are because they cannot be used, each once.
void tellOfUnusableFiles()
{
    if (!hasUnusableFilesToTell())
        return;
    const QStringList told = toldUnusableFiles();
    QStringList odd;
    QStringList unreadable;
    for (const UnusableFile& file : takeUnusableFilesToTell()) {
        const QString name = QFileInfo(file.path).fileName();
        if (told.contains(name) || odd.contains(name) || unreadable.contains(name))
            continue;
        (file.why == Unusable::NotAPlainFile ? odd : unreadable) += name;
    }
    QStringList paragraphs;
    if (!odd.isEmpty())
        paragraphs += localized("部分数据文件不是普通文件，无法使用，已在数据文件夹中原样保留：\n%1。",
                                "Some of your data files are not plain files, so they cannot be used. They are left "
                                "as they are in the data folder:\n%1.")
                          .arg(quotedLines(odd));
    if (!unreadable.isEmpty())
        paragraphs += localized("部分数据文件暂时无法读取，已在数据文件夹中原样保留：\n%1。",
                                "Some of your data files cannot be read now. They are left as they are in the data "
                                "folder:\n%1.")
                          .arg(quotedLines(unreadable));
    if (paragraphs.isEmpty())
        return;
    confirm({.content = paragraphs.join("\n\n"), .hasCancel = false, .onOk = [names = odd + unreadable] {
                 noteUnusableFilesTold(names);
             }});
}

/// Why the records cannot be read, in a sentence that ends with what the user can do about it.
QString whyUnreadable(const TrainingDatabase::Inspection& inspection)
{
    if (inspection.isDamaged) {
        switch (inspection.outcome) {
        case Outcome::DiskFull:
            return localized("训练记录已损坏，而磁盘已满，暂时无法新建一份记录。记录没有被移动或改动。"
                             "请清理出一些空间后点按“重试”。",
                             "Your training records are damaged, and the disk is too full to begin new ones. Nothing "
                             "has been moved or changed. Free some space, then tap Try Again.");
        case Outcome::ReadOnlyFolder:
            return localized("训练记录已损坏，而其所在的文件夹无法写入，暂时无法新建一份记录。记录没有被移动或改动。",
                             "Your training records are damaged, and their folder cannot be written to, so new ones "
                             "cannot be begun. Nothing has been moved or changed.");
        default:
            return localized("训练记录已损坏，暂时无法新建一份记录。记录没有被移动或改动。",
                             "Your training records are damaged, and new ones cannot be begun now. Nothing has been "
                             "moved or changed.");
        }
    }
    switch (inspection.outcome) {
    case Outcome::Locked:
        return localized("训练记录正被另一个程序占用，暂时无法读取，记录本身没有任何改动。请关闭该程序后点按“重试”。",
                         "Your training records are in use by another program and cannot be read now. Nothing in "
                         "them has changed. Close that program, then tap Try Again.");
    case Outcome::DiskFull:
        return localized("磁盘已满，训练记录暂时无法读取，记录本身没有任何改动。请清理出一些空间后点按“重试”。",
                         "The disk is full, so your training records cannot be read now. Nothing in them has "
                         "changed. Free some space, then tap Try Again.");
    case Outcome::ReadOnlyFolder:
        return localized("训练记录所在的文件夹无法写入，暂时无法读取记录，记录本身没有任何改动。",
                         "The folder of your training records cannot be written to, so they cannot be read now. "
                         "Nothing in them has changed.");
    case Outcome::NotAFolder:
        return localized("训练记录的存放位置不是一个文件夹，暂时无法读取记录，记录本身没有任何改动。",
                         "The place of your training records is not a folder, so they cannot be read now. Nothing in "
                         "them has changed.");
    case Outcome::NotAPlainFile:
        return localized("训练记录“%1”不是一个普通文件，无法使用，已原样保留。请把它移走或换成原来的记录后点按“重试”。",
                         "Your training records “%1” are not a plain file, so they cannot be used. They are left "
                         "as they are. Move them away or put the records back, then tap Try Again.")
            .arg(QFileInfo(TrainingDatabase::path()).fileName());
    default:
        return localized("训练记录暂时无法读取，记录本身没有任何改动。",
                         "Your training records cannot be read now. Nothing in them has changed.");
    }
}

/// What keeps the records that are shown from being whole, or from taking what is stored.
QString whatIsAmiss(TrainingDatabase::Inspection::Flaw flaw)
{
    using Flaw = TrainingDatabase::Inspection::Flaw;
    if (flaw == Flaw::ReadOnly) {
        return localized("训练记录所在的文件夹无法写入，新的训练将无法保存。已有的记录照常显示，记录本身没有任何改动。",
                         "The folder of your training records cannot be written to, so new workouts cannot be "
                         "saved. The records you have are shown, and nothing in them has changed.");
    }
    return localized("训练记录中有一部分的格式与本应用不符，无法修复。能读取的记录已照常显示，记录本身没有任何改动。",
                     "Part of your training records is not laid out as the app keeps it, and cannot be mended. "
                     "What can be read is shown, and nothing in them has changed.");
}

/// A digest of the flaw that the user was last told of.
constexpr auto kToldFlaw = "toldTrainingRecordsFlaw";

QString digestOf(const QString& text)
{
    return QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex();
}

/// A folder that cannot be written to is told at every start, since no workout can be saved until it can; a table
/// that cannot be mended, once until the user has seen it, since what can be read is shown and the user may have no
/// way to mend it.
void tellOfFlaw(const TrainingDatabase::Inspection& inspection, bool& hasTold)
{
    using Flaw = TrainingDatabase::Inspection::Flaw;
    // Once a run, where the records are read again after a while in the background.
    if (inspection.flaw == Flaw::None || std::exchange(hasTold, true))
        return;
    if (inspection.flaw == Flaw::ReadOnly) {
        confirm({.content = whatIsAmiss(inspection.flaw), .hasCancel = false});
        return;
    }
    const QString digest = digestOf(inspection.flawReason);
    if (services().preferences.getString(kToldFlaw) == digest)
        return;
    confirm({.content = whatIsAmiss(inspection.flaw), .hasCancel = false, .onOk = [digest] {
                 services().preferences.setString(kToldFlaw, digest);
             }});
}

/// A digest of the rows that were left out the last time the user was told of them.
constexpr auto kToldLeftOutRows = "toldLeftOutRecords";

/// The rows stay in the file as they are, so they are told once until the user has seen them, as a copy set aside
/// is: telling at every start would say nothing new. Other rows found damaged later are told again.
void tellOfLeftOutRows()
{
    const QStringList rows = takeLeftOutRows();
    if (rows.isEmpty())
        return;
    const QString digest = digestOf(rows.join(u'\n'));
    if (services().preferences.getString(kToldLeftOutRows) == digest)
        return;
    confirm({.content = localized("部分训练记录已损坏，无法显示，已略过。其余记录照常显示，记录本身没有任何改动。",
                                  "Part of your training records is damaged and is left out. The rest is shown, and "
                                  "nothing in them has changed."),
             .hasCancel = false,
             .onOk = [digest] { services().preferences.setString(kToldLeftOutRows, digest); }});
}

} // namespace

void MainPanel::loadTrainingRecords(WorkoutPlanActionSetResult::Stored sets)
{
    WorkoutRoutineModel::LoadHomeDataFromLocalDB();
    WorkoutRoutineResult::LoadWorkoutRoutineResults();
    WorkoutPlanActionSetResult::adopt(std::move(sets));
}

void MainPanel::showWhetherTrainingRecordsAreRead(bool areRead)
{
    m_haveTriedRecords = true;
    m_recordsAreUnreadable = !areRead;
    UpdateUILanguage();
    LoadMyProgramDataAndView();
    App::gameObjectManager->routineHistoryDetailDataView->RetrieveDataAndUpdate(
        WorkoutRoutineResult::workoutRoutineResults);
}

void MainPanel::tellOfTrainingRecords(const TrainingDatabase::Inspection& inspection)
{
    switch (inspection.outcome) {
    case Outcome::Whole:
    case Outcome::Renewed: {
        // Before the rest, whose dialogs wait behind these.
        tellOfFlaw(inspection, m_hasToldFlaw);
        tellOfLeftOutRows();
        const std::optional<QString> copy = untoldDamagedCopy(inspection);
        if (!copy) {
            offerToResume();
            return;
        }
        // The name on a line of its own, where it is not broken.
        confirm({.content = localized("训练记录已损坏，无法读取，已为您新建一份空白记录。\n原有记录保留在数据文件夹中，"
                                      "文件名为\n“%1”。",
                                      "Your training records were damaged and could not be read, so new, empty ones "
                                      "were begun.\nThe old records are kept in the data folder as\n“%1”.")
                                .arg(*copy),
                 .hasCancel = false,
                 .onOk = [copy] {
                     services().preferences.setString(kToldDamagedCopy, *copy);
                     offerToResume();
                 }});
        return;
    }
    default:
        // A workout of the user's own routines can be resumed only once the routines have been read.
        confirm({.content = whyUnreadable(inspection),
                 .ok = localized("重试", "Try Again"),
                 .cancel = localized("稍后", "Later"),
                 .onOk = [this] { readTrainingRecordsAgain(true); },
                 .onCancel =
                     [this] {
                         offerToResumeWithoutTheRoutines();
                         readTrainingRecordsUntilSound();
                     }});
        return;
    }
}

void MainPanel::readTrainingRecordsAgain(bool tellWhenUnreadable)
{
    m_tellWhenUnreadable |= tellWhenUnreadable;
    RecordKeeper::current()->look([this](RecordKeeper::Reading reading) {
        const bool areRead = reading.inspection.isReadable();
        // As the look ends, so that what was read never takes the place of what is stored after it.
        if (areRead)
            loadTrainingRecords(std::move(reading.sets));
        if (areRead || m_recordsAreUnreadable)
            showWhetherTrainingRecordsAreRead(areRead);
        if (areRead || std::exchange(m_tellWhenUnreadable, false))
            tellOfTrainingRecords(reading.inspection);
    });
}

bool MainPanel::trainingRecordsNeedAnotherLook() const
{
    const RecordKeeper& records = *RecordKeeper::current();
    return m_recordsAreUnreadable || !records.isSound() || records.hasHeld();
}

Task MainPanel::readTrainingRecordsWhenTheyCanBe()
{
    // On the frame loop's clock, which stands still in the background.
    while (trainingRecordsNeedAnotherLook()) {
        co_await Seconds{kSecondsBetweenTries};
        readTrainingRecordsAgain(false);
    }
    m_isRetryingRecords = false;
}

void MainPanel::readUnreadableTrainingRecords()
{
    if (m_isRetryingRecords)
        readTrainingRecordsAgain(false);
}

void MainPanel::readTrainingRecordsUntilSound()
{
    if (!std::exchange(m_isRetryingRecords, true))
        startTask(readTrainingRecordsWhenTheyCanBe());
}

void MainPanel::tellOfDamagedFiles()
{
    // After the records are told, whose dialog would take the place of this one.
    if (!m_haveTriedRecords || App::gameObjectManager->modalWindows->isAsking())
        return;
    // Copies set aside by an earlier start that was ended before the user saw them are told as those of this one.
    if (!std::exchange(m_haveLookedForDamagedFiles, true)) {
        for (const QString& name : damagedFilesInDataFolder())
            tellOfDamagedCopy(Settings::current().dataFile(name));
        // A file put right since it was told is told again should it go wrong once more.
        noteUnusableFilesTold({});
    }
    if (!hasDamagedCopiesToTell()) {
        tellOfUnusableFiles();
        return;
    }
    const QStringList told = toldDamagedFiles();
    QStringList names;
    for (const QString& copy : takeDamagedCopiesToTell()) {
        const QString name = QFileInfo(copy).fileName();
        if (!told.contains(name) && !names.contains(name))
            names += name;
    }
    if (names.isEmpty()) {
        tellOfUnusableFiles();
        return;
    }
    QStringList quoted;
    for (const QString& name : names)
        quoted += "“" + name + "”";
    confirm({.content = localized("部分已保存的数据已损坏，无法读取。\n原有数据保留在数据文件夹中，文件名为\n%1。",
                                  "Some of your saved data was damaged and could not be read.\nIt is kept in the data "
                                  "folder as\n%1.")
                            .arg(quoted.join("\n")),
             .hasCancel = false,
             .onOk = [names] { noteDamagedFilesTold(names); }});
}

} // namespace zelmora
