#pragma once

#include <QStringList>

namespace zelmora {

/// A first start that makes a routine of nine exercises and four sets each, and quits.
inline constexpr auto kRoutineScript =
    "tap createProgramButton\ntap ageButton\ntap yearListRow\ntap createRoutineButton\nquit\n";

/// Trains two sets of the routine and stops, as far as the dialog that asks whether to save them.
inline constexpr auto kTwoSetsScript = R"(tap MyProgram1
tap startButton
tap doneButton
tap skipButton
wait 200
tap doneButton
tap skipButton
tap stopButton
)";

/// Saves what the stop dialog asks about, and quits.
inline constexpr auto kSaveScript = "tap okButton\nwait 1\nquit\n";

/// Makes the folder, with a copy of the files of another when one is named, the data folder of the current settings.
void useDataFolder(const QString& folder, const QString& copied = {});

/// What is damaged or half-written in the data folder of the current settings; nothing when all is sound.
QStringList damageInStoredData();

/// For the length and the seed of a run that tries to do such damage.
inline int numberFromEnvironment(const char* variable, int usually)
{
    return qEnvironmentVariableIsSet(variable) ? qEnvironmentVariableIntValue(variable) : usually;
}

} // namespace zelmora
