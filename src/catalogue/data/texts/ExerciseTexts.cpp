#include "catalogue/data/texts/ExerciseTexts.h"

#include "catalogue/data/Tables.h"

#include <algorithm>
#include <iterator>

namespace zelmora {

std::vector<ExerciseTexts> exerciseTexts()
{
    std::vector<ExerciseTexts> texts;
    for (const auto bodyPartTexts : {absTexts, backTexts, bicepsTexts, buttTexts, chestTexts, forearmTexts, lowLegTexts,
                                     neckTexts, shoulderTexts, tricepsTexts, upperLegTexts})
        std::ranges::move(bodyPartTexts(), std::back_inserter(texts));
    return texts;
}

} // namespace zelmora
