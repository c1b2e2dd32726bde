#pragma once

#include "catalogue/exercises/ExerciseManager.h"
#include "catalogue/muscles/MuscleTable.h"
#include "support/AppTest.h"
#include "support/SampleExercises.h"

#include <utility>

namespace zelmora {

/// The catalogue as the screens find it, in English. Most of it works without starting the app.
class CatalogueTest : public AppTest {
protected:
    CatalogueTest() { MuscleTable::addArticleMuscles(); }
    ~CatalogueTest() override { ExerciseManager::playingExerciseID = {}; }

    void useChinese() { setLanguage(Language::Chinese); }

    void play(int exerciseID)
    {
        ExerciseManager::playingExerciseID = [exerciseID] { return exerciseID; };
    }

    /// The lines logged since the last call.
    QStringList takeLog()
    {
        const QStringList lines = log();
        return lines.mid(std::exchange(m_linesTaken, lines.size()));
    }

private:
    qsizetype m_linesTaken = 0;
};

} // namespace zelmora
