/*
 * Supplies the articles about single muscles, each with an introduction, the muscle's main
 * functions and advice on training it. Every row carries all three parts in Chinese and in
 * English, as lists of separate entries. The two languages are written side by side rather than
 * line for line, so they may differ in the number of entries and in what they mention. The rows
 * are plain literals, found by the keys they carry, and building them needs no other state.
 */
#include "catalogue/data/Tables.h"

namespace zelmora {

// Builds all the articles anew on each call, long texts included, so a caller that needs them
// repeatedly does better to keep the result. A muscle's spelling in the key may differ from its
// displayed name, as with "deltoit" and "Deltoid" or "levator_scapularis" and "Levator Scapulae".
// Keys therefore have to be matched as written here and can't be derived from NameEN.
std::vector<MuscleData> muscleArticles()
{
    // A comma starts a new list entry, while neighbouring literals without one join into a single
    // entry; a lost comma merges two entries and still compiles. Never pair entries of the two
    // languages by index: "transverse_abdominis" has four functions in Chinese and five in
    // English, and the introduction of "deltoit" has one entry against five. Each function opens
    // with a short label and a colon, full-width in Chinese. Where a row sets MuscleKeyL and
    // MuscleKeyR, they are MuscleKey with "L_" or "R_" in front; rows such as "rectus_abdominis"
    // and "external_oblique_01" leave both at their defaults, so check before using them.
    return {
        {.MuscleKey = "external_oblique_01",
         .NameCN = "腹外斜肌",
         .NameEN = "Abdominal External Oblique",
         .IntroductionCN = {"腹外斜肌是腹部两侧最表层、也最宽大的肌肉。它起自下方八根肋骨，"
                            "肌纤维像双手插兜那样斜向前下方，止于髂嵴和腹部正中的白线，勾勒出腰侧的线条。"},
         .IntroductionEN = {"The external oblique is the broadest and outermost muscle at the side of the abdomen. "
                            "It starts on the lower eight ribs and runs down and forwards, the way your hands "
                            "slide into your pockets, to the crest of the pelvis and the midline of the belly."},
         .KeyFunctionCN = {"旋转躯干：一侧收缩时，与对侧的腹内斜肌配合，把躯干转向对侧。",
                           "弯曲躯干：一侧收缩使身体向同侧侧弯，两侧同时收缩则帮助躯干前屈。",
                           "维持腹压：收紧腹壁，在负重、咳嗽和用力呼气时稳定脊柱。"},
         .KeyFunctionEN = {"Rotation: one side, with the opposite internal oblique, turns the trunk towards the "
                           "other side.",
                           "Bending: one side bends the trunk sideways; both together help to curl it forwards.",
                           "Bracing: it tightens the abdominal wall and steadies the spine when you lift, cough "
                           "or breathe out hard."},
         .ExerciseMethodCN = {"转体卷腹、俄罗斯转体和侧平板支撑都能练到它。转动的应是胸廓，而不只是手臂，"
                              "每侧做10到15次。腹外斜肌有力，投掷、挥拍更有劲，单手提重物时身体也更稳。"},
         .ExerciseMethodEN = {"Train it with twisting crunches, Russian twists and side planks. Turn your rib cage "
                              "rather than just your arms, for 10 to 15 repetitions a side. Strong obliques put "
                              "power into a throw or a swing and keep you upright under a one-sided load."}},
        {.MuscleKey = "rectus_abdominis",
         .NameCN = "腹直肌",
         .NameEN = "Rectus Abdominis",
         .IntroductionCN = {"腹直肌位于腹部正前方，起自耻骨，向上止于胸骨剑突和第五至第七肋软骨。"
                            "正中的白线和几道横向的腱划把它分成小块，这就是常说的“六块腹肌”；块数和排列是天生的。"},
         .IntroductionEN = {"The rectus abdominis runs up the front of the abdomen, from the pubic bone to the tip "
                            "of the breastbone and the fifth to seventh rib cartilages. A tendinous line down the "
                            "middle and several bands across it divide it into the six-pack, whose pattern you are "
                            "born with."},
         .KeyFunctionCN = {"屈曲脊柱：把胸廓拉向骨盆，如卷腹或从床上坐起。",
                           "后倾骨盆：把骨盆卷向胸廓，如反向卷腹和悬垂举腿。",
                           "稳定躯干：在平板支撑和过头推举时，防止腰部过度后弯。",
                           "辅助呼气：压缩腹腔，帮助用力呼气和咳嗽。"},
         .KeyFunctionEN = {"Curling the spine: it draws the ribs towards the pelvis, as in a crunch or sitting up "
                           "in bed.",
                           "Tilting the pelvis: it rolls the pelvis towards the ribs, as in a reverse crunch or a "
                           "hanging leg raise.",
                           "Steadying the trunk: it keeps the lower back from arching in a plank or an overhead "
                           "press.",
                           "Breathing out: it compresses the abdomen when you exhale hard or cough."},
         .ExerciseMethodCN = {"把卷腹、反向卷腹和平板支撑搭配起来，每周练两到三次。卷起时呼气，不要用手拉脖子。"
                              "训练能让腹肌更厚、核心更稳；但腹肌能否显露取决于体脂，单练腹部并不能只减腰上的脂肪。"},
         .ExerciseMethodEN = {"Combine crunches, reverse crunches and planks two or three times a week. Breathe out "
                              "as you curl, and never pull on your neck. Training thickens the muscle and steadies "
                              "your trunk, but whether it shows depends on your body fat, which no exercise removes "
                              "from one spot alone."}},
        {.MuscleKey = "semispinalis_capitis",
         .NameCN = "半棘肌",
         .NameEN = "Semispinalis Capitis",
         .IntroductionCN = {"头半棘肌是颈后深层一块粗壮的肌肉，被斜方肌和夹肌覆盖。它起自下段颈椎和上段胸椎的横突，"
                            "向上止于枕骨，是抬头和维持头部姿势的主力。"},
         .IntroductionEN = {"The semispinalis capitis is a thick muscle deep in the back of the neck, under the "
                            "trapezius and the splenius. It rises from the sides of the lower neck and upper chest "
                            "vertebrae to the back of the skull, and does much of the work of holding your head up."},
         .KeyFunctionCN = {"后伸头颈：两侧同时收缩，使头向后仰。",
                           "侧屈与转头：一侧收缩，使头向同侧倾斜，并略微转向对侧。",
                           "维持姿势：持续对抗重力，不让头向前垂。",
                           "稳定颈椎：在跑跳和负重时，与深层小肌肉一起固定颈椎。"},
         .KeyFunctionEN = {"Extension: both sides together tip the head back.",
                           "Tilting and turning: one side tilts the head towards itself and turns it slightly the "
                           "other way.",
                           "Posture: it works all day against gravity to keep the head from dropping forwards."},
         .ExerciseMethodCN = {"先从收下巴练起：坐直，把头水平向后移，保持5秒。再把双手放在脑后，"
                              "头与手轻轻对抗而不移动，每次10秒。",
                              "久坐低头时，每小时做几次缓慢的点头和转头，有助于缓解颈部僵硬。不要猛甩头；若出现头晕、"
                              "手麻或刺痛，请停止并就医。"},
         .ExerciseMethodEN = {"Start with chin tucks: sit tall, glide your head straight back and hold for five "
                              "seconds. Then press the back of your head gently into your hands for ten seconds "
                              "without moving. This builds the endurance that a day at a desk demands. Stop and see "
                              "a doctor if you feel dizzy or your arms tingle."}},
        {.MuscleKey = "levator_scapularis",
         .MuscleKeyL = "L_levator_scapularis",
         .MuscleKeyR = "R_levator_scapularis",
         .NameCN = "肩胛提肌",
         .NameEN = "Levator Scapulae",
         .IntroductionCN = {"肩胛提肌是颈部后外侧的一条带状肌肉，位于斜方肌深面。它起自第一至第四颈椎的横突，"
                            "止于肩胛骨上角。久坐或长期单肩背包后，颈肩交界处的酸紧常常来自它。"},
         .IntroductionEN = {"The levator scapulae is a strap of muscle at the side and back of the neck, under the "
                            "trapezius. It runs from the top four neck vertebrae to the upper inner corner of the "
                            "shoulder blade, and is often the tight spot after hours at a desk."},
         .KeyFunctionCN = {"上提肩胛骨：与斜方肌上部一起完成耸肩。",
                           "下回旋肩胛骨：手臂从头顶放下时，帮助肩胛骨转回原位。",
                           "活动颈部：肩胛骨固定时，使颈部向同侧侧屈并转动。"},
         .KeyFunctionEN = {"Lifting the shoulder blade: it shrugs the shoulder together with the upper trapezius.",
                           "Rotating the shoulder blade: it turns the blade back down as you lower your arm from "
                           "overhead.",
                           "Moving the neck: with the shoulder held still, it bends and turns the neck to its own "
                           "side."},
         .ExerciseMethodCN = {"耸肩和提重物行走可以增强它。拉伸时让一侧肩膀下沉，头转向另一侧约45度，"
                              "再轻轻低头看向腋窝，保持30秒。力量与拉伸结合，转头更轻松，颈肩也不易疲劳。"},
         .ExerciseMethodEN = {"Shrugs and loaded carries strengthen it. To stretch it, keep one shoulder down, turn "
                              "your head halfway to the other side and look gently towards that armpit for 30 "
                              "seconds. Doing both keeps your neck turning freely and slower to tire."}},
        {.MuscleKey = "coccygeus",
         .NameCN = "坐骨尾肌",
         .NameEN = "Coccygeus",
         .IntroductionCN = {"坐骨尾肌又称尾骨肌，是一块三角形的薄肌，起自坐骨棘，止于骶骨下端和尾骨的侧缘。"
                            "它位于肛提肌后方，两者共同构成托住盆腔的盆膈。"},
         .IntroductionEN = {"The coccygeus is a thin, triangular muscle that runs from the ischial spine of the "
                            "pelvis to the edge of the tailbone and the lower sacrum. It lies behind the levator "
                            "ani, and together they form the floor of the pelvis."},
         .KeyFunctionCN = {"承托盆腔器官：封闭盆底的后部，从下方托住直肠等器官。",
                           "牵拉尾骨：在排便或分娩之后，把尾骨拉回前方。",
                           "承受腹压：在负重和咳嗽时，与膈肌、腹横肌一起稳定躯干。"},
         .KeyFunctionEN = {"Support: it closes the back of the pelvic floor and holds up the organs above it when "
                           "you lift or cough.",
                           "Moving the tailbone: it draws the tailbone forwards again after a bowel movement or "
                           "childbirth."},
         .ExerciseMethodCN = {"它随整个盆底一起收缩，可以用凯格尔运动来练：像忍住排气那样向内上方收紧，保持5秒，"
                              "再完全放松5秒，重复10次，全程不要憋气。坚持练习有助于控制排尿排便和稳定核心；"
                              "如有盆底疼痛，请先咨询医生。"},
         .ExerciseMethodEN = {"It contracts with the rest of the pelvic floor, so train it with Kegel exercises: "
                              "squeeze and lift as if holding in wind for five seconds, let go fully for five, and "
                              "repeat ten times without holding your breath. Regular practice helps continence and "
                              "trunk stability. If you have pelvic pain, ask a doctor first."}},
        {.MuscleKey = "transverse_abdominis",
         .NameCN = "腹横肌",
         .NameEN = "Transverse Abdominis",
         .IntroductionCN = {"腹横肌是腹壁最深的一层，起自下方六根肋骨的软骨、胸腰筋膜和髂嵴，肌纤维水平环绕腰腹，"
                            "止于白线，就像一条天生的护腰带。"},
         .IntroductionEN = {"The transverse abdominis is the deepest layer of the abdominal wall. From the lower "
                            "six rib cartilages, the fascia of the lower back and the crest of the pelvis, its "
                            "fibres run straight round the waist to the midline, like a built-in lifting belt."},
         .KeyFunctionCN = {"增加腹压：环形收紧腹腔，让躯干成为稳固的整体。",
                           "稳定腰椎：拉紧胸腰筋膜，常在四肢发力之前就先收缩。",
                           "承托内脏：维持腹壁张力，使腹部保持平坦。", "辅助呼气：在用力呼气和咳嗽时把空气挤出。"},
         .KeyFunctionEN = {"Bracing: it tightens round the abdomen and raises the pressure that makes the trunk "
                           "rigid.",
                           "Steadying the spine: it tenses the fascia of the lower back, often just before an arm "
                           "or leg moves.",
                           "Holding the organs: its resting tone keeps the abdominal wall flat.",
                           "Breathing out: it pushes the air out when you exhale hard or cough.",
                           "Steadying the pelvis: its lowest fibres press the two halves of the pelvis against "
                           "the sacrum."},
         .ExerciseMethodCN = {"先找到发力的感觉：仰卧屈膝，缓缓呼气，把下腹轻轻收向脊柱，保持10秒并正常呼吸。"
                              "熟练后再做平板支撑和侧平板支撑。",
                              "深蹲、硬拉之前，像准备挨一拳那样绷紧整圈腰腹。腹横肌有力，力量传递更顺畅，"
                              "负重时腰部也更稳。"},
         .ExerciseMethodEN = {"Learn to feel it first. Lie on your back with your knees bent, breathe out slowly and "
                              "draw your lower belly in. Hold for ten seconds while you breathe normally.",
                              "Move on to planks and side planks, and end each hold as soon as your lower back sags.",
                              "Before a squat or a deadlift, tighten your whole waist as if about to take a punch. A "
                              "firm trunk passes force from your legs to the bar and keeps your back in position."}},
        {.MuscleKey = "internal_oblique",
         .MuscleKeyL = "L_internal_oblique",
         .MuscleKeyR = "R_internal_oblique",
         .NameCN = "腹内斜肌",
         .NameEN = "Abdominal Internal Oblique",
         .IntroductionCN = {"腹内斜肌位于腹外斜肌和腹横肌之间。它起自胸腰筋膜、髂嵴和腹股沟韧带，肌纤维斜向前上方，"
                            "止于下方三根肋骨和白线，走向与腹外斜肌正好交叉。"},
         .IntroductionEN = {"The internal oblique lies between the external oblique and the transverse abdominis. "
                            "It fans up and forwards from the lower back, the crest of the pelvis and the groin to "
                            "the lowest three ribs and the midline, crossing the external oblique at right angles."},
         .KeyFunctionCN = {"旋转躯干：与对侧的腹外斜肌配合，把躯干转向同侧。",
                           "侧屈躯干：一侧收缩，把同侧肋骨拉向骨盆。", "前屈躯干：两侧同时收缩，协助腹直肌完成卷腹。",
                           "维持腹压：压缩腹腔，稳定腰椎并辅助呼气。"},
         .KeyFunctionEN = {"Rotation: with the opposite external oblique, it turns the trunk towards its own side.",
                           "Side bending: one side draws the ribs down towards the hip.",
                           "Curling: both sides help the rectus abdominis to bend the trunk forwards.",
                           "Bracing: it compresses the abdomen, which steadies the spine and helps you breathe "
                           "out."},
         .ExerciseMethodCN = {"腹内、外斜肌总是一起工作。转体卷腹和俄罗斯转体练旋转，哑铃侧弯练侧屈，每侧10到15次，"
                              "动作要慢，不要靠惯性。",
                              "再加上每侧20到40秒的侧平板支撑，练习抵抗侧弯的能力。这样跑步时躯干更稳，"
                              "转身发力也更有劲。"},
         .ExerciseMethodEN = {"The two obliques always work together. Train rotation with twisting crunches and "
                              "Russian twists, slowly, for 10 to 15 repetitions a side.",
                              "Add dumbbell side bends, and side planks of 20 to 40 seconds to practise resisting a "
                              "bend.",
                              "The reward is a trunk that stays quiet when you run and turns with force when you "
                              "throw or swing."}},
        {.MuscleKey = "serratus_anterior",
         .MuscleKeyL = "L_serratus_anterior",
         .MuscleKeyR = "R_serratus_anterior",
         .NameCN = "前锯肌",
         .NameEN = "Serratus Anterior",
         .IntroductionCN = {"前锯肌位于胸廓侧面，以锯齿状的肌束起自上方八到九根肋骨，向后绕过胸廓，"
                            "止于肩胛骨内侧缘的前面。",
                            "出拳时正是它把肩膀送向前方，所以它也叫“拳击肌”。体脂较低时，"
                            "能在腋下看到它手指般的纹路。"},
         .IntroductionEN = {"The serratus anterior starts on the side of the upper eight or nine ribs in a row of "
                            "saw-like teeth, and wraps round the rib cage to the inner edge of the shoulder blade.",
                            "It is called the boxer's muscle because it drives the shoulder forwards in a punch. "
                            "On a lean body it shows as finger-like ridges below the armpit."},
         .KeyFunctionCN = {"前伸肩胛骨：把肩胛骨拉向前方，完成推和出拳的最后一段。",
                           "上回旋肩胛骨：与斜方肌配合，让手臂能够举过头顶。",
                           "固定肩胛骨：使肩胛骨贴紧胸廓，无力时会出现“翼状肩胛”。"},
         .KeyFunctionEN = {"Reaching: it pulls the shoulder blade forwards to finish a push or a punch.",
                           "Raising the arm: with the trapezius, it rotates the shoulder blade upwards so that "
                           "the arm can go overhead.",
                           "Anchoring: it holds the shoulder blade flat against the ribs; when it is weak, the "
                           "blade wings out."},
         .ExerciseMethodCN = {"做俯卧撑时，在手臂伸直后再把地面推远一些，让两侧肩胛骨分开。"
                              "靠墙举臂和过头推举则能练到它的上回旋功能。",
                              "用较轻的负荷做12到15次，不要耸肩。前锯肌有力，推举时肩膀更稳，举手过头也更顺畅。"},
         .ExerciseMethodEN = {"At the top of a push-up, push the floor a little further away so that your shoulder "
                              "blades spread. Wall slides and overhead presses train its upward rotation.",
                              "Use light loads for 12 to 15 repetitions, without shrugging. A strong serratus gives "
                              "every press a stable base and makes reaching overhead smoother."}},
        {.MuscleKey = "pectoralis_major",
         .MuscleKeyL = "L_pectoralis_major",
         .MuscleKeyR = "R_pectoralis_major",
         .NameCN = "胸大肌",
         .NameEN = "Pectoralis Major",
         .IntroductionCN = {"胸大肌是覆盖胸部的扇形大肌肉，起自锁骨内侧半、胸骨和上方六根肋骨的软骨，"
                            "肌纤维向外汇聚，止于肱骨上端的前面。",
                            "它分为锁骨部、胸肋部和腹部，也就是常说的上胸、中胸和下胸。各部分纤维方向不同，"
                            "推的角度不同，侧重也就不同。"},
         .IntroductionEN = {"The pectoralis major is the large fan that covers the chest. Its fibres start on the "
                            "inner half of the collarbone, the breastbone and the upper six rib cartilages, and "
                            "gather into one tendon on the front of the upper arm. Because they run in different "
                            "directions, the angle of a press decides which part works hardest."},
         .KeyFunctionCN = {"内收手臂：把手臂拉向身体中线，如卧推、飞鸟和拥抱。",
                           "屈伸肩关节：上部把手臂向前抬起，下部把举高的手臂拉下来。",
                           "内旋手臂：使上臂向内转动，如投掷和掰手腕。"},
         .KeyFunctionEN = {"Bringing the arm across: it draws the arm towards the midline, as in a press, a fly "
                           "or a hug.",
                           "Raising the arm: its upper fibres lift the arm forwards.",
                           "Pulling the arm down: its lower fibres bring a raised arm back to the body, as in a "
                           "pullover.",
                           "Turning the arm in: it rotates the upper arm inwards, as in a throw."},
         .ExerciseMethodCN = {"以平板卧推或俯卧撑为基础，做3到4组，每组6到12次。上斜推举侧重上胸，"
                              "双杠臂屈伸侧重下胸，飞鸟则让胸肌在拉长的位置受力。",
                              "卧推时肩胛骨向后收紧，肘部与躯干约成45到60度；大重量时要有人保护，或设好保护杠。",
                              "胸肌强壮，推的力量更大，上身也更饱满。同时安排等量的划船，让肩部前后保持平衡。"},
         .ExerciseMethodEN = {"Build on the bench press or the push-up, for three or four sets of 6 to 12. Incline "
                              "presses favour the upper chest and dips the lower, while flyes load the muscle at "
                              "full stretch. On the bench, keep your shoulder blades back and use a spotter or "
                              "safety bars when the weight is heavy.",
                              "A strong chest adds force to every push and depth to the upper body. Row as much as "
                              "you press to keep your shoulders balanced."}},
        {.MuscleKey = "deltoit",
         .MuscleKeyL = "L_deltoit",
         .MuscleKeyR = "R_deltoit",
         .NameCN = "三角肌",
         .NameEN = "Deltoid",
         .IntroductionCN = {"三角肌像一顶帽子包住肩关节，决定了肩膀的宽度和轮廓。它分前、中、后三束，"
                            "分别起自锁骨外侧、肩峰和肩胛冈，向下汇合，止于肱骨外侧的三角肌粗隆。"},
         .IntroductionEN = {"The deltoid caps the shoulder joint and gives the shoulder its width and round "
                            "outline. It has three heads.",
                            "The front head starts on the outer third of the collarbone, next to the chest.",
                            "The side head starts on the acromion, the bony tip of the shoulder.",
                            "The rear head starts on the ridge that crosses the shoulder blade.",
                            "All three meet in one tendon, about halfway down the outside of the upper arm."},
         .KeyFunctionCN = {"前屈：前束把手臂向前抬起，并使其内旋。", "外展：中束与棘上肌一起，把手臂向侧方抬起。",
                           "后伸：后束把手臂向后拉，并使其外旋。"},
         .KeyFunctionEN = {"Flexion: the front head raises the arm forwards and turns it inwards.",
                           "Abduction: the side head, with the supraspinatus, lifts the arm out to the side.",
                           "Extension: the rear head draws the arm back and turns it outwards."},
         .ExerciseMethodCN = {"先做过头推举，每组6到12次；再用侧平举练中束，用反向飞鸟练后束，每组12到15次。"
                              "前束在卧推时已经练得不少，通常不必加太多。",
                              "平举宜轻不宜重，抬到与肩同高即可，不要甩动；肩部有夹痛时应减小幅度或停止。"
                              "三束均衡发展，肩膀更宽更圆，举物也更有力。"},
         .ExerciseMethodEN = {"Begin with an overhead press, for sets of 6 to 12. It works the front and side heads "
                              "with the most weight.",
                              "For width, add lateral raises: light dumbbells, elbows soft, up to shoulder height "
                              "for 12 to 15.",
                              "The rear head is the one most often neglected. Train it with reverse flyes and rear "
                              "delt rows.",
                              "The front head already works in every chest press, so a few sets of front raises are "
                              "plenty.",
                              "Warm up first, never swing the weight, and shorten the range or stop if the shoulder "
                              "pinches.",
                              "Evenly developed deltoids widen your frame and make anything you lift overhead feel "
                              "steadier."}},
    };
}

} // namespace zelmora
