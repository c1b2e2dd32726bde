#include "catalogue/data/texts/ExerciseTexts.h"

namespace zelmora {

std::vector<ExerciseTexts> forearmTexts()
{
    // clang-format off
    return {
        // Barbell Wrist Curls
        {
            .ExerciseID = 8610378,
            .HowToCN = {
                "坐下，小臂放在大腿上，掌心朝上握杠，手腕探出膝盖。",
                "让手腕慢慢下垂，再尽量向上卷起杠铃。",
            },
            .TipsCN = {
                "小臂不要离开大腿，幅度以手腕不痛为准。",
            },
            .HowToEN = {
                "Sit with your forearms on your thighs, palms up and wrists just past your knees.",
                "Let the bar bend your wrists down, then curl it as high as they go.",
            },
            .TipsEN = {
                "Your forearms never leave your thighs. Use only the range that is free of pain.",
            },
        },
        // Barbell Reverse Wrist Curls
        {
            .ExerciseID = 4439066,
            .HowToCN = {
                "掌心朝下握住杠铃，坐好，把小臂架在腿上，双手悬空。",
                "手背向上翘起，停一下，再缓缓放低。",
            },
            .TipsCN = {
                "伸腕肌力量较小，用腕弯举一半左右的重量就够了。",
            },
            .HowToEN = {
                "Seated, hold the bar palms down with your forearms supported and your hands free.",
                "Lift your knuckles toward the ceiling, pause, and lower gradually.",
            },
            .TipsEN = {
                "These muscles are small. About half your wrist curl weight is plenty.",
            },
        },
        // Dumbbell Wrist Curls
        {
            .ExerciseID = 1720725,
            .HowToCN = {
                "单手握哑铃坐下，小臂贴在同侧大腿上，掌心向上。",
                "放低哑铃，再握紧并屈腕卷起，做完一组换手。",
            },
            .HowToEN = {
                "Sit and lay one forearm along your thigh, dumbbell in hand and palm up.",
                "Let the weight sink, then grip tight and flex your wrist. Change hands after the set.",
            },
        },
        // Dumbbell Reverse Wrist Curl
        {
            .ExerciseID = 6721182,
            .HowToCN = {
                "握一只轻哑铃，掌心向下，小臂放稳，手腕伸出支撑面。",
                "只动手腕，把哑铃抬到最高，再数两秒放下，两只手都要练。",
            },
            .HowToEN = {
                "Hold a light dumbbell palm down, forearm resting and wrist over the edge.",
                "Raise it with the wrist alone and lower for a count of two. Work both hands.",
            },
        },
        // Barbell Behind-the-back Wrist Curls
        {
            .ExerciseID = 1386561,
            .HowToCN = {
                "站直，在臀部后方握住杠铃，掌心朝后。",
                "手臂保持伸直，屈腕把杠铃向后上方卷起。",
                "小臂收紧后慢慢放松手腕，手指不要松开。",
            },
            .HowToEN = {
                "Stand holding the bar behind your hips, palms facing backward.",
                "With straight arms, curl it back and up using your wrists.",
                "Squeeze your forearms, then uncurl without loosening your fingers.",
            },
        },
    };
    // clang-format on
}

} // namespace zelmora
