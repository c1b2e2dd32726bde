/*
 * Builds the table of instruction texts for eight triceps exercises, in Chinese and English. Each
 * entry ties a numeric ExerciseID to lists of short sentences, grouped into starting position,
 * steps and tips. The entry itself holds no exercise name, only the ID, so the name comments above
 * the entries are there just for the reader. Nothing is computed, looked up or stored between
 * calls: the whole table is written out in one return statement and handed to the caller by value.
 * Within a list, the order of the strings is the order in which the sentences follow each other,
 * which matters most for the steps.
 */
#include "catalogue/data/texts/ExerciseTexts.h"

namespace zelmora {

// Every call builds a new vector, copying the entries out of the braced list, so a caller that
// needs the texts repeatedly does better to keep the result. C++20 wants designators in the
// declaration order of the struct: the CN lists come before the EN ones, and a field left out,
// such as StartPosCN in most entries here, takes its default. Keep the comma after each string,
// because two adjacent literals silently join into one sentence. Don't pair the languages by
// index: Dumbbell Hammer Kickbacks has two HowToCN strings but three HowToEN strings, since one
// Chinese sentence covers two English ones.
std::vector<ExerciseTexts> tricepsTexts()
{
    // clang-format off
    return {
        // Lying Barbell Triceps Extension
        {
            .ExerciseID = 4852725,
            .HowToCN = {
                "仰卧在平凳上，窄握杠铃举在肩膀上方，手臂略向头顶倾斜。",
                "上臂不动，屈肘把杠铃慢慢放到额头后上方。",
                "呼气，伸直手肘把杠铃送回。",
            },
            .HowToEN = {
                "Lie on a bench with a narrow grip on the bar, arms tilted slightly toward your head.",
                "Bend only your elbows and lower it slowly to just beyond your forehead.",
                "Breathe out and straighten your arms.",
            },
            .TipsEN = {
                "Keep your elbows from spreading apart.",
                "The bar is above your head, so stop short of failure unless you have a spotter.",
            },
        },
        // Dips Behind Back
        {
            .ExerciseID = 5614557,
            .StartPosCN = {
                "坐在稳固的凳子边缘，双手在臀部两侧抓住凳沿。",
                "双脚向前伸出，脚跟着地。",
                "伸直手臂，把臀部移到凳子前方。",
            },
            .HowToCN = {
                "手肘向正后方弯曲，背部贴近凳子下降，上臂最多到水平。",
                "掌根下压，把身体撑回高处。",
            },
            .TipsCN = {
                "肩前侧不舒服就减小深度。",
                "把脚收近、屈膝来做，会轻松一些。",
            },
            .StartPosEN = {
                "Sit on a stable bench and grip its edge beside your hips.",
                "Walk your feet out and rest on your heels.",
                "Straighten your arms and slide your hips off the front.",
            },
            .HowToEN = {
                "Bend your elbows straight back, staying close to the bench, no deeper than a right angle.",
                "Push through the heels of your hands to rise.",
            },
        },
        // Dumbbell Kickbacks
        {
            .ExerciseID = 2103832,
            .HowToCN = {
                "俯身撑稳，单手握哑铃，把上臂抬到与地面平行。",
                "只动小臂，向后伸直，同时把掌心转向上方。",
                "慢慢回到直角，做完一组换手。",
            },
            .TipsCN = {
                "手肘掉下来就说明太重了，轻一点才能完全伸直。",
            },
            .HowToEN = {
                "Lean over with one hand braced and lift the other upper arm parallel to the floor.",
                "Kick the dumbbell back until the arm is straight, turning your palm up.",
                "Return slowly to a right angle. Change arms after the set.",
            },
            .TipsEN = {
                "If your elbow drops, go lighter, so you can straighten it completely.",
            },
        },
        // Dumbbell Hammer Kickbacks
        {
            .ExerciseID = 1277037,
            .HowToCN = {
                "平背俯身，掌心朝向身体握住哑铃，手肘夹在腰侧。",
                "保持锤式握法向后伸臂，收紧一秒再屈肘，两侧次数相同。",
            },
            .HowToEN = {
                "Hinge forward and pin your elbow to your waist, palm facing your body.",
                "Extend your arm behind you without changing that hammer grip.",
                "Tense for a second before you bend it again, and match the reps on the other side.",
            },
        },
        // Standing Dumbbell Triceps Extensions
        {
            .ExerciseID = 5218667,
            .HowToCN = {
                "站立，单手把哑铃举过头顶，上臂靠近耳朵。",
                "屈肘，把哑铃小心地放到脑后。",
                "手肘朝上不动，伸直手臂，完成后换另一侧。",
            },
            .HowToEN = {
                "Stand and raise one dumbbell overhead, upper arm close to your ear.",
                "Lower it carefully behind your head.",
                "With the elbow still pointing up, straighten the arm. Then train the other one.",
            },
        },
        // Lying Dumbbell Triceps Extensions
        {
            .ExerciseID = 3877118,
            .HowToCN = {
                "平躺，掌心相对，把两只哑铃举在肩膀正上方。",
                "屈肘让哑铃落到耳朵两旁，再用肱三头肌把小臂伸直。",
            },
            .HowToEN = {
                "Lie back with two dumbbells above your shoulders, palms facing each other.",
                "Fold your elbows to bring the weights down beside your ears.",
                "Use your triceps to extend again while your upper arms stay put.",
            },
        },
        // Dumbbell Tricep Press
        {
            .ExerciseID = 6318624,
            .HowToCN = {
                "双手托住一只哑铃上端的铃片，举到头顶上方。",
                "两肘内收，把哑铃降到颈后，直到上臂后侧被拉开。",
                "收住肋骨，向上推直。",
            },
            .TipsCN = {
                "举起之前确认铃片已锁紧，并用两手虎口环住握柄。",
            },
            .HowToEN = {
                "Cup the top end of one dumbbell in both hands and lift it overhead.",
                "With elbows in, let it sink behind your neck until your triceps stretch.",
                "Keep your ribs down and press it back up.",
            },
            .TipsEN = {
                "Check that the plates are secure, and ring the handle with your thumbs and fingers.",
            },
        },
        // Triceps Cable Pressdowns
        {
            .ExerciseID = 1610284,
            .HowToCN = {
                "面对高位滑轮握住把手，上身微倾，上臂夹紧身体。",
                "向下压到手臂完全伸直，再让小臂慢慢回到略高于水平。",
            },
            .TipsCN = {
                "不要用体重往下压，肩膀保持放松。",
                "回程时手肘不要被绳索带向前方。",
            },
            .HowToEN = {
                "Face a high pulley, take the handle and lock your upper arms to your sides.",
                "Push down to full extension, then let your forearms rise to just above level.",
            },
            .TipsEN = {
                "Do not lean your body weight onto the handle.",
                "Stop the cable from dragging your elbows forward on the way up.",
            },
        },
    };
    // clang-format on
}

} // namespace zelmora
