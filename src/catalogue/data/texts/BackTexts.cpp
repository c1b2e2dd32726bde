/*
 * Builds the bilingual coaching texts for a set of back, bridge and stretching exercises as one
 * hard-coded table, returned by value. Each entry pairs a numeric ExerciseID with groups of
 * sentences, Chinese in the fields ending in CN and English in those ending in EN. The exercise
 * names appear just in the comments between entries, so the ID is the one thing in the data that
 * ties a text to its exercise. Nothing is read, cached or shared: control runs straight through a
 * single return statement, and the caller owns the result.
 */
#include "catalogue/data/texts/ExerciseTexts.h"

namespace zelmora {

// Each call constructs the whole vector again, so keep the result rather than calling per lookup.
// Entries are not sorted by ID, and nothing here rejects a duplicate. Designated initializers must
// follow the member declaration order, and an omitted field keeps its default. Every entry sets
// ExerciseID, HowToCN and HowToEN; the rest vary, even between languages: 8840425 has StartPosCN
// but no StartPosEN, and gives two Chinese steps against three English, so never pair sentences by
// index. Keep the comma after each sentence: adjacent literals concatenate, so dropping one
// silently turns two steps into one.
std::vector<ExerciseTexts> backTexts()
{
    // clang-format off
    return {
        // Short bridges
        {
            .ExerciseID = 3651880,
            .StartPosCN = {
                "仰卧屈膝，双脚平放，脚跟离臀部约一脚远。",
            },
            .HowToCN = {
                "双脚踩地，抬起臀部，直到大腿与躯干成一条线。",
                "在顶端收紧臀部，再轻轻落回地面。",
            },
            .TipsCN = {
                "重量落在肩膀和双脚上，膝盖不要向内靠。",
            },
            .StartPosEN = {
                "Lie on your back, knees bent, feet flat and heels near your hips.",
            },
            .HowToEN = {
                "Push through your feet and lift your hips in line with your thighs and trunk.",
                "Tighten your glutes at the top, then settle gently back down.",
            },
            .TipsEN = {
                "Carry your weight on your shoulders and feet, and do not let your knees fall inward.",
            },
        },
        // hands above head
        {
            .ExerciseID = 3525607,
            .StartPosCN = {
                "自然站立，十指在身前交叉。",
            },
            .HowToCN = {
                "翻掌向上，把双臂推过头顶。",
                "持续向上延伸，感受背部两侧被拉长。",
            },
            .BenefitsCN = {
                "伸展背阔肌，让手臂上举更顺畅。",
            },
            .StartPosEN = {
                "Stand at ease and interlock your fingers in front of you.",
            },
            .HowToEN = {
                "Turn your palms up and push them high above your head.",
                "Keep reaching, and feel both sides of your back lengthen.",
            },
            .BenefitsEN = {
                "Stretches the lats so your arms go overhead more freely.",
            },
        },
        // Straight Bridges
        {
            .ExerciseID = 3754599,
            .StartPosCN = {
                "坐在地上，双腿伸直，手掌撑在髋部两侧。",
            },
            .HowToCN = {
                "手臂和双腿都不弯曲，把髋部顶到身体平直。",
                "稍停，再慢慢坐回去。",
            },
            .TipsCN = {
                "抬不起来时可以稍微屈膝，手腕不适就把手指转向外侧。",
            },
            .StartPosEN = {
                "Sit tall with straight legs and your palms on the floor beside your hips.",
            },
            .HowToEN = {
                "With arms and legs straight, push your hips up until your body is flat.",
                "Pause, then slowly sit back down.",
            },
            .TipsEN = {
                "Bend your knees a little if you cannot get up, and turn your hands out to spare your wrists.",
            },
        },
        // Angled Bridges
        {
            .ExerciseID = 2006380,
            .StartPosCN = {
                "上背躺在稳固的凳上，双脚踩地，双手反撑在头两侧的凳面。",
            },
            .HowToCN = {
                "伸臂顶髋，让头和背离开凳面，身体弯成弧形。",
                "缓慢屈肘，把上背放回凳上。",
            },
            .TipsCN = {
                "凳子必须不会滑动。支撑越高，后弯越容易。",
            },
            .StartPosEN = {
                "Lie back on a solid bench, feet on the floor, palms on the bench beside your head.",
            },
            .HowToEN = {
                "Press through your hands and lift your hips, arching clear of the bench.",
                "Bend your elbows slowly to lay your upper back down again.",
            },
            .TipsEN = {
                "The bench must not slide. A higher one makes the backbend gentler.",
            },
        },
        // Head Bridges
        {
            .ExerciseID = 4513369,
            .StartPosCN = {
                "仰卧屈膝，双手撑在耳旁，先推起成完整的桥。",
            },
            .HowToCN = {
                "慢慢弯曲手臂和双腿，直到头顶轻触垫子。",
                "随即推回高位，背部始终保持弓形。",
            },
            .TipsCN = {
                "重量全部由手脚承担，绝不能压在头上。颈部有伤不要做。",
            },
            .StartPosEN = {
                "From your back, with hands by your ears, press up into a full bridge.",
            },
            .HowToEN = {
                "Bend your arms and legs until the crown of your head just brushes the mat.",
                "Push straight back up, holding the arch throughout.",
            },
            .TipsEN = {
                "Your hands and feet bear all the weight, never your head. Skip this if you have neck trouble.",
            },
        },
        // Lying shoulder thrust
        {
            .ExerciseID = 1023632,
            .StartPosCN = {
                "仰面躺下，双臂伸直放在身体两侧。",
            },
            .HowToCN = {
                "双臂经过身体上方，缓缓摆向头顶后的地面。",
                "在肋骨不翘起的前提下伸到最远，停留并放松呼吸。",
            },
            .BenefitsCN = {
                "借助手臂自身的重量放松背阔肌和大圆肌，改善肩部上举的幅度。",
            },
            .StartPosEN = {
                "Lie on your back with straight arms resting along your sides.",
            },
            .HowToEN = {
                "Sweep your arms slowly up and over toward the floor behind your head.",
                "Go as far as you can with your ribs down, and rest there, breathing easily.",
            },
            .BenefitsEN = {
                "Uses the weight of your arms to release the lats and teres major and improve overhead reach.",
            },
        },
        // Bridges
        {
            .ExerciseID = 3418340,
            .StartPosCN = {
                "仰卧，脚跟靠近臀部，双手放在头两侧，指尖朝向肩膀。",
            },
            .HowToCN = {
                "手脚同时发力，把身体推成拱形，手臂尽量伸直。",
                "收下巴，屈肘，让上背先落地。",
            },
            .TipsCN = {
                "让肩、胸和髋共同分担弧度，不要只折腰。",
                "先热身，并练熟较简单的桥式。",
            },
            .StartPosEN = {
                "Lie with your heels near your hips and your palms by your head, fingers toward your shoulders.",
            },
            .HowToEN = {
                "Push with hands and feet together into a high arch, arms as straight as they go.",
                "Tuck your chin and bend your elbows so your upper back lands first.",
            },
            .TipsEN = {
                "Share the curve between shoulders, chest and hips instead of hinging at the waist.",
                "Warm up first, and be at ease with the simpler bridges.",
            },
        },
        // Dumbbell Bent-Over Row (Single-Arm)
        {
            .ExerciseID = 4733127,
            .HowToCN = {
                "俯身，一只手撑稳，背部放平，另一只手提着哑铃垂在肩下。",
                "手肘贴着身体向后拉，把哑铃带到髋旁。",
                "慢慢放下，让肩胛骨向前伸展，做完一组换边。",
            },
            .TipsCN = {
                "胸口始终朝向地面，不要靠转身把哑铃拽起来。",
            },
            .HowToEN = {
                "Bend over with a flat back, one hand braced and the other holding the dumbbell.",
                "Pull your elbow back along your side, bringing the weight toward your hip.",
                "Lower until the shoulder blade stretches forward. Change sides after the set.",
            },
            .TipsEN = {
                "Keep your chest facing the floor instead of twisting to heave the weight.",
            },
        },
        // Pull Up
        {
            .ExerciseID = 8840425,
            .StartPosCN = {
                "正握单杠，握距略宽于肩，双臂伸直，双腿并拢。",
            },
            .HowToCN = {
                "从悬垂开始，先下沉肩胛骨，再把手肘拉向身体两侧。",
                "下巴过杠后，有控制地降到手臂伸直。",
            },
            .TipsCN = {
                "不要蹬腿，也不要伸脖子够杠。",
                "还拉不上去时，用弹力带辅助，或只练缓慢下降。",
            },
            .HowToEN = {
                "Hang from the bar overhand, hands a little wider than your shoulders.",
                "Draw your shoulder blades down, then pull your elbows to your sides.",
                "Once your chin clears the bar, lower yourself to straight arms.",
            },
            .TipsEN = {
                "Do not kick or crane your neck to reach the bar.",
                "If you cannot do one yet, use a band or practise only the slow descent.",
            },
        },
        // T Bar Row
        {
            .ExerciseID = 8682837,
            .HowToCN = {
                "跨站在T杠上方，屈髋俯身，挺直背部握住把手。",
                "把手柄拉向上腹，两侧肩胛骨向中间夹。",
                "伸直手臂放下，杠铃片不落地。",
            },
            .TipsCN = {
                "上身越拉越直，就该减轻重量了。",
            },
            .HowToEN = {
                "Straddle the T-bar, hinge forward with a straight back and take the handles.",
                "Row to your upper stomach, pinching your shoulder blades together.",
                "Lower to arm's length without resting the plates.",
            },
            .TipsEN = {
                "If you stand taller with every rep, take some weight off.",
            },
        },
        // Roman Chair Back Extensions
        {
            .ExerciseID = 9414865,
            .StartPosCN = {
                "俯卧在罗马椅上，脚踝卡稳，垫子上沿略低于髋骨。",
            },
            .HowToCN = {
                "双臂抱胸，背部平直，从髋部向下折叠。",
                "用臀部和下背的力量起身，到与双腿成一条线。",
            },
            .TipsCN = {
                "到身体平直就停，不要猛地向后仰。",
            },
            .StartPosEN = {
                "Lie face down on the Roman chair, ankles secured and the pad just below your hip bones.",
            },
            .HowToEN = {
                "Fold your arms and hinge down from the hips with a long spine.",
                "Rise with your glutes and lower back until you are in line with your legs.",
            },
            .TipsEN = {
                "Stop at straight. Do not fling yourself into an arch.",
            },
        },
        // Superman
        {
            .ExerciseID = 3253599,
            .HowToCN = {
                "趴在垫上，双臂向前伸直，额头朝下。",
                "同时把双臂、胸口和双腿抬离地面。",
                "像飞行一样保持两秒，再轻轻放下。",
            },
            .TipsCN = {
                "眼睛看着垫子，追求伸得长，而不是抬得高。",
            },
            .HowToEN = {
                "Lie on your stomach with your arms stretched ahead and your face down.",
                "Float your arms, chest and legs off the floor together.",
                "Fly for two seconds, then land softly.",
            },
            .TipsEN = {
                "Look at the mat, and aim for length rather than height.",
            },
        },
        // Bent Over Dumbbell Row
        {
            .ExerciseID = 8011976,
            .HowToCN = {
                "双手握哑铃，微屈膝，臀部后推，俯身到接近水平。",
                "双肘同时向后上方提，把哑铃拉到腰的两侧。",
                "夹背一秒，再放回肩膀下方。",
            },
            .TipsCN = {
                "把手当成钩子，用手肘带动，背部的感觉会更清楚。",
            },
            .HowToEN = {
                "Holding two dumbbells, soften your knees and hinge until your flat back is nearly level.",
                "Pull both elbows up and back, bringing the weights to your waist.",
                "Squeeze your back for a second, then let them hang again.",
            },
        },
        // Pull Up(Reverse Grip)
        {
            .ExerciseID = 4472332,
            .HowToCN = {
                "掌心朝向自己握杠，与肩同宽，身体悬垂。",
                "挺胸，手肘从身前向下拉，直到下巴高过单杠。",
                "匀速下降，不要突然坠到底。",
            },
            .HowToEN = {
                "Hang with your palms toward you, hands shoulder-width apart.",
                "Lift your chest and drive your elbows down in front until your chin is over the bar.",
                "Descend smoothly, without dropping into the bottom.",
            },
        },
        // Pull Up(Wide Grip)
        {
            .ExerciseID = 4940971,
            .HowToCN = {
                "正握单杠，双手约为肩宽的一倍半。",
                "上身略后仰，手肘向两侧下压，让上胸靠近单杠。",
                "慢慢回到悬垂，感受背部两侧展开。",
            },
            .TipsCN = {
                "单杠始终在脸的前方，肩部有夹挤感就握窄一点。",
            },
            .HowToEN = {
                "Grip the bar overhand at about one and a half shoulder widths.",
                "Lean back a touch and pull your elbows out and down, upper chest toward the bar.",
                "Return slowly to the hang, feeling your lats spread.",
            },
            .TipsEN = {
                "Always pull with the bar in front of you, and narrow your grip if your shoulders pinch.",
            },
        },
        // Stiff Leg Barbell Good Morning
        {
            .ExerciseID = 7178441,
            .HowToCN = {
                "把杠铃扛在上背，双脚与髋同宽，膝盖伸直但不锁死。",
                "臀部向后推，平背俯身，直到大腿后侧绷紧。",
                "髋部前送，回到直立。",
            },
            .TipsCN = {
                "从空杆练起，背部快要变圆的位置就是你的最低点。",
            },
            .HowToEN = {
                "Rest the bar on your upper back and stand with your legs straight but not locked.",
                "Push your hips back and bow with a flat back until your hamstrings are taut.",
                "Bring your hips forward to stand.",
            },
            .TipsEN = {
                "Start with an empty bar, and turn round before your back begins to curve.",
            },
        },
        // Barbell Rowing
        {
            .ExerciseID = 4376750,
            .HowToCN = {
                "正握杠铃，略宽于肩，屈髋俯身约四十五度或更低。",
                "躯干不动，把杠铃拉向肚脐上方。",
                "缓慢下放，直到双臂伸直。",
            },
            .TipsCN = {
                "全程绷紧腹部，腰背一旦弓起就放下杠铃。",
            },
            .HowToEN = {
                "Hold the bar overhand and hinge forward forty-five degrees or more, back flat.",
                "Keep your trunk still and pull the bar to just above your navel.",
                "Let it down slowly until your arms are long.",
            },
        },
        // Barbell Rowing(Reverse Grip)
        {
            .ExerciseID = 8536945,
            .HowToCN = {
                "掌心朝前握杠，与肩同宽，屈膝俯身，腰背挺直。",
                "夹紧双肘，让杠铃沿着大腿滑向下腹。",
                "背阔肌收紧后，顺着原路送回。",
            },
            .TipsCN = {
                "手腕保持平直，不要猛拉，以免拉伤肱二头肌。",
            },
            .HowToEN = {
                "Take a shoulder-width underhand grip and lean forward with bent knees and a firm back.",
                "With elbows tucked, draw the bar along your thighs to your lower stomach.",
                "Tense your lats, then follow the same line down.",
            },
        },
        // Half Deadlift
        {
            .ExerciseID = 7455475,
            .HowToCN = {
                "握住位于膝盖高度的杠铃，臀部后坐，背部绷直。",
                "让杠铃贴着大腿上行，伸髋站直。",
                "再屈髋，把杠铃放回膝盖附近。",
            },
            .HowToEN = {
                "Grip the bar at knee height with your hips back and your spine braced.",
                "Stand up by extending your hips, the bar brushing your thighs.",
                "Hinge again and take it back only as far as your knees.",
            },
        },
        // Dumbbell Deadlift
        {
            .ExerciseID = 2499334,
            .HowToCN = {
                "双脚与髋同宽，哑铃提在大腿前。",
                "屈髋屈膝，背部平直，让哑铃贴着腿降到小腿中段。",
                "双脚蹬地，夹臀站起。",
            },
            .HowToEN = {
                "Stand hip-width with the dumbbells against your thighs.",
                "Bend at hips and knees, back flat, and slide them to mid-shin.",
                "Press the floor away and finish tall with tight glutes.",
            },
        },
        // Smith Machine Bent Over Row
        {
            .ExerciseID = 7112871,
            .HowToCN = {
                "把史密斯机的横杠调到膝盖下方，靠近站好，平背俯身握杠。",
                "转开挂钩，沿轨道把横杠拉到腹部。",
                "控制着放下，结束时确认挂钩挂牢。",
            },
            .HowToEN = {
                "Set the Smith bar below your knees, step close and bend over it with a flat back.",
                "Unhook it and row along the rails to your stomach.",
                "Lower with control, and check that the hooks catch when you finish.",
            },
        },
        // Deadlift
        {
            .ExerciseID = 2741707,
            .StartPosCN = {
                "双脚与髋同宽，杠铃位于脚掌中部上方。",
                "俯身在两腿外侧握杠，小腿贴杠，背部挺直。",
            },
            .HowToCN = {
                "吸气绷紧腹部，先把手臂拉直、杠铃拉紧。",
                "双脚蹬地，让杠铃贴腿上升，髋和膝同时伸直。",
                "先向后送髋，杠铃过膝后再屈膝放回地面。",
            },
            .TipsCN = {
                "肩和髋一起上升，站直即可，不要后仰。",
                "保持不住平背，就减重或把杠铃垫高。",
            },
            .analyzeCN = {
                "硬拉的动力来自臀部和双腿，竖脊肌负责稳住脊柱，背阔肌负责把杠铃拉近身体。",
                "杠铃离身体越远，腰部承受的力矩越大，所以它应当在脚掌中部上方直上直下。",
            },
            .StartPosEN = {
                "Stand hip-width with the bar over the middle of your feet.",
                "Grip it just outside your legs, shins touching and back straight.",
            },
            .HowToEN = {
                "Breathe in, brace, and take the slack out of the bar.",
                "Push through the floor and keep the bar on your legs until you stand straight.",
                "Send your hips back, and bend your knees once the bar has passed them.",
            },
            .TipsEN = {
                "Hips and shoulders rise together, and there is no need to lean back at the top.",
                "If your back rounds, lighten the bar or raise it on blocks.",
            },
            .analyzeEN = {
                "Hips and legs move the load, the spinal muscles hold the back rigid, the lats keep the bar close.",
                "Any drift forward adds strain on your lower back, so the bar should rise straight over mid-foot.",
            },
        },
        // Muhammad's position
        {
            .ExerciseID = 8028173,
            .StartPosCN = {
                "跪在垫上，双膝略分开，臀部坐向脚跟。",
            },
            .HowToCN = {
                "上身前俯，双手沿地面尽量向前伸，额头靠近垫子。",
                "保持住，每次呼气让胸口再下沉一点。",
            },
            .BenefitsCN = {
                "温和地放松背阔肌、肩部和下背，也有助于训练后平复呼吸。",
            },
            .StartPosEN = {
                "Kneel with your knees a little apart and sit back toward your heels.",
            },
            .HowToEN = {
                "Fold forward, walk your hands far ahead and rest your forehead near the mat.",
                "Stay there, letting your chest sink a little with each breath out.",
            },
            .BenefitsEN = {
                "Gently releases the lats, shoulders and lower back, and settles your breathing after training.",
            },
        },
    };
    // clang-format on
}

} // namespace zelmora
