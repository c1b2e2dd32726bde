/*
 * Tests how the running app loads training data at its start and exchanges it with a local test
 * server. The routines, results and program counts sit in static lists that outlive an app, so the
 * fixture resets the counts and the tests use restart() to see what was really stored. Uploads and
 * reports go out over HTTP, which is why the queue is drained before a test looks at the server.
 */
#include "account/AccountView.h"
#include "platform/process/Services.h"
#include "support/AppTest.h"
#include "support/SampleExercises.h"
#include "training/database/LocalRemoteDBManager.h"
#include "training/programs/data/RecommendProgramData.h"
#include "training/records/WorkoutRoutineModel.h"
#include "training/records/WorkoutRoutineResult.h"

#include <QFile>

namespace zelmora {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

/// The training data within the running app: what start-up loads, and what passes to and from the server.
class TrainingInTheApp : public AppTest {
protected:
    TrainingInTheApp()
    {
        // The table is shared by the tests in this process, so a count loaded by an earlier one
        // would still be there. The tests see the unknown count as -1.
        for (RecommendProgram& program : RecommendProgramData::Data)
            program.trainedPeopleCount = RecommendProgram::kUnknownCount;
    }

    static QList<qint64> trainedCounts()
    {
        QList<qint64> counts;
        for (const RecommendProgram& program : RecommendProgramData::Data)
            counts += program.trainedPeopleCount;
        return counts;
    }

    // Adds a routine to the database and to the list in memory, as uploads work on what the app
    // has loaded. A remoteID of 0 marks one that the server does not know yet.
    static void addRoutine(quint64 remoteID = 0)
    {
        WorkoutRoutineModel routine{.goal = kLoseFat, .rate = 2, .sceneVersion = kHome, .gender = kFemale, .age = 1990};
        ASSERT_TRUE(routine.SaveDataToLocalDB());
        // The routine is saved first, so that there is a stored routine for the server's ID to
        // belong to.
        routine.remoteID = remoteID;
        ASSERT_TRUE(routine.SaveRemoteIDToLocalDB());
        WorkoutRoutineModel::workoutRoutineModels.push_back(std::make_shared<WorkoutRoutineModel>(routine));
    }

    static QList<quint64> remoteIDs()
    {
        QList<quint64> ids;
        for (const auto& routine : WorkoutRoutineModel::workoutRoutineModels)
            ids += routine->remoteID;
        return ids;
    }

