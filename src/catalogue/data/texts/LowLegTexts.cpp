#include "catalogue/data/texts/ExerciseTexts.h"

namespace zelmora {

std::vector<ExerciseTexts> lowLegTexts()
{
    // clang-format off
    return {
        // Dorsiflexion with Support
        {
            .ExerciseID = 6999786,
            .StartPosCN = {
                "面对墙壁，双手扶墙，一只脚向后撤一大步，脚尖朝前。",
            },
            .HowToCN = {
                "后腿伸直，脚跟踩实，弯曲前膝让身体靠向墙面。",
                "小腿后侧有拉伸感时保持，不要弹动，然后换腿。",
            },
            .BenefitsCN = {
                "放松小腿后侧，增加脚踝的活动度，深蹲时脚跟更容易踩稳。",
            },
            .StartPosEN = {
                "Face a wall, put your hands on it and step one foot well back, toes pointing ahead.",
            },
            .HowToEN = {
                "Keep the back leg straight and its heel down as you bend the front knee toward the wall.",
                "Hold the calf stretch without bouncing, then change legs.",
            },
            .BenefitsEN = {
                "Loosens the calf and frees the ankle, which helps your heels stay down in a squat.",
            },
        },
    };
    // clang-format on
}

} // namespace zelmora
