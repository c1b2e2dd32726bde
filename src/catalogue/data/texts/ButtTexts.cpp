/*
 * Supplies the bilingual instructions for a handful of glute exercises, from floor kicks to loaded
 * split squats. The whole content is one braced list that becomes the returned vector, with no
 * lookup, validation or caching on the way, so a wrong number or a duplicated ID would pass
 * through unnoticed here. Step lists are present in both languages for each record, while the
 * other sections are filled in only where there is text for them.
 */
#include "catalogue/data/texts/ExerciseTexts.h"

namespace zelmora {

// The languages don't always fill the same sections, so code reading the result has to test each
// list by itself. Record 4385304 shows this: it sets StartPosCN and BenefitsCN with no English
// counterparts, and its first HowToEN step carries the kneeling setup instead. Lengths differ too,
// as 5722916 has three CN tips against two EN ones. Record 1012934 sets no tips at all. Step order
// inside a list is meaningful, because the sentences describe one repetition from setup to return;
// tips can be read in any order.
std::vector<ExerciseTexts> buttTexts()
{
    // clang-format off
    return {
        // Donkey Kick
        {
            .ExerciseID = 5722916,
            .HowToCN = {
                "四点跪撑，双手在肩下，双膝在髋下。",
                "一条腿保持屈膝，脚底朝天花板蹬起，直到大腿与躯干齐平。",
                "夹紧臀部后慢慢收回，做完一组换腿。",
            },
            .TipsCN = {
                "腿不是越高越好，腰一塌就说明抬过头了。",
                "骨盆始终朝向地面。",
                "用臀部把腿举起来，不要甩。",
            },
            .HowToEN = {
                "Get on all fours, hands under shoulders and knees under hips.",
                "Keeping one knee bent, push that sole toward the ceiling.",
                "Stop when your thigh is level with your back, and squeeze the glute.",
                "Bring the knee back down. Change legs after the set.",
            },
            .TipsEN = {
                "If your lower back arches, you have kicked too high.",
                "Keep both hip bones facing the floor.",
            },
        },
        // Kneeling Side Leg Raise
        {
            .ExerciseID = 4385304,
            .StartPosCN = {
                "跪在垫上，双臂伸直撑地。",
                "背部放平，膝盖弯成直角，目视地面。",
            },
            .HowToCN = {
                "保持屈膝，把一条腿向侧面打开，抬到接近髋部的高度。",
                "停一秒再缓缓合拢，两侧做相同的次数。",
            },
            .TipsCN = {
                "身体不要倒向支撑腿一侧。",
                "幅度以骨盆不翻转为限。",
            },
            .BenefitsCN = {
                "强化臀部外侧的臀中肌，让走路、跑步和深蹲时的髋与膝更稳定。",
            },
            .HowToEN = {
                "Kneel on a mat with your hands on the floor and your back flat.",
                "Open one bent leg out to the side, toward hip height.",
                "Hold for a second, then close it slowly. Do the same number on each side.",
            },
            .TipsEN = {
                "Do not lean away onto the supporting knee.",
                "Lift only as far as you can without rolling your pelvis.",
            },
        },
        // Barbell Hip Punch
        {
            .ExerciseID = 6671066,
            .HowToCN = {
                "肩胛骨下沿靠在凳边，把垫好护垫的杠铃放在髋部，屈膝踩稳。",
                "脚跟蹬地，把髋部顶到肩、髋、膝成一条线。",
                "用力夹臀一秒，再有控制地落下。",
            },
            .TipsCN = {
                "调整脚的位置，让小腿在最高点垂直于地面。",
                "微收下巴，肋骨下沉，不要用腰往上顶。",
                "先把凳子抵牢，防止滑动。",
            },
            .HowToEN = {
                "Sit with your shoulder blades against a bench and a padded bar across your hips.",
                "Hold the bar steady and plant your feet hip-width apart.",
                "Drive through your heels until your trunk and thighs are level.",
                "Clench your glutes for a second, then lower your hips under control.",
            },
            .TipsEN = {
                "Place your feet so your shins are vertical at the top, and make sure the bench cannot slide.",
                "Tuck your chin and keep your ribs down, so the hips lift and the spine does not.",
            },
        },
        // Bulgarian Split Squat
        {
            .ExerciseID = 9122707,
            .HowToCN = {
                "背对凳子站在一大步之外，把一只脚的脚背搭在凳上。",
                "前腿屈膝下蹲，直到大腿接近水平。",
                "前脚踩实站起，做完一组换另一条腿。",
            },
            .TipsCN = {
                "两脚左右保持与髋同宽，更容易站稳。",
                "后腿只管平衡，重量放在前腿上。",
            },
            .HowToEN = {
                "Stand a long stride in front of a bench, facing away from it.",
                "Reach one foot back and rest its laces on top.",
                "Sink until your front thigh is close to level.",
                "Stand up through the front foot, and switch legs when the set is done.",
            },
            .TipsEN = {
                "Keep your feet hip-width apart, as if on rails, for better balance.",
                "The back leg only steadies you. The front one does the lifting.",
            },
        },
        // Dumbbell Bulgarian Split Squat
        {
            .ExerciseID = 1012934,
            .HowToCN = {
                "双手提哑铃垂在体侧，后脚搭凳，前脚站稳。",
                "上身略前倾，后膝朝地面下沉，前膝对准脚尖。",
                "用前腿的臀部和大腿发力起身，两侧轮流完成。",
            },
            .HowToEN = {
                "Hold a dumbbell at each side and put your rear foot up on the bench.",
                "Lean slightly forward and let the weights hang straight down.",
                "Drop your back knee toward the floor, front knee tracking over the toes.",
                "Rise using your front glute and thigh. Give both legs the same work.",
            },
        },
    };
    // clang-format on
}

} // namespace zelmora