    // Signs in user 77 unless told otherwise; std::nullopt stands for nobody signed in. The drain
    // lets the answer arrive before the caller checks its effect.
    static void upload(std::optional<User> user = User{.user_id = 77})
    {
        App::gameObjectManager->accountView->user = std::move(user);
        App::gameObjectManager->localRemoteDBManager->SendWorkoutroutineToRemoteDB();
        services().http.drain(10s);
    }
};

TEST_F(TrainingInTheApp, StartUpLoadsRoutinesWorkoutsSetsAndTheCountsOfStartedPrograms)
{
    start();
    addRoutine();
    ASSERT_EQ(WorkoutRoutineResult::save({.routineID = 1}, {{.exerciseID = kPlank}}),
              WorkoutRoutineResult::Saving::Stored);
    using Event = RecommendProgramData::Event;
    // Started is reported twice and each other event once, so the count of 2 expected below can
    // come only from the starts.
    for (const Event event : {Event::Viewed, Event::Started, Event::Started, Event::AddedToMine, Event::Finished})
        RecommendProgramData::report(event, 20003);
    services().http.drain(10s);
    for (const char* action : {"program_view_detail", "program_add_to_my", "program_finished"})
        EXPECT_EQ(server().database().value(QString("SELECT program_id FROM ") + action).toString(), "20003");

    // With the lists emptied, the sizes of 1 after the restart must come from the database and not
    // from what was left in memory.
    WorkoutRoutineModel::workoutRoutineModels.clear();
    WorkoutRoutineResult::workoutRoutineResults.clear();
    WorkoutPlanActionSetResult::allWorkoutPlanActionSetResults.clear();
    restart();
    EXPECT_EQ(WorkoutRoutineModel::workoutRoutineModels.size(), 1);
    EXPECT_EQ(WorkoutRoutineResult::workoutRoutineResults.size(), 1);
    EXPECT_EQ(WorkoutPlanActionSetResult::allWorkoutPlanActionSetResults.size(), 1);
    // Program 20003 is the second in the table. Those that nobody started keep -1 and do not
    // become 0.
    EXPECT_THAT(trainedCounts(), ElementsAre(-1, 2, -1, -1, -1, -1));
}

TEST_F(TrainingInTheApp, ACountThatIsNoNumberEndsThePass)
{
    // The count for 20002 is above 4,294,967,295, so it would not survive a 32-bit integer. The
    // text for 20007 ends the pass, which is why the good numbers for 20004 and 20005 are not
    // taken either.
    server().onGet("/quarbit/program_trained_count", [](const QUrlQuery&) {
        return QJsonObject{{"20002", 5'000'000'000LL}, {"20005", 1}, {"20007", "many"}, {"20004", 3}};
    });
    start();
    EXPECT_THAT(trainedCounts(), ElementsAre(5'000'000'000, -1, -1, -1, -1, -1));
}

TEST_F(TrainingInTheApp, TheAppStartsOnADamagedDatabaseWithNewRecords)
{
    QFile file(dataFile("Quarbit.db"));
    // The file stays open while the app starts, so without the flush the bytes could still sit in
    // the buffer. A run of x lacks the header that SQLite expects.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(QByteArray(5000, 'x')) && file.flush());
    start();
    // The start brings up a dialog, which has to be confirmed before the home page can be checked.
    app().tap("okButton");
    EXPECT_TRUE(seesText("No Workout Program Yet."));
    EXPECT_THAT(log().filter("Open database failed, "), testing::IsEmpty());
}

TEST_F(TrainingInTheApp, TheUploadSendsOnlyASignedInUsersNewRoutinesAndKeepsTheirServerIds)
{
    start();
    // The first routine already has a server ID and must not be sent; the second has none and is
    // the one whose local_id is "2" below.
    addRoutine(42);
    addRoutine();
    upload(std::nullopt);
    EXPECT_TRUE(server().requests("send_workoutroutine").isEmpty());

    upload();
    ASSERT_EQ(server().requests("send_workoutroutine").size(), 1);
    // The body is compared as text, so the order of the fields counts as well. Numbers travel as
    // strings and texts that were never set as null.
    EXPECT_EQ(server().requests("send_workoutroutine")[0].body.toStdString(),
              R"({"user_id":"77","local_id":"2","goal":"2","rate":"2","sceneVersion":"3","gender":"2","age":"1990",)"
              R"("weightUnit":"kg","title":null,"notes":null,"description":null,"createTimestamp":"0",)"
              R"("placeholder1":"0","placeholder2":"0","placeholder3":"0"})");
    restart();
    // The IDs are read after a restart, so the server's 1 must have been stored, and 42 left
    // alone.
    EXPECT_THAT(remoteIDs(), ElementsAre(42, 1));
}

TEST_F(TrainingInTheApp, AnUploadWithoutAUsableAnswerLeavesTheRoutineToBeSentAgain)
{
    start();
    addRoutine();
    // Each round leaves the remoteID at 0, so the next upload sends the same routine again: two
    // moods here and two answers below make the four requests.
    for (const auto mood : {LocalServer::Mood::Failing, LocalServer::Mood::Nonsense}) {
        server().setMood(mood);
        upload();
    }
    server().setMood(LocalServer::Mood::Working);
    // Both answers claim success, yet the first has -1 for an ID and the second lacks
    // workoutroutine_exist, so neither ID may be kept.
    for (const QJsonObject& answer :
         {QJsonObject{{"success", true}, {"workoutroutine_exist", false}, {"workoutroutine_id", -1}},
          QJsonObject{{"success", true}, {"workoutroutine_id", 5}}}) {
        // The handler stays registered after its round, so it holds its own copy of the answer.
        server().onAction("send_workoutroutine", [answer](const QJsonObject&) { return answer; });
        upload();
    }
    EXPECT_EQ(server().requests("send_workoutroutine").size(), 4);
    EXPECT_THAT(remoteIDs(), ElementsAre(0));
}

} // namespace
} // namespace zelmora
