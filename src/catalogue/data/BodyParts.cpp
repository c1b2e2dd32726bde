#include "catalogue/data/Tables.h"

namespace zelmora {

std::vector<BodyPart> bodyPartRows()
{
    return {
        {.key = "Body_Parts_Biceps",
         .NameEN = "Biceps",
         .NameCN = "二头肌",
         .routineID = 10001,
         .PlanExerciseCount = 5},
        {.key = "Body_Parts_Triceps", .NameEN = "Triceps", .NameCN = "三头肌", .routineID = 10002},
        {.key = "Body_Parts_Shoulder", .NameEN = "Shoulder", .NameCN = "肩部", .routineID = 10003},
        {.key = "Body_Parts_Trapezius", .NameEN = "Trapezius", .NameCN = "斜方肌", .routineID = 10004},
        {.key = "Body_Parts_Abs", .NameEN = "Abs", .NameCN = "腹肌", .routineID = 10005},
        {.key = "Body_Parts_Back", .NameEN = "Back", .NameCN = "后背", .routineID = 10006},
        {.key = "Body_Parts_Butt", .NameEN = "Butt", .NameCN = "臀部", .routineID = 10007},
        {.key = "Body_Parts_Chest", .NameEN = "Chest", .NameCN = "胸部", .routineID = 10008},
        {.key = "Body_Parts_Forearm", .NameEN = "Forearm", .NameCN = "前臂", .routineID = 10009},
        {.key = "Body_Parts_Low_Leg", .NameEN = "Low Leg", .NameCN = "小腿", .routineID = 10010},
        {.key = "Body_Parts_Upper_Leg", .NameEN = "Upper Leg", .NameCN = "大腿", .routineID = 10011},
        {.key = "Body_Parts_Neck", .NameEN = "Neck", .NameCN = "脖子", .routineID = 10012},
    };
}

} // namespace zelmora
