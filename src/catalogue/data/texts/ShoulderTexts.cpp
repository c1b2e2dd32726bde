#include "catalogue/data/texts/ExerciseTexts.h"

namespace zelmora {

std::vector<ExerciseTexts> shoulderTexts()
{
    // clang-format off
    return {
        // Seated Dumbbell Shoulder Press
        {
            .ExerciseID = 9055007,
            .StartPosCN = {
                "坐稳，后背挺直，把哑铃举到耳朵两侧，掌心朝前。",
            },
            .HowToCN = {
                "呼气，把哑铃推过头顶，直到手臂接近伸直。",
                "吸气，慢慢降回耳朵的高度。",
            },
            .TipsCN = {
                "手肘略在身体前方，收紧腹部，不要挺腰。",
            },
            .StartPosEN = {
                "Sit upright with the dumbbells beside your ears, palms forward.",
            },
            .HowToEN = {
                "Breathe out and press overhead until your arms are almost straight.",
                "Breathe in and bring the weights slowly back to ear level.",
            },
            .TipsEN = {
                "Keep your elbows slightly ahead of your body and your lower back from arching.",
            },
        },
        // Arm pull back
        {
            .ExerciseID = 2628688,
            .StartPosCN = {
                "挺胸站立，双脚与髋同宽。",
                "双手在背后十指相扣。",
            },
            .TipsCN = {
                "伸直手臂，慢慢向后上方抬，肩前侧有拉伸感时保持。",
                "上身不要前倾。双手扣不到一起，可以抓一条毛巾。",
            },
            .BenefitsCN = {
                "拉伸三角肌前束和胸肌，缓解推举后的紧绷。",
                "增加手臂后伸的幅度，对臂屈伸类动作有帮助。",
            },
            .StartPosEN = {
                "Stand hip-width with your chest up.",
                "Clasp your hands behind your back.",
            },
            .TipsEN = {
                "Straighten your arms and ease them back and up, then hold the stretch.",
                "Stay upright, and use a towel if your hands do not meet.",
            },
            .BenefitsEN = {
                "Relieves tight front shoulders and chest after pressing.",
                "Improves how far your arms reach behind you, which helps with dips.",
            },
        },
        // Dumbbell Side Lateral Raises
        {
            .ExerciseID = 4554990,
            .KeyPointsCN = "用手肘带动，抬到肩高，不要耸肩。",
            .HowToCN = {
                "站立，哑铃垂在体侧，手肘微屈。",
                "向两侧稍偏前的方向抬起手臂，直到与肩同高。",
                "略作停顿，再用两秒放下。",
            },
            .TipsCN = {
                "想着把哑铃往远处送，而不是往高处提。",
            },
            .MistakesCN = {
                "重量太大，靠晃身体和耸肩把哑铃甩起来。",
            },
            .KeyPointsEN = "Lead with your elbows, stop at shoulder height, and do not shrug.",
            .HowToEN = {
                "Stand with the dumbbells at your sides, elbows slightly bent.",
                "Raise your arms out and a little forward until they are level with your shoulders.",
                "Pause briefly and take two seconds to lower.",
            },
            .TipsEN = {
                "Think of pushing the weights far away rather than lifting them high.",
            },
            .MistakesEN = {
                "Going so heavy that you have to rock and shrug the weights up.",
            },
        },
        // Dumbbell Lift
        {
            .ExerciseID = 2240311,
            .KeyPointsCN = "身体不后仰，哑铃举到肩高即止。",
            .HowToCN = {
                "双手握哑铃放在大腿前，手臂微屈。",
                "呼气，把哑铃向正前方抬起。",
                "与地面平行时停住，再缓缓落回腿前。",
            },
            .TipsCN = {
                "两臂同时举容易晃动时，可以左右交替。",
            },
            .KeyPointsEN = "Lift to shoulder height without leaning back.",
            .HowToEN = {
                "Stand with the dumbbells on the front of your thighs.",
                "Lift them straight ahead with nearly straight arms.",
                "Stop parallel to the floor and let them down gradually.",
            },
        },
        // shoulders shrugged
        {
            .ExerciseID = 8518838,
            .StartPosCN = {
                "端坐在椅子上，双臂放松垂下。",
            },
            .HowToCN = {
                "吸气，把双肩缓缓提向耳朵。",
                "呼气，让肩膀下沉到最低，感受脖子被拉长。",
            },
            .TipsCN = {
                "跟着呼吸的节奏做，不必用很大的力。",
                "头保持端正，下巴不要前伸。",
            },
        },
        // Dumbbell Full Can Lateral Raise
        {
            .ExerciseID = 9082424,
            .HowToCN = {
                "竖握哑铃，拇指朝上，像端着两只装满水的杯子。",
                "沿斜前方约三十度把手臂抬到肩高，再平稳放下。",
            },
            .HowToEN = {
                "Hold the dumbbells thumbs up, like two full cans you must not spill.",
                "Raise them to shoulder height, about thirty degrees forward of your sides, and lower.",
            },
        },
        // Dumbbell One Arm Lateral Raise
        {
            .ExerciseID = 8923467,
            .HowToCN = {
                "一只手握哑铃，另一只手叉腰或扶稳，双肩保持水平。",
                "把哑铃向体侧抬平，身体不向对侧倒，慢慢放下，做完换手。",
            },
            .HowToEN = {
                "Take one dumbbell and steady yourself with the other hand.",
                "Lift it out sideways to horizontal without tipping the other way.",
                "Lower slowly, and repeat the set with your other arm.",
            },
        },
        // Flat Lift
        {
            .ExerciseID = 5605904,
            .HowToCN = {
                "像握方向盘一样握住杠铃片两侧，放在大腿前。",
                "收紧腹部，把它举到肩膀正前方，停一下再放低。",
            },
            .HowToEN = {
                "Hold a plate by its sides like a steering wheel, arms hanging.",
                "Brace and bring it up in front of your shoulders, then lower it without swinging.",
            },
        },
        // Arnold Presses
        {
            .ExerciseID = 2228780,
            .StartPosCN = {
                "把哑铃举在下巴前，掌心朝向自己，两肘靠拢。",
            },
            .HowToCN = {
                "一边打开手肘，一边向上推，同时转动手臂。",
                "到达头顶时，掌心正好朝前。",
                "下放时反向旋转，连贯地回到下巴前。",
            },
            .StartPosEN = {
                "Hold the dumbbells in front of your chin, palms toward you and elbows in.",
            },
            .HowToEN = {
                "Open your elbows and rotate your arms as you press.",
                "Arrive overhead with your palms facing forward.",
                "Unwind on the way down in one smooth motion.",
            },
        },
        // shoulder external rotation
        {
            .ExerciseID = 7056421,
            .StartPosCN = {
                "坐直，上臂贴在身体两侧。",
                "手肘弯成直角，小臂指向前方。",
            },
            .HowToCN = {
                "以上臂为轴，把两只小臂像开门一样向外转，手肘不离开身体。",
                "转到肩后侧收紧时停一秒，再慢慢转回。",
            },
        },
        // Dumbbell One Arm Incline Lateral Raise
        {
            .ExerciseID = 2778636,
            .StartPosCN = {
                "侧靠在上斜凳上，上方的手握哑铃，放在大腿旁。",
            },
            .HowToCN = {
                "手肘微屈，把哑铃向上抬，直到手臂与躯干垂直。",
                "缓慢放下，不让哑铃靠在腿上休息，做完一组翻身换边。",
            },
            .StartPosEN = {
                "Lie on your side against an incline bench, the dumbbell in your top hand by your thigh.",
            },
            .HowToEN = {
                "With a soft elbow, raise the arm until it is square to your trunk.",
                "Lower without resting the weight on your leg. Turn over after the set.",
            },
        },
        // Reverse Flyes
        {
            .ExerciseID = 1033086,
            .KeyPointsCN = "手臂向两侧打开，用肩后束发力，而不是夹背。",
            .HowToCN = {
                "俯身，让哑铃垂在胸口下方，掌心相对。",
                "双臂像翅膀一样展开到与肩齐平，再慢慢合拢。",
            },
            .KeyPointsEN = "Open your arms wide with the rear shoulders instead of pinching your back.",
            .HowToEN = {
                "Lean forward and let the dumbbells hang under your chest, palms facing.",
                "Spread your arms like wings until they are even with your shoulders.",
                "Close them slowly, with the elbow angle unchanged.",
            },
        },
        // Dumbbell Bent-Over Raise
        {
            .ExerciseID = 9164776,
            .HowToEN = {
                "Bend your knees a little and hinge until your flat back is almost horizontal.",
                "Lift the dumbbells directly out to the sides, elbows leading.",
                "Let them down without bobbing your trunk, eyes on the floor.",
            },
        },
        // Barbell Front Raise
        {
            .ExerciseID = 2874661,
            .HowToCN = {
                "正握杠铃，与肩同宽，夹臀站稳。",
                "手臂近乎伸直，把杠铃向前举到肩高，再控制着落回大腿。",
            },
            .HowToEN = {
                "Stand firm with an overhand, shoulder-width grip on the bar.",
                "Float it forward to shoulder level on long arms, then resist it back to your thighs.",
            },
        },
        // Incline Barbell Prone Front Raise
        {
            .ExerciseID = 2951813,
            .HowToCN = {
                "俯卧在上斜凳上，正握杠铃，让它垂在肩膀下方。",
                "胸口贴住靠背，直臂向前抬到与肩同高，再缓慢放回。",
            },
            .TipsCN = {
                "这个角度非常吃力，先用最轻的杠，不要仰头。",
            },
            .HowToEN = {
                "Lie chest-down on an incline bench with the bar hanging in an overhand grip.",
                "Reach it forward and up to shoulder height while your chest stays on the pad.",
                "Return it slowly beneath your shoulders.",
            },
        },
        // Incline Dumbbell Front Raise
        {
            .ExerciseID = 5011788,
            .HowToCN = {
                "仰靠在上斜凳上，双臂握哑铃垂在两侧。",
                "向前上方抬到略高于肩，再慢慢放回，后背不离开靠背。",
            },
            .TipsCN = {
                "起点处三角肌前束已被拉长，起动要柔和。",
            },
            .HowToEN = {
                "Recline on an incline bench and raise the dumbbells from your sides to just above shoulder level.",
                "Lower into a light stretch, your back never leaving the pad.",
            },
        },
        // Dumbbell Rear Delt Row
        {
            .ExerciseID = 6520020,
            .HowToCN = {
                "平背俯身，双手握哑铃自然下垂，掌心朝后。",
                "手肘向两侧张开并上提，直到上臂与肩成一条线。",
                "感受肩后侧收紧，再伸臂放下。",
            },
            .HowToEN = {
                "Hinge over with a flat back, dumbbells hanging and palms facing behind you.",
                "Row with your elbows flared wide until they line up with your shoulders.",
                "Feel the backs of your shoulders tighten, then straighten your arms.",
            },
        },
        // Standing Dumbbell Presses
        {
            .ExerciseID = 8374903,
            .HowToCN = {
                "双脚与肩同宽站立，把哑铃举到肩上。",
                "双腿不借力，把哑铃竖直推起，让上臂靠近耳朵。",
                "稳住身体，有控制地放回肩上。",
            },
            .TipsCN = {
                "夹紧臀部、收住肋骨，避免腰部后弯。",
                "站姿需要更多平衡，重量应比坐姿略轻。",
            },
        },
        // Barbell Upright Rowing
        {
            .ExerciseID = 5552813,
            .HowToCN = {
                "正握杠铃垂在大腿前，双手与肩同宽。",
                "手肘向外上方提，让杠铃贴着身体升到胸口。",
                "手肘始终高于手腕，再顺着身体放下。",
            },
            .TipsCN = {
                "手肘不要高过肩膀。",
                "肩部有卡压感就加宽握距，仍然不适则改做侧平举。",
            },
            .HowToEN = {
                "Let the bar hang at your thighs, hands overhand and shoulder-width apart.",
                "Pull your elbows up and out so it climbs your body to your chest.",
                "Lower it close to you, elbows above wrists throughout.",
            },
            .TipsEN = {
                "Take your elbows no higher than your shoulders.",
                "If it pinches, widen your grip or do lateral raises instead.",
            },
        },
        // Dumbbell Upright Rowing
        {
            .ExerciseID = 1239106,
            .HowToCN = {
                "站直，两只哑铃贴在大腿前，手背朝前。",
                "用手肘把哑铃提到胸部两侧，让双手自然分开，上臂水平后再放下。",
            },
            .HowToEN = {
                "Stand with two dumbbells in front of you, knuckles forward.",
                "Draw them up by the elbows, letting your hands drift apart, until your upper arms are level.",
                "Pause and slide them back down.",
            },
        },
        // Barbell Military Press
        {
            .ExerciseID = 1597962,
            .StartPosCN = {
                "杠铃架在锁骨前，握距略宽于肩，小臂垂直，臀腹收紧。",
            },
            .HowToCN = {
                "头稍向后让，把杠铃沿直线向上推。",
                "杠铃过了额头，身体回到杠下，在头顶伸直手臂。",
                "再次让开下巴，把杠铃放回锁骨前。",
            },
            .StartPosEN = {
                "Hold the bar at your collarbones with vertical forearms, abs and glutes tight.",
            },
            .HowToEN = {
                "Draw your head back and press the bar up in a straight line.",
                "Once it clears your forehead, move under it and lock out overhead.",
                "Tuck your chin out of the way as you return it to your chest.",
            },
        },
        // Barbell Behind-the-neck Presses
        {
            .ExerciseID = 6524693,
            .HowToCN = {
                "宽握杠铃站好，把它置于头后，手肘在杠的正下方。",
                "平稳推过头顶，再慢慢降到耳朵的高度。",
            },
            .TipsCN = {
                "这个动作对肩部灵活性要求很高，只用轻重量。",
                "需要低头才能避开杠铃，或肩膀疼痛时，请改做颈前推举。",
            },
            .HowToEN = {
                "Stand with a wide grip, the bar behind your head and your elbows beneath it.",
                "Press smoothly overhead, then lower only to ear height.",
            },
            .TipsEN = {
                "This needs very mobile shoulders, so keep it light.",
                "If it hurts, or you must poke your head forward, press from the front instead.",
            },
        },
        // Reverse Shoulder Press
        {
            .ExerciseID = 3429743,
            .StartPosCN = {
                "双手撑地，臀部高高抬起，身体呈倒V字。",
            },
            .HowToCN = {
                "屈肘，让头顶朝双手前方的地面下降。",
                "快要触地时，用肩膀发力推回，臀部始终保持在高处。",
            },
            .StartPosEN = {
                "With hands and feet on the floor, lift your hips high into an upside-down V.",
            },
            .HowToEN = {
                "Bend your elbows and aim the top of your head just ahead of your hands.",
                "Before it touches, push back up with your shoulders, hips still high.",
            },
        },
        // Cable Front Raise
        {
            .ExerciseID = 8343679,
            .HowToCN = {
                "背对低位滑轮站立，单手握住把手，放在大腿旁。",
                "向前抬臂到肩高，再抵抗着绳索的拉力放回，两侧轮流练。",
            },
            .HowToEN = {
                "Stand with your back to a low pulley, the handle in one hand by your thigh.",
                "Bring that arm forward and up to shoulder height.",
                "Do not let the cable snatch it back. Do a set on each side.",
            },
        },
        // Cable Side Raise
        {
            .ExerciseID = 2263412,
            .HowToCN = {
                "侧对低位滑轮，用外侧的手握把手，绳索从身前经过。",
                "向外抬臂到水平，慢慢收回，配重片不要落底，做完转身换手。",
            },
            .HowToEN = {
                "Stand side-on to a low pulley and take the handle in your far hand.",
                "Sweep it across your body and out until the arm is horizontal.",
                "Return without letting the stack touch down. Turn round for the other arm.",
            },
        },
        // Barbell Shoulder Shrug
        {
            .ExerciseID = 1791485,
            .HowToCN = {
                "正握杠铃垂在身前，站直，目视前方。",
                "手臂不弯曲，把双肩竖直向上耸到最高。",
                "停一秒后完全放下，不要绕肩。",
            },
            .HowToEN = {
                "Stand tall with the bar hanging in front of you and look straight ahead.",
                "Hoist your shoulders as high as they go, arms straight.",
                "Hold for a second and lower fully, without rolling them.",
            },
        },
        // Dumbbell Shoulder Shrug
        {
            .ExerciseID = 7422601,
            .KeyPointsCN = "肩膀直上直下，在顶端停一秒。",
            .HowToCN = {
                "两手各提一只哑铃放在体侧，掌心向内，脖子放松。",
                "用斜方肌把肩膀提向耳朵，再让哑铃慢慢把肩膀带回最低处。",
            },
            .KeyPointsEN = "Straight up, straight down, with a one-second hold at the top.",
            .HowToEN = {
                "With a dumbbell at each side, use your traps to lift your shoulders toward your ears.",
                "Keep your head still as the weights draw them slowly back down.",
            },
        },
        // Raise arms up against wall
        {
            .ExerciseID = 8968469,
            .StartPosCN = {
                "背靠墙站立，脚跟离墙约半步，头、上背和臀部贴墙。",
                "屈肘举起双臂，贴着墙摆成W形。",
            },
            .HowToCN = {
                "手臂沿墙面慢慢向上滑，在腰不拱起的前提下尽量举高。",
                "再把手肘向下拉，肩胛骨随之下沉收拢。",
            },
            .BenefitsCN = {
                "训练肩胛骨顺畅地上旋，是过头推举前很好的热身。",
            },
        },
        // Arm Stretch
        {
            .ExerciseID = 3557835,
            .StartPosCN = {
                "身体站正，把一只手臂伸直横在胸前。",
            },
            .HowToCN = {
                "用另一只手臂勾住它的前臂，轻轻压向胸口。",
                "肩后侧被拉开时保持住，再换另一只手臂。",
            },
            .TipsCN = {
                "被拉伸的肩膀要下沉，身体不要跟着转。",
                "不要直接压在肘关节上。",
            },
            .BenefitsCN = {
                "放松三角肌后束和上背，适合在划船、飞鸟之后做。",
            },
        },
    };
    // clang-format on
}

} // namespace zelmora
