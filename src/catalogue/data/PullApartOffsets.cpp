/*
 * Holds the displacement of each muscle object as two constant tables and turns them into one map
 * keyed by object name. Muscles that form a single object are stored under their full name and
 * copied as they are. Paired muscles are stored once, for the left side, and `pullApartOffsets()`
 * derives the right side by mirroring. A change to a paired row therefore moves both sides, and
 * the two can't drift apart.
 */
#include "catalogue/data/Tables.h"

namespace zelmora {

namespace {

// A plain aggregate of a literal's address and a vector, which lets both tables be `constexpr`. No
// `QString` is made until the map is built.
struct Offset {
    // In `kSingleMuscles` this is the complete object name. In `kPairedMuscles` it is the name
    // without its side, and a prefix written here would end up doubled, as in "L_L_soleus".
    const char* muscle;
    // For a paired muscle, x is zero or negative, because the row describes the left side and left
    // is -x. A positive x would send both twins inward, across the middle of the body.
    QVector3D offset;
};

// Every x here is 0, so these objects move only up, down, forward or back and stay on the midline.
// `transverse_abdominis` has a zero offset: it stays in place while the layers around it move
// away, yet it still gets an entry in the map.
constexpr Offset kSingleMuscles[] = {
    {"semispinalis_capitis", {0, 0.03f, -0.2456f}},
    {"spinalis", {0, -0.02f, -0.14f}},
    {"rectus_abdominis", {0, 0.15f, 0.38f}},
    {"external_oblique_01", {0, 0, 0.33f}},
    {"transverse_abdominis", {0, 0, 0}},
    {"coccygeus", {0, 0, -0.3614f}},
    {"levator_ani", {0, -0.09f, -0.14f}},
    {"pubococcygeus", {0, -0.2f, 0}},
};

/// The offset of the object "L_…"; its twin moves as its mirror image. The outer layers travel furthest,
/// and each muscle ends where it shows from the front or from behind (see `bake anatomy-sheets pulled-apart`).
constexpr Offset kPairedMuscles[] = {
    // Neck and back
    {"levator_scapularis", {-0.1f, 0.16f, -0.14f}},
    {"trapezius", {-0.12f, 0.24f, -0.4f}},
    {"rhomboid_minor", {-0.05f, 0.08f, -0.3f}},
    {"rhomboid_major", {-0.04f, 0.02f, -0.3f}},
    {"latissimus_dorsi", {-0.19f, 0.09f, -0.4f}},
    {"iliocostalis", {-0.12f, 0.03f, -0.22f}},
    {"longissimus_thoracis", {-0.11f, -0.01f, -0.18f}},
    {"quadratus_lumborum", {-0.14f, 0, -0.1f}},
    // Chest and abdomen
    {"pectoralis_major", {-0.17f, 0.24f, 0.36f}},
    {"pectoralis_minor", {-0.1f, 0.06f, 0.24f}},
    {"subclavius", {-0.06f, 0.13f, 0.14f}},
    {"serratus_anterior", {-0.2f, 0, 0.06f}},
    {"internal_oblique", {-0.353f, 0, 0}},
    {"psoas_major", {-0.32f, 0, -0.0942f}},
    {"psoas_minor", {-0.22f, 0, 0.08f}},
    // Shoulder
    {"deltoit", {-0.414f, 0.128f, 0}},
    {"supraspinatus", {-0.27f, 0.27f, -0.1f}},
    {"infraspinatus", {-0.26f, 0.12f, -0.24f}},
    {"teres_minor", {-0.3f, 0.05f, -0.2f}},
    {"teres_major", {-0.3f, 0, -0.18f}},
    {"subscapularis", {-0.18f, 0.07f, 0.04f}},
    // Upper arm
    {"bicep_brachii_long_head", {-0.39f, 0.01f, 0.22f}},
    {"bicep_brachii_short_head", {-0.21f, -0.04f, 0.24f}},
    {"brachialis", {-0.34f, 0, 0.08f}},
    {"triceps_long_head", {-0.26f, 0.01f, -0.28f}},
    {"triceps_medial_head", {-0.3f, 0.02f, -0.12f}},
    {"triceps_lateral_head", {-0.4f, 0.04f, -0.2f}},
    {"anconeus", {-0.3f, -0.01f, -0.16f}},
    // Forearm
    {"brachioradialis", {-0.34f, 0.02f, 0.16f}},
    {"extensor_carpi_radialis_longus", {-0.38f, -0.04f, 0.04f}},
    {"extensor_carpi_radialis_brevis", {-0.38f, -0.05f, -0.02f}},
    {"extensor_digitorum", {-0.4f, -0.1f, -0.1f}},
    {"extensor_carpi_ulnaris", {-0.28f, -0.1f, -0.18f}},
    {"supinator", {-0.26f, -0.03f, 0}},
    {"abductor_pollicis_longus", {-0.37f, -0.22f, 0.02f}},
    {"extensor_pollicis_brevis", {-0.32f, -0.26f, 0.06f}},
    {"extensor_pollicis_longus", {-0.3f, -0.24f, -0.06f}},
    {"extensor_indicis", {-0.24f, -0.24f, -0.1f}},
    {"pronator_teres", {-0.28f, 0.02f, 0.2f}},
    {"flexor_carpi_radialis", {-0.22f, -0.02f, 0.28f}},
    {"palmaris_longus", {-0.16f, -0.01f, 0.24f}},
    {"flexor_carpi_ulnaris", {-0.16f, 0, -0.1f}},
    {"flexor_digitorum_superficialis", {-0.18f, 0, 0.14f}},
    {"flexor_digitorum_profundus", {-0.2f, 0.03f, 0.02f}},
    {"flexor_pollicis_longus", {-0.27f, -0.02f, 0.12f}},
    {"pronator_quadratus", {-0.2f, -0.2f, 0.06f}},
    // Hip and pelvic floor
    {"gluteus_maximus", {-0.25f, -0.12f, -0.42f}},
    {"gluteus_medius", {-0.29f, 0.08f, -0.3f}},
    {"gluteus_minimus", {-0.14f, 0.02f, -0.16f}},
    {"tensor_fasciae_latae", {-0.24f, -0.1f, 0.14f}},
    {"piriformis", {-0.15f, 0.03f, -0.3f}},
    {"superior_gemellus", {-0.13f, -0.01f, -0.26f}},
    {"internal_obturator", {-0.12f, 0, -0.18f}},
    {"inferior_gemellus", {-0.15f, -0.05f, -0.26f}},
    {"quadratus_femoris", {-0.12f, -0.05f, -0.26f}},
    {"obturator_externus", {-0.12f, 0, 0.1f}},
    {"bulbospongiosus", {-0.02f, -0.09f, 0.06f}},
    // Thigh
    {"sartorius", {-0.07f, -0.02f, 0.44f}},
    {"rectus_femoris", {-0.19f, -0.05f, 0.34f}},
    {"vastus_intermedius", {-0.14f, 0, 0.18f}},
    {"vastus_lateralis", {-0.32f, -0.14f, 0.1f}},
    {"vastus_medialis", {-0.02f, -0.08f, 0.28f}},
    {"pectineus", {-0.03f, -0.02f, 0.22f}},
    {"adductor_longus", {-0.02f, -0.05f, 0.14f}},
    {"adductor_magnus", {-0.03f, -0.02f, -0.12f}},
    {"bicep_femoris_longus", {-0.21f, -0.22f, -0.32f}},
    {"semitendinosus", {-0.11f, 0.01f, -0.42f}},
    {"semimembranosus", {-0.07f, 0.03f, -0.26f}},
    // Lower leg
    {"gastrocnemius_medial_head", {0, 0, -0.5507f}},
    {"gastrocnemius_lateral_head", {-0.23f, 0.03f, -0.46f}},
    {"soleus", {-0.13f, -0.06f, -0.3f}},
    {"flexor_hallucis_longus", {-0.1f, 0.04f, -0.14f}},
    {"tibialis_anterior", {-0.08f, 0, 0.32f}},
    {"extensor_hallucis_longus", {-0.08f, 0.01f, 0.14f}},
    {"extensor_digitorum_longus", {-0.18f, 0.01f, 0.22f}},
    {"peroneus_longus", {-0.28f, 0, 0}},
    {"peroneus_brevis", {-0.16f, 0, -0.02f}},
};

} // namespace

// Builds the map from scratch on each call, singles first and then two entries per paired row.
// Keys come out sorted by name, as `std::map` keeps them, so the order of the rows has no effect
// on the result.
std::map<QString, QVector3D> pullApartOffsets()
{
    std::map<QString, QVector3D> offsets;
    // Assigning through `[]` means that a name listed twice raises no error: the later row
    // replaces the earlier one.
    for (const auto& [muscle, offset] : kSingleMuscles)
        offsets[muscle] = offset;
    for (const auto& [muscle, offset] : kPairedMuscles) {
        // The prefix has to be a `QString` before the `+`, since two C strings can't be added.
        // "soleus" becomes "L_soleus" here and "R_soleus" on the next line.
        offsets[QString("L_") + muscle] = offset;
        // `QVector3D` multiplies component by component, so only x changes sign, while height and
        // depth stay equal on both sides. `deltoit` has (-0.414, 0.128, 0) on the left and gets
        // (0.414, 0.128, 0) on the right. With an x of 0, as for `gastrocnemius_medial_head`, both
        // twins travel the same way, straight back.
        offsets[QString("R_") + muscle] = offset * QVector3D(-1, 1, 1);
    }
    return offsets;
}

} // namespace zelmora
