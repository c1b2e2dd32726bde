#pragma once

#include "app/navigation/ListViewManager.h"
#include "catalogue/bodyparts/BodyPartTable.h"
#include "catalogue/exercises/ExerciseManager.h"
#include "explore/human/AnimationManager.h"
#include "platform/Language.h"
#include "support/AppTest.h"
#include "support/SampleExercises.h"

namespace zelmora {

/// A journey through the catalogue's lists and the exercise panel, in both languages.
class BrowsingTest : public BilingualTest {
protected:
    static QString nameOf(int exerciseID) { return ExerciseManager::getExerciseName(exerciseID); }
    static int playing() { return App::animationManager->currentExerciseID; }

    /// Submits the text in the search field that is in sight, in place of what that holds.
    void search(const QString& text)
    {
        for (const char* clearButton : {"closeSearchButton", "closeSearchInputFieldButton"}) {
            if (sees(clearButton))
                app().tap(clearButton);
        }
        app().tap("searchInputField");
        app().type(text);
        app().pressKey(Qt::Key_Return);
    }

    /// By name and text both, since the search field or another button may show the same text.
    void tapRow(const QString& rowName, const QString& text)
    {
        for (const SeenControl& control : app().screen()) {
            if (control.name == rowName && control.text == text)
                return app().tap(control.touchPoint);
        }
        throw Failure("No " + rowName + " shows " + text);
    }
    void tapExercise(const QString& name) { tapRow("exerciseColumnRow", name); }
    void tapBodyPart(const QString& key) { tapRow("bodyPartColumnRow", BodyPartTable::getBodyPartName(key)); }

    /// From the home page, by way of the two-column page.
    void openExercise(int exerciseID)
    {
        app().tap("exerciseButtonNew");
        search(nameOf(exerciseID));
        tapExercise(nameOf(exerciseID));
        ASSERT_EQ(playing(), exerciseID);
    }
};

} // namespace zelmora
