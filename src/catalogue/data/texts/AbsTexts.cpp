/*
 * Returns the coaching texts of the abdominal exercises in Chinese and English, as one list of
 * records built anew on each call. A record carries no name, only an `ExerciseID`, and that number
 * is its sole link to the exercise it describes; the names in the comments between the records are
 * for the reader alone. Records fill in just the parts they need, so code that shows them must
 * cope with empty ones.
 */
#include "catalogue/data/texts/ExerciseTexts.h"

namespace zelmora {

// Except for the ID, no member is set in every record: the dumbbell side bend has no start
// position, and the lying spine extension no steps. The languages are filled separately; for the
// hanging reverse crunch, English folds the start position into its first step. Members must
// follow their declaration order, Chinese before English. Keep the comma after each string in a
// list: without it the compiler joins neighbouring literals, and two steps silently become one.
// The Chinese literals need the file to stay UTF-8, which is how Qt reads plain C strings.
std::vector<ExerciseTexts> absTexts()
{
    // clang-format off
    return {
        // Crunches
        {
            .ExerciseID = 5749878,
            .KeyPointsCN = "下背贴地，用腹肌把肩胛骨卷离地面。",
            .StartPosCN = {
                "仰卧屈膝，双脚放稳，指尖轻扶在耳后。",
            },
            .HowToCN = {
                "呼气，把肋骨卷向骨盆，直到肩胛骨离地。",
                "停一秒，吸气，一节一节地躺回去。",
            },
            .TipsCN = {
                "下巴与胸口之间留出一拳的距离，手不要拉头。",
            },
            .MistakesCN = {
                "抱着头猛拽，脖子比腹部先酸。",
                "整个上身直着坐起，让髋屈肌代替腹肌发力。",
            },
            .MuscleExplanationCN = {
                "腹直肌连接肋骨和耻骨，收缩时使脊柱向前弯曲，是卷腹的主力。",
                "两侧的腹内、外斜肌协助卷起，深层的腹横肌在呼气时收紧腹壁。",
            },
            .analyzeCN = {
                "腹肌只负责起身的前三十度左右，再往上主要靠髋屈肌，所以卷腹不必坐起来。",
                "卷腹能让腹肌变强变厚，却不能只减腹部的脂肪，线条是否清晰取决于整体体脂。",
            },
            .KeyPointsEN = "Keep your lower back down and curl your shoulder blades off the floor.",
            .StartPosEN = {
                "Lie on your back with your knees bent and your fingertips behind your ears.",
            },
            .HowToEN = {
                "Breathe out and roll your ribs toward your pelvis until your shoulder blades lift.",
                "Pause, then breathe in and uncurl slowly.",
            },
            .TipsEN = {
                "Leave a fist of space under your chin, and never pull on your head.",
            },
            .MuscleExplanationEN = {
                "The rectus abdominis runs from ribs to pubic bone and does most of the curling.",
                "The obliques assist from both sides, while the transverse abdominis tightens the waist.",
            },
            .analyzeEN = {
                "The abs supply roughly the first thirty degrees of a sit-up. Beyond that, the hip flexors lead.",
                "Crunches build the muscle but do not burn the fat over it. Definition depends on overall body fat.",
            },
        },
        // The Cobra Pose
        {
            .ExerciseID = 7948411,
            .StartPosCN = {
                "俯卧，双腿伸直，脚背贴地，双手放在胸部两侧。",
            },
            .HowToCN = {
                "双手轻推地面，依次抬起头和胸，骨盆留在垫上。",
                "腹部有拉伸感时停住，缓慢呼吸。",
            },
            .TipsCN = {
                "腰部有挤压感时，改用小臂支撑。",
            },
            .BenefitsCN = {
                "拉长腹部肌肉，让久坐前屈的脊柱得到反方向的活动。",
            },
            .StartPosEN = {
                "Lie face down, legs long, with your palms beside your chest.",
            },
            .HowToEN = {
                "Press lightly and peel your chest up, leaving your pelvis on the mat.",
                "Stay where your stomach feels stretched, and breathe slowly.",
            },
            .TipsEN = {
                "If your lower back feels pinched, come down onto your forearms.",
            },
            .BenefitsEN = {
                "Lengthens the abdominals and moves the spine the opposite way from sitting.",
            },
        },
        // Reverse Crunches
        {
            .ExerciseID = 2918906,
            .KeyPointsCN = "卷起的是骨盆，而不是甩腿。",
            .StartPosCN = {
                "仰卧，双臂放在体侧，抬腿让髋和膝都成直角。",
            },
            .HowToCN = {
                "收紧下腹，把膝盖带向胸口，让臀部离开地面。",
                "慢慢把尾骨放回垫子，双脚不落地。",
            },
            .TipsCN = {
                "卷到肩胛骨下沿就够了，不要把重量压到脖子上。",
            },
            .analyzeCN = {
                "普通卷腹让胸廓靠近骨盆，反向卷腹则让骨盆靠近胸廓。整条腹直肌都在工作，下段的感受通常更明显。",
            },
            .KeyPointsEN = "Roll your pelvis up instead of swinging your legs.",
            .StartPosEN = {
                "Lie back, arms by your sides, with hips and knees bent to right angles.",
            },
            .HowToEN = {
                "Tighten your lower abs and draw your knees in until your hips leave the floor.",
                "Set your tailbone down slowly, feet still in the air.",
            },
            .TipsEN = {
                "Roll no further than your shoulder blades, so your neck takes no weight.",
            },
            .analyzeEN = {
                "Here the pelvis moves toward the ribs. The whole rectus works, though most people feel it lower down.",
            },
        },
        // Twisting Crunches
        {
            .ExerciseID = 5613925,
            .KeyPointsCN = "用肩膀去找对侧膝盖，而不是用手肘。",
            .StartPosCN = {
                "屈膝躺好，双手轻托头侧，两肘打开。",
            },
            .HowToCN = {
                "卷起上身的同时转动胸廓，让一侧肩膀靠近对侧膝盖。",
                "躺回正中，再转向另一边。",
            },
            .TipsCN = {
                "骨盆和膝盖保持不动，转动只发生在上身。",
            },
            .analyzeCN = {
                "向左转时，右侧腹外斜肌和左侧腹内斜肌一起收缩，向右则相反，所以两边的次数要相等。",
            },
            .KeyPointsEN = "Lead with your shoulder, not your elbow, toward the opposite knee.",
            .StartPosEN = {
                "Lie with bent knees, hands resting by your head and elbows wide.",
            },
            .HowToEN = {
                "As you curl up, turn your ribcage to aim one shoulder at the far knee.",
                "Lie back to the centre, then go the other way.",
            },
            .TipsEN = {
                "Hold your hips and knees still while the upper body turns.",
            },
            .analyzeEN = {
                "Turning left uses the right external and left internal oblique together, so train both ways equally.",
            },
        },
        // Hanging Reverse Crunches
        {
            .ExerciseID = 4882587,
            .StartPosCN = {
                "双手正握单杠悬垂，肩膀微微下沉，屈膝抬到髋部高度。",
            },
            .HowToCN = {
                "悬垂在杠上，屈膝，把骨盆向上卷，让膝盖靠近胸口。",
                "缓慢展开，大腿回到水平后再做下一次。",
            },
            .HowToEN = {
                "Hang from the bar with your knees bent and raised to hip height.",
                "Curl your pelvis up to bring your knees to your chest, then unroll slowly.",
            },
        },
        // Dumbbell Side Bend
        {
            .ExerciseID = 2742736,
            .HowToCN = {
                "单手提哑铃站直，另一只手扶在头侧或腰间。",
                "让哑铃顺着大腿外侧下滑，上身随之侧屈。",
                "用对侧腰腹把身体拉正，做完一组换手。",
            },
            .TipsCN = {
                "想象身体夹在两面墙之间，不前倾也不扭转。",
            },
            .HowToEN = {
                "Stand with a dumbbell in one hand and the other hand at your head or hip.",
                "Bend sideways, letting the weight slide down your thigh.",
                "Pull yourself upright with the opposite side of your waist. Swap hands after the set.",
            },
            .TipsEN = {
                "Move as if between two panes of glass, with no leaning forward or twisting.",
            },
        },
        // Plank
        {
            .ExerciseID = 6602373,
            .StartPosCN = {
                "小臂撑地，手肘在肩膀正下方，双脚向后伸。",
            },
            .HowToCN = {
                "抬起髋部，让头、背、脚跟连成直线。",
                "收腹夹臀，保持住，同时平稳呼吸。",
            },
            .TipsCN = {
                "姿势比时间重要，腰一往下掉就休息。",
            },
            .analyzeCN = {
                "重力一直想把腰椎往下拉，腹肌靠等长收缩来对抗。深蹲和推举时稳住躯干，靠的正是这种能力。",
            },
            .StartPosEN = {
                "Rest on your forearms, elbows directly under your shoulders, legs stretched back.",
            },
            .HowToEN = {
                "Lift your hips until your head, back and heels are in line.",
                "Tighten your abs and glutes, and hold while breathing steadily.",
            },
            .TipsEN = {
                "Position matters more than time. Rest as soon as your back sags.",
            },
            .analyzeEN = {
                "Gravity tries to arch your spine and the abs stop it. The same bracing steadies squats and presses.",
            },
        },
        // Seated Leg Tucks
        {
            .ExerciseID = 3781782,
            .HowToCN = {
                "坐在凳边，双手扶住凳面，上身后倾，双腿向前伸出。",
                "呼气，屈膝收向胸口，上身同时迎上去。",
                "吸气，再把腿伸出去，脚不碰地。",
            },
            .HowToEN = {
                "Sit on the edge of a bench, hold on, lean back and extend your legs.",
                "Pull your knees in while your chest comes forward to meet them.",
                "Reach your legs out again without touching down.",
            },
        },
        // Flat Leg Raises
        {
            .ExerciseID = 5475011,
            .HowToCN = {
                "平躺，双腿并拢伸直，双手放在臀部两侧。",
                "把腰压向地面，抬腿到接近垂直。",
                "慢慢放低，在脚跟触地之前再次抬起。",
            },
            .TipsCN = {
                "腰一离开地面就不要再往下放，也可以屈膝降低难度。",
            },
            .analyzeCN = {
                "抬腿的主要是髋屈肌，腹肌负责固定骨盆。腿越低，力臂越长，腹肌的负担也越大。",
            },
            .HowToEN = {
                "Lie flat with your legs together and your hands beside your hips.",
                "Press your lower back down and raise your legs to vertical.",
                "Lower them slowly, and lift again just before your heels land.",
            },
            .TipsEN = {
                "Go no lower than you can with your back flat. Bent knees make it easier.",
            },
            .analyzeEN = {
                "The hip flexors lift while the abs anchor the pelvis. The lower the legs, the harder that gets.",
            },
        },
        // Weighted Leg Raise
        {
            .ExerciseID = 6144665,
            .HowToCN = {
                "仰卧，用双脚夹牢一只轻哑铃，双手按住地面。",
                "膝盖微屈，收腹把腿抬起，不到垂直就停。",
                "用比抬起更慢的速度放下。",
            },
            .TipsCN = {
                "不要把哑铃举到躯干或脸的上方，夹不紧就立刻放下。",
            },
            .HowToEN = {
                "Lie down and clamp a light dumbbell firmly between your feet.",
                "With soft knees, raise your legs and stop short of vertical.",
                "Come down more slowly than you went up.",
            },
            .TipsEN = {
                "Never bring the weight over your body or face, and stop if it starts to slip.",
            },
        },
        // Bent-Knee Incline Board Leg Raises
        {
            .ExerciseID = 7988147,
            .HowToCN = {
                "头朝高处躺在斜板上，双手抓牢头顶的板沿。",
                "屈膝抬向胸口，最后让臀部卷离板面。",
                "先放下臀部，再缓缓放腿。",
            },
            .HowToEN = {
                "Lie on the incline board with your head at the high end and hold on above it.",
                "Lift your bent knees toward your chest until your hips peel off the board.",
                "Lay your hips down first, then ease your legs away.",
            },
        },
        // V Crunch
        {
            .ExerciseID = 6341824,
            .HowToCN = {
                "仰卧，手臂伸过头顶，双腿伸直。",
                "同时抬起上身和双腿，伸手去够脚，身体折成V字。",
                "手脚一起慢慢落回。",
            },
            .TipsCN = {
                "直腿太难时，先屈膝去摸小腿。",
            },
            .HowToEN = {
                "Lie stretched out with your arms overhead.",
                "Lift your trunk and legs at once and reach for your feet, making a V.",
                "Open out slowly, arms and legs together.",
            },
            .TipsEN = {
                "If straight legs are too much, bend your knees and reach for your shins.",
            },
        },
        // Hanging Leg Raises
        {
            .ExerciseID = 7179881,
            .HowToCN = {
                "握住单杠自然悬垂，等身体完全静止。",
                "呼气，屈膝上提，直到膝盖高过髋部。",
                "有控制地把腿放直。",
            },
            .TipsCN = {
                "身体荡起来就先停稳，不要借着摆动抬腿。",
            },
            .analyzeCN = {
                "大腿抬到水平之前主要是屈髋，超过水平、骨盆开始后倾，腹直肌才明显缩短，所以最后一段最有价值。",
            },
            .HowToEN = {
                "Take hold of the bar and hang until you are completely still.",
                "Breathe out and pull your knees up higher than your hips.",
                "Straighten your legs back down under control.",
            },
            .TipsEN = {
                "If you start to sway, settle before the next rep.",
            },
            .analyzeEN = {
                "Up to level thighs, this is mostly hip flexion. The abs shorten as the pelvis tucks, so finish high.",
            },
        },
        // Roman Chair Side Bend
        {
            .ExerciseID = 9610422,
            .HowToCN = {
                "侧身靠在罗马椅上，髋部外侧贴垫，双脚卡稳。",
                "双臂抱胸，上身向地面侧弯。",
                "用上方的侧腹把身体拉回一条直线，两侧都要练。",
            },
            .HowToEN = {
                "Lie sideways on the Roman chair, hip on the pad and feet secured.",
                "Cross your arms and bend sideways toward the floor.",
                "Use the upper side of your waist to come back in line. Train both sides.",
            },
        },
        // Twisting Hanging Leg Raises
        {
            .ExerciseID = 3234793,
            .HowToCN = {
                "悬垂在单杠上，双腿并拢。",
                "屈膝上提的同时转动骨盆，把膝盖送向一侧腋下。",
                "回正放下，下一次转向另一侧。",
            },
            .HowToEN = {
                "Hang from the bar with your legs pressed together.",
                "Raise your knees and turn your pelvis, aiming them at one armpit.",
                "Lower through the middle and aim for the other side next.",
            },
        },
        // Russian twist
        {
            .ExerciseID = 5082319,
            .HowToCN = {
                "屈膝坐在地上，挺直背部后倾约四十五度，双手合在胸前。",
                "转动胸廓，把双手带到一侧髋旁，再转到另一侧。",
            },
            .TipsCN = {
                "肩膀要跟着转，不能只摆手臂。腰部吃力时让脚跟着地。",
            },
            .HowToEN = {
                "Sit with bent knees, lean back about forty-five degrees and clasp your hands.",
                "Turn your ribcage to carry your hands to one hip, then across to the other.",
            },
            .TipsEN = {
                "Turn your shoulders, not just your arms. Put your heels down if your back tires.",
            },
        },
        // Lying spine extension
        {
            .ExerciseID = 4098002,
            .StartPosCN = {
                "仰卧在垫上，双腿伸直，双臂伸过头顶。",
            },
            .TipsCN = {
                "手指和脚尖向两端尽量伸远，保持住，把气深深吸进腹部。",
                "让腰自然微拱即可，不要用力往上顶。",
            },
            .BenefitsCN = {
                "在有地面支撑的情况下舒展整个身体前侧，适合作为腹部训练的收尾。",
            },
            .StartPosEN = {
                "Lie face up on a mat, legs straight and arms resting overhead.",
            },
            .TipsEN = {
                "Reach your fingers and toes away from each other, and hold while breathing into your belly.",
                "Allow a gentle arch in your back, but do not force it.",
            },
            .BenefitsEN = {
                "Stretches the whole front of the body with the floor as support, a calm end to ab training.",
            },
        },
        // Kneeling lumbar extension
        {
            .ExerciseID = 1471097,
            .StartPosCN = {
                "跪立，双膝与髋同宽，双手扶住后腰。",
            },
            .HowToCN = {
                "夹紧臀部，髋向前送，胸口向上提起并缓缓后仰。",
                "在舒适的位置保持，结束时收腹回正。",
            },
            .TipsCN = {
                "头不要向后甩，腰部刺痛时立即停止。",
            },
            .BenefitsCN = {
                "同时拉伸腹部和髋部前侧，改善躯干后伸的活动度。",
            },
            .StartPosEN = {
                "Kneel upright, knees hip-width apart, hands supporting your lower back.",
            },
            .HowToEN = {
                "Squeeze your glutes, ease your hips forward and lift your chest into a gentle backbend.",
                "Hold where it is comfortable, then use your abs to come upright.",
            },
            .TipsEN = {
                "Do not let your head fall back, and stop at any sharp feeling in your spine.",
            },
            .BenefitsEN = {
                "Stretches the stomach and the front of the hips together, making it easier to bend backward.",
            },
        },
        // Side Bends
        {
            .ExerciseID = 4937547,
            .StartPosCN = {
                "双脚与肩同宽站立，一只手臂举过头顶。",
            },
            .HowToCN = {
                "先向上伸长，再向对侧弯曲，两脚均匀受力。",
                "感到腰侧被拉开时保持，然后换边。",
            },
            .BenefitsCN = {
                "放松腹斜肌和肋间的肌肉，让侧弯和转身更轻松。",
            },
            .StartPosEN = {
                "Stand with your feet shoulder-width apart and one arm raised overhead.",
            },
            .HowToEN = {
                "Grow tall, then arc over to the opposite side with your weight on both feet.",
                "Hold the stretch along your waist, then change arms.",
            },
            .BenefitsEN = {
                "Frees the obliques and the muscles between the ribs for easier bending and turning.",
            },
        },
        // Reverse plank
        {
            .ExerciseID = 3462977,
            .StartPosCN = {
                "坐在地上，双腿前伸，双手撑在臀部后方。",
            },
            .HowToCN = {
                "手掌和脚跟下压，抬起髋部，让身体成一条斜线。",
                "胸口上挺，目视斜上方，保持不动。",
            },
            .BenefitsCN = {
                "强化臀部和后背，同时打开胸部与肩前侧。",
            },
            .StartPosEN = {
                "Sit with your legs out in front and your hands on the floor behind you.",
            },
            .HowToEN = {
                "Press down with palms and heels and raise your hips into one straight slope.",
                "Keep your chest lifted and your gaze up as you hold.",
            },
            .BenefitsEN = {
                "Strengthens the glutes and back while opening the chest and shoulders.",
            },
        },
        // Side Plank
        {
            .ExerciseID = 4998260,
            .StartPosCN = {
                "侧卧，下方手肘撑在肩膀正下方，双脚叠放。",
            },
            .HowToCN = {
                "把髋部抬离地面，从头到脚保持笔直。",
                "坚持到时间结束，再换另一侧。",
            },
            .TipsCN = {
                "用小臂把地面推开，不要瘫在肩膀上。撑不住可以让下侧膝盖着地。",
            },
            .BenefitsCN = {
                "不用弯曲脊柱，就能提高侧腹和臀部外侧的耐力。",
            },
            .StartPosEN = {
                "Lie on your side, propped on one elbow, with your feet stacked.",
            },
            .HowToEN = {
                "Raise your hips until you are straight from ear to ankle.",
                "Stay there for the full time, then turn over.",
            },
            .TipsEN = {
                "Push the floor away rather than sinking into your shoulder. Drop the lower knee if you need to.",
            },
            .BenefitsEN = {
                "Builds endurance in the side of the waist and hip without bending the spine.",
            },
        },
        // Mountain Climbers
        {
            .ExerciseID = 1267482,
            .StartPosCN = {
                "直臂俯撑，肩膀位于手腕正上方。",
            },
            .HowToCN = {
                "把一侧膝盖提向胸口，另一条腿向后蹬直。",
                "像跑步一样有节奏地换腿。",
            },
            .TipsCN = {
                "臀部不要上下颠，先做稳再加快。",
            },
            .BenefitsCN = {
                "在锻炼核心的同时提高心率，也很适合用来热身。",
            },
            .StartPosEN = {
                "Start on straight arms with your shoulders over your wrists.",
            },
            .HowToEN = {
                "Drive one knee toward your chest while the other leg stays long.",
                "Switch legs in a steady running rhythm.",
            },
            .TipsEN = {
                "Keep your hips from bouncing. Get it smooth before you get it fast.",
            },
            .BenefitsEN = {
                "Raises your heart rate while working the core, which makes it a good warm-up.",
            },
        },
    };
    // clang-format on
}

} // namespace zelmora
