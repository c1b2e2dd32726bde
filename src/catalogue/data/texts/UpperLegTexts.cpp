/*
 * Supplies the Chinese and English texts for seventeen upper leg exercises as one literal table,
 * returned by value with no state kept between calls. The entries run from squats and the leg
 * press through five stretches, Forward Bends to One-sided with step, and end with three dumbbell
 * movements. The squats and stretches describe the starting position in its own list, while the
 * last three entries carry steps only and work the setup into the first of them. Benefits appear
 * just for some squats and for the stretches. Entries are tied to their exercise by ExerciseID
 * alone, as the names exist only in comments.
 */
#include "catalogue/data/texts/ExerciseTexts.h"

namespace zelmora {

// The vector keeps the written order, which is neither sorted by ID nor alphabetical, so find an
// entry by its ExerciseID and not by position. The IDs are distinct here but can look alike:
// 7858607 is Assisted One Leg Squats and 7858297 is One-sided with step. Similar names also need
// care: Lunges describes a held stretch, Dumbbell Lunge a loaded step. Some texts lean on other
// entries, as the tips of BodyWeight One Leg Squats send the reader to the half and assisted
// squats first. The Chinese strings are plain narrow literals, so the compiler must read this
// source in its actual encoding.
std::vector<ExerciseTexts> upperLegTexts()
{
    // clang-format off
    return {
        // Squats
        {
            .ExerciseID = 9854874,
            .StartPosCN = {
                "把杠铃扛在上背的肌肉上，双手握紧，出杠后退一两步。",
                "双脚与肩同宽，脚尖略向外。",
            },
            .HowToCN = {
                "深吸一口气，绷紧腹部。",
                "同时屈髋屈膝，蹲到大腿与地面平行或略低。",
                "全脚掌蹬地站起，过了最吃力的位置再呼气。",
            },
            .TipsCN = {
                "膝盖始终对准脚尖的方向。",
                "起身时胸和髋一起上升，不要先抬臀。",
                "在深蹲架里练，并把安全杆设在最低点稍下方。",
            },
            .BenefitsCN = {
                "能用大重量同时训练大腿、臀部和躯干，是发展下肢力量的基础。",
                "练出的力量可以直接用于跳跃、冲刺和搬重物。",
            },
            .StartPosEN = {
                "Set the bar on the muscles of your upper back, unrack and step back.",
                "Place your feet shoulder-width apart, toes turned out a little.",
            },
            .HowToEN = {
                "Take a deep breath and brace your trunk.",
                "Bend hips and knees together until your thighs are parallel or a little lower.",
                "Drive up through the whole foot, breathing out past the hardest point.",
            },
            .TipsEN = {
                "Keep your knees in line with your toes.",
                "Chest and hips come up at the same rate.",
                "Squat in a rack, with the safety bars just below your lowest position.",
            },
            .BenefitsEN = {
                "Loads the thighs, glutes and trunk heavily in one lift, the base of lower-body strength.",
                "Carries over to jumping, sprinting and everyday lifting.",
            },
        },
        // Dumbbell Goblet Squat
        {
            .ExerciseID = 6247933,
            .StartPosCN = {
                "双手像捧酒杯一样托住哑铃的一端，贴在胸前。",
                "双脚略宽于肩站立。",
            },
            .HowToCN = {
                "挺胸，在两腿之间坐下去，让手肘落到膝盖内侧。",
                "在底部稳一下，再蹬地起身。",
            },
            .TipsCN = {
                "哑铃全程不离开胸口。",
                "脚跟踩不住时，把站距放宽一点。",
            },
            .BenefitsCN = {
                "身前的重量能帮助上身直立，很适合用来学习深蹲。",
            },
            .StartPosEN = {
                "Cradle one end of a dumbbell against your chest like a goblet.",
                "Stand with your feet a little wider than your shoulders.",
            },
            .TipsEN = {
                "Sit down between your legs until your elbows are inside your knees, then stand up.",
                "Keep the weight touching your chest and your heels on the floor.",
            },
            .BenefitsEN = {
                "The weight in front keeps you upright, making this an easy way to learn to squat.",
            },
        },
        // Bodyweight Close Squats
        {
            .ExerciseID = 6895436,
            .StartPosCN = {
                "双脚靠拢站立，双臂向前平举。",
            },
            .HowToCN = {
                "膝盖向前弯曲，在脚跟不离地的前提下尽量蹲低。",
                "用大腿前侧发力，平稳站直。",
            },
            .TipsCN = {
                "容易向后倒，多半是脚踝太紧，可以先把双脚分开一些。",
                "在最低点也要保持用力，不要弹起。",
            },
            .StartPosEN = {
                "Stand with your feet close together and your arms out in front.",
            },
            .HowToEN = {
                "Let your knees travel forward and squat as low as you can with your heels down.",
                "Straighten up smoothly, using the front of your thighs.",
            },
            .TipsEN = {
                "If you tip backward, your ankles may be tight. Part your feet a little.",
                "Stay tense at the bottom instead of bouncing out of it.",
            },
        },
        // Uneven squats
        {
            .ExerciseID = 1330546,
            .StartPosCN = {
                "一只脚踩地，另一只脚搭在前方的球上。",
                "双臂前伸，帮助平衡。",
            },
            .HowToCN = {
                "弯曲支撑腿慢慢下蹲，球上的脚只轻轻借力。",
                "踩实地面站起来，做完一组再交换双脚。",
            },
            .TipsCN = {
                "在墙边练习，失去平衡时可以马上扶住。",
                "球控制不住，就先换成矮台阶。",
            },
            .StartPosEN = {
                "Stand on one leg with the other foot resting on a ball in front of you.",
                "Reach your arms forward as a counterweight.",
            },
            .HowToEN = {
                "Squat slowly on the standing leg, with only light pressure on the ball.",
                "Push into the floor to stand, and swap feet after the set.",
            },
            .TipsEN = {
                "Work beside a wall, so you can catch yourself.",
                "Use a low step until you can keep the ball still.",
            },
        },
        // Bodyweight One Leg Half Squats
        {
            .ExerciseID = 8515561,
            .StartPosCN = {
                "单腿站立，另一条腿向前抬离地面。",
            },
            .HowToCN = {
                "臀部向后坐，支撑腿弯到大约一半的深度，膝盖不要向内倒。",
                "停一秒再站直，抬起的脚不落地，两腿轮流练。",
            },
            .StartPosEN = {
                "Balance on one foot and hold the other leg out ahead of you.",
            },
            .HowToEN = {
                "Sit back and bend the standing knee to about half depth.",
                "Keep that knee over your toes and your pelvis level.",
                "Hold for a second and rise without putting the other foot down. Train each leg.",
            },
        },
        // Assisted One Leg Squats
        {
            .ExerciseID = 7858607,
            .StartPosCN = {
                "单腿站在稳固的支撑物旁，另一条腿向前伸直。",
            },
            .HowToCN = {
                "慢慢蹲到底，用手扶住支撑物。",
                "手上稍微借力离开最低点，再靠腿站起，做完换边。",
            },
            .TipsCN = {
                "随着力量增长，逐渐减少手的帮助。",
                "只蹲到膝盖不痛的深度。",
            },
            .StartPosEN = {
                "Stand on one leg next to a firm support, the other leg straight in front.",
            },
            .HowToEN = {
                "Lower yourself all the way, with a hand on the support.",
                "Use just enough help to leave the bottom, then finish with the leg. Do both sides.",
            },
            .TipsEN = {
                "Take less help from your hand as you get stronger.",
                "Go only as deep as your knee is comfortable.",
            },
        },
        // BodyWeight One Leg Squats
        {
            .ExerciseID = 5872891,
            .StartPosCN = {
                "重心放在一只脚上，另一条腿伸直抬起。",
                "双臂向前伸，眼睛盯住前方一点。",
            },
            .HowToCN = {
                "有控制地下蹲，直到大腿后侧贴近小腿。",
                "前伸的腿保持悬空，支撑脚的脚跟踩牢。",
                "绷紧全身站起来，两条腿做相同的次数。",
            },
            .TipsCN = {
                "不要直接坠到底再弹起来。",
                "先练好单腿半蹲和辅助深蹲。",
            },
            .BenefitsCN = {
                "不用器械就能给单腿很大的负荷，同时锻炼平衡和脚踝活动度。",
            },
            .StartPosEN = {
                "Shift onto one foot and lift the other leg straight out.",
                "Stretch your arms ahead and fix your eyes on one spot.",
            },
            .HowToEN = {
                "Descend under control until your hamstring meets your calf.",
                "Keep the free leg off the floor and the standing heel on it.",
                "Tense everything and stand. Do equal reps on each leg.",
            },
            .TipsEN = {
                "Never fall into the bottom and rebound.",
                "Earn this with half squats and assisted squats first.",
            },
            .BenefitsEN = {
                "Gives one leg a heavy load with no equipment, and trains balance and ankle mobility too.",
            },
        },
        // Leg Press
        {
            .ExerciseID = 4862846,
            .StartPosCN = {
                "坐进腿举机，腰背和臀部贴紧靠垫。",
                "双脚与肩同宽，踩在踏板中部。",
            },
            .HowToCN = {
                "蹬起踏板，松开保险。",
                "屈膝缓慢下放，到膝盖约成直角。",
                "用整个脚掌推回，做完后先锁好保险再松腿。",
            },
            .TipsCN = {
                "蹬到顶时膝盖不要猛地锁死。",
                "臀部卷离座垫，说明放得太深了。",
                "双手握住把手，不要按膝盖。",
            },
            .StartPosEN = {
                "Sit in the machine with your back and hips firmly against the pads.",
                "Put your feet in the middle of the platform, shoulder-width apart.",
            },
            .HowToEN = {
                "Take the weight and release the safety catches.",
                "Lower the platform until your knees are at about ninety degrees.",
                "Press it away, and reset the catches before you relax at the end.",
            },
            .TipsEN = {
                "Never snap your knees straight at the top.",
                "If your hips curl off the seat, you have gone too deep.",
            },
        },
        // Bodyweight Squats
        {
            .ExerciseID = 7111617,
            .StartPosCN = {
                "双脚与肩同宽，脚尖稍向外，双臂放松。",
            },
            .HowToCN = {
                "像坐椅子一样向后下方蹲，双臂顺势前举。",
                "大腿到水平后，踩地站起并收紧臀部。",
            },
            .TipsCN = {
                "重心放在脚掌中部，脚跟不要抬起。",
                "膝盖可以超过脚尖，但不要内扣。",
            },
            .StartPosEN = {
                "Stand with your feet under your shoulders and your toes slightly out.",
            },
            .HowToEN = {
                "Sit back and down as if into a chair, raising your arms in front.",
                "When your thighs are level, stand and tighten your glutes.",
            },
            .TipsEN = {
                "Balance over the middle of your feet without lifting your heels.",
                "Your knees may pass your toes, but they should not knock inward.",
            },
        },
        // Forward Bends
        {
            .ExerciseID = 1878906,
            .StartPosCN = {
                "双脚与髋同宽站好，膝盖留一点弯曲。",
            },
            .HowToCN = {
                "从髋部向前折叠，双手伸向地面，头颈放松。",
                "大腿后侧有拉伸感时保持，结束后屈膝慢慢起身。",
            },
            .TipsCN = {
                "摸不到地也没关系，扶着小腿即可，不要上下弹动。",
                "起身太快可能会头晕。",
            },
            .BenefitsCN = {
                "拉长大腿后侧和小腿，让弯腰更轻松。",
                "缓解久站或硬拉之后腰背的紧绷感。",
            },
            .StartPosEN = {
                "Stand hip-width, leaving a slight bend in your knees.",
            },
            .HowToEN = {
                "Fold forward from the hips, hands toward the floor and neck loose.",
                "Hold when the backs of your thighs stretch.",
                "To finish, bend your knees and come up slowly.",
            },
            .TipsEN = {
                "There is no need to touch the floor. Hold your shins, and do not bounce.",
                "Standing up too fast can make you dizzy.",
            },
            .BenefitsEN = {
                "Lengthens the hamstrings and calves, so bending over comes more easily.",
            },
        },
        // Lunges
        {
            .ExerciseID = 7064043,
            .StartPosCN = {
                "一只脚向前跨一大步，两脚脚尖都朝前。",
                "双手扶在前侧大腿上。",
            },
            .HowToCN = {
                "弯曲前膝，后腿伸长，让髋部缓缓下沉。",
                "上身直立，保持拉伸，然后换腿。",
            },
            .TipsCN = {
                "收紧后腿一侧的臀部，拉伸感会更明显。",
                "不要靠塌腰来压得更低。",
            },
            .BenefitsCN = {
                "打开后腿的髋部前侧，同时伸展前腿的臀部和大腿后侧。",
                "让跑步和弓步时的步幅更舒展。",
            },
            .StartPosEN = {
                "Take a long step forward, both feet pointing ahead.",
                "Rest your hands on your front thigh.",
            },
            .HowToEN = {
                "Bend the front knee and let your hips sink, the back leg long.",
                "Stay upright as you hold, then swap legs.",
            },
            .TipsEN = {
                "Squeeze the glute of the back leg to deepen the stretch.",
                "Do not arch your back just to get lower.",
            },
            .BenefitsEN = {
                "Opens the front of the rear hip while stretching the glute and hamstring of the lead leg.",
                "Frees your stride for running and lunging.",
            },
        },
        // Feet Apart Seated Forward Bends
        {
            .ExerciseID = 6156865,
            .StartPosCN = {
                "坐在地上，双腿伸直向两侧分开，脚尖朝上。",
            },
            .HowToCN = {
                "挺直背部，从髋部前倾，双手沿地面向前爬。",
                "到大腿内侧和后侧有牵拉感时停住，缓慢呼吸。",
            },
            .BenefitsCN = {
                "同时拉伸内收肌和腘绳肌，增加双腿向两侧打开的幅度。",
            },
            .StartPosEN = {
                "Sit on the floor with your legs straight and spread wide.",
                "Point your knees and toes at the ceiling.",
            },
            .HowToEN = {
                "With a long back, tip forward from the hips and walk your hands out.",
                "Stop when your inner thighs and hamstrings pull, and breathe slowly there.",
            },
            .BenefitsEN = {
                "Stretches the adductors and hamstrings together, so your legs open wider.",
            },
        },
        // Bilateral in Sumo position
        {
            .ExerciseID = 1263496,
            .StartPosCN = {
                "双脚大幅分开，脚尖向外约四十五度。",
            },
            .HowToCN = {
                "屈膝深蹲，把手或手肘放在膝盖内侧。",
                "轻轻把双膝向外推，挺胸保持。",
            },
            .BenefitsCN = {
                "放松腹股沟和大腿内侧的肌肉。",
                "帮助你适应深蹲和相扑硬拉的最低位置。",
            },
            .StartPosEN = {
                "Take a very wide stance.",
                "Turn your toes out about forty-five degrees.",
            },
            .HowToEN = {
                "Sink into a deep squat and put your hands or elbows inside your knees.",
                "Ease the knees outward and hold with your chest lifted.",
            },
            .BenefitsEN = {
                "Loosens the groin and makes the bottom of a squat or sumo deadlift more comfortable.",
            },
        },
        // One-sided with step
        {
            .ExerciseID = 7858297,
            .StartPosCN = {
                "面对稳固的台阶，把一只脚整个踩上去。",
                "另一条腿在身后伸直。",
            },
            .HowToCN = {
                "上身挺直，把髋部向前下方送。",
                "后腿的髋部前侧被拉开时保持，再换另一只脚。",
            },
            .BenefitsCN = {
                "不必跪地就能拉伸髂腰肌，适合久坐或膝盖怕压的人。",
            },
            .StartPosEN = {
                "Face a solid step and put one whole foot on it.",
                "Leave the other leg straight behind you.",
            },
            .HowToEN = {
                "Stay tall and ease your hips forward and down.",
                "Hold when the front of the rear hip stretches, then put the other foot up.",
            },
            .BenefitsEN = {
                "Stretches the hip flexors without kneeling, useful if you sit a lot or have tender knees.",
            },
        },
        // Dumbbell Lunge
        {
            .ExerciseID = 6061371,
            .HowToCN = {
                "双手提哑铃站直，向前迈出一大步。",
                "竖直下蹲，到两膝都约成直角，后膝不碰地。",
                "前脚蹬地回到站姿，左右交替。",
            },
            .HowToEN = {
                "Stand with a dumbbell in each hand and take a big step forward.",
                "Drop straight down until both knees are square, the back one just off the floor.",
                "Push off the front foot to return, and alternate legs.",
            },
        },
        // Single Leg Dumbbell Deadlift
        {
            .ExerciseID = 7928291,
            .HowToCN = {
                "手握哑铃单腿站立，支撑腿的膝盖微屈。",
                "屈髋前倾，另一条腿向后伸，背部平直，骨盆不要翻开。",
                "大腿后侧绷紧时夹臀起身，做完一组换腿。",
            },
            .HowToEN = {
                "Hold the weight and balance on one slightly bent leg.",
                "Hinge forward as the other leg reaches back, spine long and hips square.",
                "When your hamstring is taut, squeeze your glute to rise. Change legs after the set.",
            },
        },
        // Dumbbell step-ups
        {
            .ExerciseID = 5932443,
            .HowToCN = {
                "提着哑铃面对不高于膝盖的稳固台阶，一只脚完全踩上去。",
                "靠上面那条腿发力站上台阶，下面的脚不要蹬地。",
                "慢慢退回地面，两条腿轮流先上。",
            },
            .HowToEN = {
                "Carry the dumbbells to a sturdy step no higher than your knee.",
                "Plant one foot fully on top.",
                "Stand up on that leg without springing off the lower one.",
                "Step down quietly, and take turns with the leading leg.",
            },
        },
    };
    // clang-format on
}

} // namespace zelmora
