/*
 * Tunes an adjustment until the fits that both keys of a moment share hold at once. The shared
 * fits become conditions, whose errors are measured on a Situation posed with the adjustment on
 * trial. The solver nudges one freedom at a time, sees how the errors answer, solves a linear
 * system for the joint change and poses again. A fit is stored under the freedom that is to
 * satisfy it, so there are as many unknowns as conditions and the system is square.
 */
#include "motion/solver/Fitting.h"

#include "motion/solver/TwoBones.h"

#include <algorithm>

namespace zelmora::bake {
namespace {

constexpr int kMostSteps = 40;
constexpr float kCloseEnough = 0.00005f;

// In metres, or in what moves the body about as far.
constexpr float kProbe = 0.002f;
// Limits a step to 0.08 m, or to 0.08 * 70 = 5.6 degrees for a freedom that counts as an angle.
constexpr float kLongestStep = 0.08f;
constexpr float kDegreesPerMetre = 70;

// Keeps its own copy of the fit, because refine reads it from a temporary Situation and its value
// gives way to the blended one. `unit` turns metres into what the freedom counts in.
struct Condition {
    Freedom freedom;
    Fit fit;
    float unit = 1;
};

using Matrix = std::vector<std::vector<float>>;

// The text before the first dot names the prop. A hinged part matches if its full name merely
// starts with `part`, so an ending may be left off. The key's props are checked first, so that
// pieceOf is not asked about a prop the key lacks.
bool isHinged(const Situation& situation, const QString& part)
{
    const QString prop = part.section('.', 0, 0);
    const auto isIt = [&](const Part& candidate) {
        return candidate.mount == Part::Mount::Hinge
               && nameWithin(prop, situation.pieceOf(prop), candidate.name).startsWith(part);
    };
    return situation.moment.from->props.contains(prop) && std::ranges::any_of(situation.pieceOf(prop).parts, isIt);
}

std::vector<Condition> sharedConditions(const Situation& situation)
{
    const Moment& moment = situation.moment;
    std::vector<Condition> conditions;
    for (const auto& [freedom, fit] : moment.from->fits) {
        const auto shares = [&](const Key& key) {
            return key.fits.contains(freedom) && key.fits.at(freedom).measuresAs(fit);
        };
        if (!shares(*moment.to))
            continue;
        const bool isAngle = freedom == Freedom::Pitch || freedom == Freedom::Roll || isHinged(situation, fit.part);
        conditions.push_back({freedom, fit, isAngle ? kDegreesPerMetre : 1});
        // `at` throws for a key without this freedom, so the blend is confined to the keys that
        // share the fit.
        conditions.back().fit.value =
            moment.among(shares).mix([&](const Key& key) { return key.fits.at(freedom).value; });
    }
    return conditions;
}

/// A bend is measured by the span that it gives the limb, which goes on growing when the place is out of reach.
float errorOf(const Fit& fit, const Situation& situation)
{
    if (fit.measure == Fit::Measure::Coordinate)
        return situation.frameOf(fit.point).translation[fit.axis] - fit.value;

    const Posture& posture = situation.posture;
    const bool isArm = fit.measure == Fit::Measure::Elbow;
    const ArmRig& arm = posture.rig().arms[Left];
    const LegRig& leg = posture.rig().legs[Left];
    const TwoBones bones =
        isArm ? TwoBones{arm.upper.length, arm.fore.length} : TwoBones{leg.thigh.length, leg.shin.length};
    const std::array<Reach, 2>& reach = isArm ? posture.armReach : posture.legReach;
    // Without a side, the limb that is asked to reach further decides. The error is positive when
    // the place lies beyond the span at the wanted bend.
    return (fit.side ? reach[*fit.side].wanted : std::max(reach[Left].wanted, reach[Right].wanted))
           - bones.span(fit.value);
}

/// Solves rows of the form `a b c | d` by Gauss-Jordan elimination. An unknown that nothing depends on stays zero.
std::vector<float> solveLinear(Matrix rows)
{
    constexpr float kNegligible = 0.005f;
    const std::size_t count = rows.size();
    for (std::size_t column = 0; column < count; ++column) {
        const auto size = [&](const std::vector<float>& row) { return std::abs(row[column]); };
        // Bringing up the largest remaining entry keeps the division below well conditioned. If
        // even that one is negligible, the column is left alone.
        std::swap(rows[column], *std::ranges::max_element(rows.begin() + column, rows.end(), {}, size));
        for (std::size_t row = 0; row < count && size(rows[column]) > kNegligible; ++row) {
            const float factor = row == column ? 0 : rows[row][column] / rows[column][column];
            for (std::size_t cell = 0; cell <= count; ++cell)
                rows[row][cell] -= factor * rows[column][cell];
        }
    }
    std::vector<float> unknowns;
    for (std::size_t row = 0; row < count; ++row)
        unknowns.push_back(std::abs(rows[row][row]) > kNegligible ? rows[row][count] / rows[row][row] : 0);
    return unknowns;
}

float largest(const std::vector<float>& values)
{
    float most = 0;
    for (const float value : values)
        most = std::max(most, std::abs(value));
    return most;
}

} // namespace

float refine(const Moment& moment, Adjustment& adjustment, const std::function<Situation(const Adjustment&)>& pose)
{
    if (moment.from->fits.empty())
        return 0;
    const std::vector<Condition> conditions = sharedConditions(pose(adjustment));
    const auto errorsWith = [&](const Adjustment& trial) {
        const Situation situation = pose(trial);
        std::vector<float> errors;
        for (const Condition& condition : conditions)
            errors.push_back(errorOf(condition.fit, situation));
        return errors;
    };

    // Newton's method, with short steps so that it keeps to the answer nearest what the author wrote.
    std::vector<float> errors = errorsWith(adjustment);
    for (int step = 0; step < kMostSteps && largest(errors) > kCloseEnough; ++step) {
        Matrix rows(conditions.size());
        for (const Condition& condition : conditions) {
            Adjustment probe = adjustment;
            // An angle is nudged by 0.002 * 70 = 0.14 degrees, yet the slope is still taken per
            // kProbe, so the unknowns stay comparable in size.
            probe[condition.freedom] += kProbe * condition.unit;
            const std::vector<float> probed = errorsWith(probe);
            for (std::size_t row = 0; row < rows.size(); ++row)
                rows[row].push_back((probed[row] - errors[row]) / kProbe);
        }
        for (std::size_t row = 0; row < rows.size(); ++row)
            rows[row].push_back(-errors[row]);

        const std::vector<float> change = solveLinear(std::move(rows));
        // One share for all keeps the direction of the step: a largest change of 0.2 gives 0.08 /
        // 0.2 = 0.4, and one below 0.08 is taken whole.
        const float share = kLongestStep / std::max(kLongestStep, largest(change));
        for (std::size_t index = 0; index < conditions.size(); ++index)
            adjustment[conditions[index].freedom] += share * change[index] * conditions[index].unit;
        errors = errorsWith(adjustment);
    }
    // Running out of steps raises no error; the caller learns of it from this value.
    return largest(errors);
}

} // namespace zelmora::bake
