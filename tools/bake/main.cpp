/*
 * Runs one step of the asset bake, chosen by the first command-line argument. A table pairs each
 * step's name with its summary and function, and serves both the lookup and the usage text. The
 * chosen function gets the arguments after the name and reports failure by throwing. The exit code
 * is 0 when the step returns, 1 when it throws a standard exception, and 2 when the name is
 * missing or unknown.
 */
#include "anatomy/AnatomySteps.h"
#include "equipment/EquipmentSteps.h"
#include "images/ImageSteps.h"
#include "motion/MotionSteps.h"
#include "pages/Pages.h"
#include "sheets/ContactSheets.h"

#include <QException>
#include <QGuiApplication>
#include <QStringList>

#include <cstdio>
#include <exception>
#include <vector>

namespace {

/// A sub-command. It is given the arguments after its name, and throws when it fails.
struct Step {
    const char* name;
    const char* summary;
    void (*run)(const QStringList& arguments);
};

const std::vector<Step> kSteps = {
    {"equipment", "the equipment and the small props", zelmora::bake::bakeEquipment},
    {"equipment-sheet", "[PIECE...] a contact sheet of the equipment", zelmora::bake::drawEquipmentSheet},
    {"figure", "the skinned figure, its tap regions and its textures", zelmora::bake::bakeFigure},
    {"muscles", "the muscle model", zelmora::bake::bakeMuscles},
    {"anatomy-sheets", "[SHEET...] contact sheets of the figure and the muscles", zelmora::bake::drawAnatomySheets},
    {"controllers", "the checked clips of all exercises", zelmora::bake::bakeControllers},
    {"sheets", "[ID|BODY_PART...] contact sheets of the clips", zelmora::bake::drawContactSheets},
    {"pages", "the muscle pages and the training guides", zelmora::bake::bakePages},
    {"images", "the icons, body-part tiles, program cards and the logo", zelmora::bake::bakeImages},
};

int printUsage()
{
    std::fputs("usage: bake STEP [ARGUMENT...]\n\n", stderr);
    for (const Step& step : kSteps)
        std::fprintf(stderr, "  %-18s %s\n", step.name, step.summary);
    return 2;
}

void run(const Step& step, const QStringList& arguments)
{
    // Without the unwrapping, `main` would still catch the wrapper as a `std::exception`, but
    // would print its generic text and not the worker's own message.
    try {
        step.run(arguments);
    } catch (const QUnhandledException& wrapper) {
        // Qt Concurrent wraps what a worker thread throws.
        std::rethrow_exception(wrapper.exception());
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Captions need fonts, and fonts need an application, but nothing here needs a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt picks its platform plugin while this is constructed, so the variable has to be set
    // before.
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();

    for (const Step& step : kSteps) {
        // `value(1)` is an empty string when no argument was given, which matches no step and so
        // ends at the usage text. For `bake sheets 12 40`, it is `sheets`, and `mid(2)` passes on
        // `12` and `40`.
        if (arguments.value(1) != step.name)
            continue;
        try {
            run(step, arguments.mid(2));
            return 0;
        } catch (const std::exception& error) {
            std::fprintf(stderr, "bake %s: %s\n", step.name, error.what());
            return 1;
        }
    }
    return printUsage();
}
