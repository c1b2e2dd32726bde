#include "catalogue/data/Tables.h"

namespace zelmora {

std::vector<MuscleData> muscleArticles()
{
    return {
        {.MuscleKey = "external_oblique_01", .NameCN = "腹外斜肌", .NameEN = "Abdominal External Oblique"},
        {.MuscleKey = "rectus_abdominis", .NameCN = "腹直肌", .NameEN = "Rectus Abdominis"},
        {.MuscleKey = "semispinalis_capitis", .NameCN = "半棘肌", .NameEN = "Semispinalis Capitis"},
        {.MuscleKey = "levator_scapularis",
         .MuscleKeyL = "L_levator_scapularis",
         .MuscleKeyR = "R_levator_scapularis",
         .NameCN = "肩胛提肌",
         .NameEN = "Levator Scapulae"},
        {.MuscleKey = "coccygeus", .NameCN = "坐骨尾肌", .NameEN = "Coccygeus"},
        {.MuscleKey = "transverse_abdominis", .NameCN = "腹横肌", .NameEN = "Transverse Abdominis"},
        {.MuscleKey = "internal_oblique",
         .MuscleKeyL = "L_internal_oblique",
         .MuscleKeyR = "R_internal_oblique",
         .NameCN = "腹内斜肌",
         .NameEN = "Abdominal Internal Oblique"},
        {.MuscleKey = "serratus_anterior",
         .MuscleKeyL = "L_serratus_anterior",
         .MuscleKeyR = "R_serratus_anterior",
         .NameCN = "前锯肌",
         .NameEN = "Serratus Anterior"},
        {.MuscleKey = "pectoralis_major",
         .MuscleKeyL = "L_pectoralis_major",
         .MuscleKeyR = "R_pectoralis_major",
         .NameCN = "胸大肌",
         .NameEN = "Pectoralis Major"},
        {.MuscleKey = "deltoit",
         .MuscleKeyL = "L_deltoit",
         .MuscleKeyR = "R_deltoit",
         .NameCN = "三角肌",
         .NameEN = "Deltoid"},
    };
}

} // namespace zelmora
