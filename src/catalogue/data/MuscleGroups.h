/*
 * Supplies ready-made lists of muscle keys that the exercise tables assign to `MainMuscles`, so
 * that rows training the same region stay in step. The functions hold no state and return a fresh
 * list by value, so a caller may change its copy. The hip and thigh list is joined from four of
 * the others, so an edit to one of those also reaches every exercise that uses the joined list.
 */
#pragma once

#include <QStringList>

namespace zelmora {

/// The keys of muscles that work together, which many exercises name as a whole.
struct MuscleGroups {
    static QStringList gluteusMuscles()
    {
        return {"gluteus_maximus",
                "gluteus_medius",
                "gluteus_minimus",
                "iliacus",
                "piriformis",
                "internal_obturator",
                "obturator_externus",
                "superior_gemellus",
                "inferior_gemellus",
                "quadratus_femoris",
                "sacrotuberous_ligament_muscle"};
    }

    static QStringList upperLegFrontMuscles()
    {
        return {"sartorius",        "rectus_femoris",  "vastus_intermedius",
                "vastus_lateralis", "vastus_medialis", "tensor_fasciae_latae"};
    }

    static QStringList upperLegBackMuscles()
    {
        return {"bicep_femoris_longus", "semitendinosus", "semimembranosus", "adductor_magnus", "gracilis",
                "adductor_longus",      "pectineus"};
    }

    static QStringList PCMuscles()
    {
        return {"coccygeus", "pubococcygeus", "levator_ani", "puborectalis", "ischiocavernosus"};
    }

    static QStringList lowLegMuscles()
    {
        return {"gastrocnemius_medial_head", "soleus",
                "peroneus_longus",           "extensor_digitorum_longus",
                "tibialis_anterior",         "tibialis_posterior",
                "flexor_digitorum_longus"};
    }

    /// Everything that a squat or a deadlift works between the waist and the knees.
    static QStringList hipsAndThighs()
    {
        // `+` appends in order and drops no duplicates. The four lists share no key, so the result
        // has 11 + 6 + 7 + 5 = 29 distinct entries; a key added to two of them would appear twice
        // here.
        return gluteusMuscles() + upperLegFrontMuscles() + upperLegBackMuscles() + PCMuscles();
    }
};

} // namespace zelmora
