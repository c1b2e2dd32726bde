/*
 * Builds the Chinese and English coaching texts for a set of biceps curls as one literal list.
 * Control runs straight through: a call constructs the records in the order written, returns them
 * and leaves nothing behind, so there is no shared state and no call has to come first. A record
 * is tied to its exercise by the number in ExerciseID alone, since the exercise name appears only
 * in a comment and never reaches the caller. The two languages sit side by side in the same record
 * as separate lists of short sentences, one sentence per string.
 */
#include "catalogue/data/texts/ExerciseTexts.h"

namespace zelmora {

// Returns a fresh vector by value, so a caller may change its result without affecting later
// calls, but repeated calls rebuild the list. Designated initializers must follow the declaration
// order of the fields, so a new record has to keep ID, CN lists, then EN lists. Don't pair the
// languages by index: 8814012 has three HowToCN steps and four HowToEN steps, and 9440742 has
// TipsEN but sets no TipsCN. A field left out gets its default value. Keep the comma after each
// string, because two adjacent literals without one merge silently into a single sentence.
std::vector<ExerciseTexts> bicepsTexts()
{
    // clang-format off
    return {
        // Stand Dumbbell Curls
        {
            .ExerciseID = 3722921,
            .HowToCN = {
                "站直，双手各握一只哑铃垂在体侧，掌心朝前。",
                "上臂贴住身体，呼气，把哑铃弯举到肩前。",
                "在顶端用力收缩肱二头肌。",
                "吸气，慢慢放到手臂伸直。",
            },
            .TipsCN = {
                "需要晃动身体才能举起，说明重量太大。",
                "手腕保持平直，不要向内勾。",
            },
            .HowToEN = {
                "Stand with a dumbbell in each hand, palms forward.",
                "Keep your upper arms at your sides and curl toward your shoulders.",
                "Squeeze your biceps hard at the top.",
                "Lower slowly until your arms hang straight.",
            },
            .TipsEN = {
                "If you have to swing, the weight is too heavy.",
                "Hold your wrists straight instead of curling them in.",
            },
        },
        // Standing Barbell Curls
        {
            .ExerciseID = 6010918,
            .HowToCN = {
                "掌心朝前握住杠铃，握距与肩同宽。",
                "收腹夹臀，手肘固定在身体两侧。",
                "呼气，沿弧线把杠铃举到上胸前。",
                "用两三秒放回大腿前方。",
            },
            .TipsCN = {
                "手肘不要往前抬，否则肩膀会抢力。",
                "直杠让手腕不舒服时，换用曲杆。",
            },
            .HowToEN = {
                "Hold the bar at your thighs with a shoulder-width underhand grip.",
                "Brace your stomach and fix your elbows beside your waist.",
                "Breathe out and curl the bar in an arc to your upper chest.",
                "Take two or three seconds to bring it down.",
            },
            .TipsEN = {
                "If a straight bar bothers your wrists, use a cambered one.",
            },
        },
        // Preacher Hammer Dumbbell Curl
        {
            .ExerciseID = 8814012,
            .HowToCN = {
                "坐在牧师凳前，一侧上臂贴紧斜垫，竖握哑铃，拇指朝上。",
                "像抡锤子一样屈肘，把哑铃举向肩膀。",
                "缓缓放到手臂接近伸直，做完一组换手。",
            },
            .HowToEN = {
                "Sit at the preacher bench with one upper arm on the pad.",
                "Hold the dumbbell like a hammer, thumb up.",
                "Bend your elbow to bring the top of the weight toward your shoulder.",
                "Ease it down until the arm is almost straight. Swap arms after the set.",
            },
        },
        // Dumbbell Preacher Curls
        {
            .ExerciseID = 4861183,
            .HowToCN = {
                "调好座椅，让腋窝卡在斜垫上沿。",
                "单手握哑铃，掌心朝上，上臂压实垫面。",
                "弯举到小臂接近垂直。",
                "慢慢下放，在手肘锁死之前停住。",
            },
            .TipsCN = {
                "最低点肌腱受力很大，绝不要让哑铃猛地落下。",
                "臀部坐稳，不要后仰借力。",
            },
            .HowToEN = {
                "Adjust the seat so your armpit sits snugly over the top of the pad.",
                "Take the dumbbell in one hand, palm up.",
                "Curl until your forearm is nearly vertical.",
                "Lower with care and stop just short of a locked elbow.",
            },
            .TipsEN = {
                "The tendon is under most strain at the bottom, so never drop or bounce there.",
                "Stay seated rather than leaning back to start the lift.",
            },
        },
        // Standing Inner Dumbbell Curl
        {
            .ExerciseID = 5171528,
            .HowToCN = {
                "站立握住哑铃，把手臂向外旋，掌心朝向斜外侧。",
                "手肘留在腰旁，沿身体两侧把哑铃举到肩膀外侧。",
                "保持小臂外展的角度，原路放下。",
            },
            .HowToEN = {
                "Stand with the dumbbells at your sides.",
                "Turn your arms out so your palms face diagonally away from you.",
                "Curl out and up, finishing with the weights outside your shoulders.",
                "Come down along the same wide track.",
            },
        },
        // Seated Inner Dumbbell Curl
        {
            .ExerciseID = 2913929,
            .HowToCN = {
                "坐在凳子一端，挺直后背，哑铃垂在两侧。",
                "掌心转向外，双臂像字母W一样向两边弯起。",
                "顶端停一秒，再放回凳子两旁，上身不要摇晃。",
            },
            .HowToEN = {
                "Sit upright on the end of a bench and let the dumbbells hang.",
                "Rotate your palms outward and curl until your arms form a W.",
                "Hold for a second, then lower beside the bench without rocking.",
            },
        },
        // Dumbbell Concentration Curls
        {
            .ExerciseID = 6520614,
            .HowToCN = {
                "坐下，双腿分开，上身前倾，单手握哑铃。",
                "把上臂后侧抵在同侧大腿内侧。",
                "只动小臂，把哑铃弯向胸前，小指略向上转。",
                "缓慢伸直手臂，完成次数后换边。",
            },
            .HowToEN = {
                "Sit with your knees apart and lean forward, a dumbbell in one hand.",
                "Brace the back of that arm against your inner thigh.",
                "Curl toward your chest, turning your little finger slightly up.",
                "Straighten the arm slowly, and finish your reps before changing sides.",
            },
        },
        // Dumbbell Prone Incline Curl
        {
            .ExerciseID = 7250845,
            .HowToCN = {
                "胸口贴着上斜凳趴好，双臂握哑铃自然下垂，掌心朝前。",
                "上臂保持垂直于地面，把哑铃弯向肩膀。",
                "在最高处夹紧，再放到手臂完全垂下。",
            },
            .TipsCN = {
                "胸口不离开靠背，就借不到惯性。",
            },
            .HowToEN = {
                "Lie chest-down on an incline bench and let the dumbbells hang, palms forward.",
                "Curl them up while your elbows keep pointing at the floor.",
                "Squeeze, then return to a full hang.",
            },
            .TipsEN = {
                "Leave your chest on the pad, so momentum cannot help.",
            },
        },
        // Barbell Prone Incline Curl
        {
            .ExerciseID = 5350430,
            .HowToCN = {
                "俯卧在上斜凳上，肩膀探出靠背上沿，反握杠铃。",
                "手肘不向后移，把杠铃卷向下巴。",
                "稍作停顿，控制着放下，不让杠铃前后摆动。",
            },
            .HowToEN = {
                "Lie face down on an incline bench with your shoulders just past the top.",
                "Take the bar underhand and let it hang still.",
                "Curl it toward your chin without drawing your elbows back.",
                "Pause, then lower it so gently that it does not swing.",
            },
        },
        // Standing Dumbbell Reverse Curl
        {
            .ExerciseID = 4445623,
            .HowToCN = {
                "站立，哑铃放在大腿前，掌心朝后。",
                "手背始终朝上，屈肘把哑铃举到胸口高度。",
                "手腕不要下垂，缓慢放回，感受小臂上侧发力。",
            },
            .HowToEN = {
                "Stand with the dumbbells in front of your thighs, palms facing back.",
                "Bend your elbows and lead with your knuckles up to chest height.",
                "Lower with firm wrists, feeling the tops of your forearms work.",
            },
        },
        // Dumbbell Cross Body Hammer Curl
        {
            .ExerciseID = 5509633,
            .HowToCN = {
                "双手握哑铃站立，掌心朝向身体。",
                "不转手腕，把一只哑铃斜着举向对侧肩膀。",
                "贴着身前放回，再换另一只手。",
            },
            .HowToEN = {
                "Stand holding two dumbbells, palms toward your legs.",
                "Without turning your wrist, curl one across toward the opposite shoulder.",
                "Slide it back down close to your body, then do the other arm.",
            },
        },
        // Standing One-Arm Dumbbell Curl Over Incline Bench
        {
            .ExerciseID = 4927834,
            .HowToCN = {
                "站到上斜凳后面，一只手臂顺着靠背放好，掌心朝上握哑铃。",
                "上臂不离开靠背，把哑铃弯举到肩前。",
                "顺着斜面慢慢伸展，肘部留一点弯曲，两臂轮流练。",
            },
            .HowToEN = {
                "Stand behind an incline bench and lay one arm down the backrest, palm up.",
                "Hold the bench with your free hand to steady yourself.",
                "Curl the dumbbell in while the upper arm stays on the pad.",
                "Unfold slowly, keeping a slight bend at the bottom. Work each arm in turn.",
            },
        },
        // Seated Close-Grip Concentration Barbell Curl
        {
            .ExerciseID = 2091854,
            .HowToCN = {
                "分腿坐好，俯身以窄握距反握杠铃，两肘抵住大腿内侧。",
                "背部保持平直，把杠铃弯向下巴。",
                "挤压肱二头肌，再放到小腿前方。",
            },
            .HowToEN = {
                "Sit with your legs apart and take a narrow underhand grip on the bar.",
                "Lean forward and wedge your elbows inside your thighs.",
                "With a flat back, bring the bar up toward your chin.",
                "Tense your biceps, then let it down in front of your shins.",
            },
        },
        // Standing Wide-grip Barbell Curl
        {
            .ExerciseID = 8654043,
            .HowToCN = {
                "反握杠铃站好，双手比肩各宽出约一掌。",
                "两肘夹住肋骨，把杠铃举到胸前。",
                "匀速下放到底，手腕吃力就把握距收窄一些。",
            },
            .HowToEN = {
                "Stand and grip the bar underhand, a hand's width outside each shoulder.",
                "Clamp your elbows to your ribs and curl to chest level.",
                "Lower evenly all the way. Bring your hands in if your wrists feel strained.",
            },
        },
        // Standing Barbell Reverse Curls
        {
            .ExerciseID = 9440742,
            .HowToCN = {
                "掌心朝下握住杠铃，与肩同宽，拇指扣紧。",
                "上臂不动，屈肘把杠铃抬到肩前。",
                "让手背与小臂保持一条线，慢慢放下。",
            },
            .HowToEN = {
                "Take the bar overhand at shoulder width, thumbs wrapped round it.",
                "Raise it to your shoulders by bending only your elbows.",
                "Keep the backs of your hands in line with your forearms on the way down.",
            },
            .TipsEN = {
                "This grip relies on the brachialis and forearms, so go lighter than for a normal curl.",
            },
        },
        // Incline Dumbbell Curls
        {
            .ExerciseID = 4962699,
            .HowToCN = {
                "靠在约四十五度的上斜凳上，双臂握哑铃垂在身体后侧。",
                "掌心朝前，手肘指向地面，把哑铃弯起。",
                "缓慢放到底，感受肱二头肌被拉长。",
            },
            .TipsCN = {
                "肩前侧拉扯不适时，把靠背调高。",
            },
            .HowToEN = {
                "Sit back on a bench set to about forty-five degrees.",
                "Let the dumbbells hang behind the line of your body, palms forward.",
                "Curl without letting your elbows creep forward.",
                "Sink slowly into the stretch at the bottom.",
            },
            .TipsEN = {
                "Raise the backrest if the stretch pulls at the front of your shoulders.",
            },
        },
        // Barbell Cheat Curls
        {
            .ExerciseID = 3573811,
            .HowToCN = {
                "反握杠铃，膝盖微屈，上身略向前倾。",
                "轻轻伸髋，帮杠铃越过最吃力的位置。",
                "身体站直后，靠手臂完成弯举。",
                "不再借力，用三四秒把杠铃放下。",
            },
            .TipsCN = {
                "借力来自髋部，绝不是向后折腰。",
                "这是进阶技巧，先把标准弯举练扎实。",
            },
            .HowToEN = {
                "Hold the bar underhand with soft knees and a slight forward lean.",
                "Give a small drive with your hips to get it past the hardest point.",
                "Stand tall and finish the curl with your arms.",
                "Resist for three or four seconds on the way down, with no help at all.",
            },
            .TipsEN = {
                "This is for experienced lifters: the help comes from the hips, never from bending backward.",
            },
        },
    };
    // clang-format on
}

} // namespace zelmora
