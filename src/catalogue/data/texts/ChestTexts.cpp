/*
 * Provides the coaching texts for chest work: presses, flys, push-up variants and a few stretches.
 * As one function returning one literal list, it holds no state and depends on no earlier call.
 * Records here use more sections than plain steps and tips, adding starting positions, benefits
 * and, in one case, common mistakes. Which sections are set varies from record to record and
 * between the two languages, so the shape of one entry says nothing about the next.
 */
#include "catalogue/data/texts/ExerciseTexts.h"

namespace zelmora {

// HowTo lists can't be assumed present. The stretches 7085243 and 4529690 have none in either
// language and put the movement itself in Tips, after StartPos; 7178709 sets HowToEN but no
// HowToCN, its Chinese steps being in TipsCN. Code that shows only HowTo would therefore leave
// such entries blank. MistakesCN appears once, in 3643587, placed after TipsCN and before HowToEN,
// an order the designated initializers must keep to compile. Similar titles are told apart by ID:
// 6401235 is the plate press lying down, 3643587 the standing one.
std::vector<ExerciseTexts> chestTexts()
{
    // clang-format off
    return {
        // Dumbbell Flat Fly
        {
            .ExerciseID = 2662840,
            .HowToCN = {
                "仰卧在平凳上，把哑铃举到胸部正上方，掌心相对。",
                "手肘保持微屈，吸气，双臂沿弧线向两侧打开，直到胸部有拉伸感。",
                "呼气，像环抱大树一样把哑铃合回胸前。",
            },
            .TipsCN = {
                "肘关节的角度始终不变，别把飞鸟做成推举。",
                "重量要比卧推轻得多，上臂降到与肩齐平即可。",
            },
            .HowToEN = {
                "Lie on a flat bench with the dumbbells over your chest, palms facing each other.",
                "With soft elbows, open your arms in a wide arc until your chest stretches.",
                "Breathe out and bring the weights together as if hugging a tree.",
            },
            .TipsEN = {
                "Keep the same bend in your elbows, or the fly turns into a press.",
                "Go much lighter than you press, and stop at shoulder level.",
            },
        },
        // hands on head
        {
            .ExerciseID = 7085243,
            .StartPosCN = {
                "站直，双脚与肩同宽，膝盖放松。",
                "十指交叉，轻轻放在脑后。",
            },
            .TipsCN = {
                "双肘慢慢向后打开，夹紧肩胛骨，胸前有拉伸感时停住，均匀呼吸。",
                "手不要把头往前压，肋骨也不要外翻。",
            },
            .BenefitsCN = {
                "舒展因久坐而紧张的胸肌，让肩膀更容易打开。",
                "不需要器械，工作间隙随时可以做。",
            },
            .StartPosEN = {
                "Stand tall with your knees relaxed.",
                "Lace your fingers behind your head.",
                "Let your elbows point out to the sides.",
            },
            .TipsEN = {
                "Draw your elbows back until the front of your chest stretches, then hold and breathe.",
                "Do not push your head forward or let your ribs flare.",
            },
            .BenefitsEN = {
                "Opens a chest that has tightened from hours of sitting.",
                "Needs no equipment, so it fits into any break at work.",
            },
        },
        // Lever Pushups
        {
            .ExerciseID = 3235684,
            .StartPosCN = {
                "俯撑，一只手撑在胸部下方，双脚分开。",
                "另一只手臂向侧面伸直，手掌按在球上。",
            },
            .HowToCN = {
                "弯曲支撑臂慢慢下降，让球随着伸直的手臂向外滚。",
                "胸部接近地面后，主要靠支撑臂推起，做完一组再换边。",
            },
            .TipsCN = {
                "按球的手臂只负责平衡，不要用它硬压。",
                "能稳定完成偏重俯卧撑以后，再练这个动作。",
            },
            .StartPosEN = {
                "Take a push-up position with one hand under your chest and your feet apart.",
                "Reach the other arm straight out to the side and rest that hand on a ball.",
            },
            .HowToEN = {
                "Bend the supporting arm and sink slowly, letting the ball roll outward.",
                "From just above the floor, push up with that arm. Change sides after the set.",
            },
            .TipsEN = {
                "The arm on the ball is there for balance, so keep it long and light.",
                "Master uneven push-ups before you try this one.",
            },
        },
        // Barbell Flat Bench Presses
        {
            .ExerciseID = 2567319,
            .HowToCN = {
                "躺上平凳，眼睛位于杠铃正下方，双脚踩实，握距略宽于肩。",
                "收紧肩胛骨后出杠，吸气，把杠铃有控制地放到胸部下沿。",
                "轻触胸部后呼气，把杠铃推回肩膀正上方。",
            },
            .TipsCN = {
                "拇指环握杠铃，手肘与躯干约成六十度，臀部不离凳。",
                "不要用胸口反弹杠铃，大重量时请人保护或设好安全杆。",
            },
            .HowToEN = {
                "Lie with your eyes under the bar and grip it a little wider than your shoulders.",
                "Plant your feet, pull your shoulder blades together and unrack.",
                "Breathe in and lower the bar until it touches your lower chest.",
                "Press it up and slightly back, finishing over your shoulders.",
            },
            .TipsEN = {
                "Wrap your thumbs round the bar and keep your elbows about sixty degrees from your sides.",
                "Never bounce the bar, and use a spotter or safety bars when it is heavy.",
            },
        },
        // Plate Pinch/Svend Flat Bench Press
        {
            .ExerciseID = 6401235,
            .HowToCN = {
                "平躺在凳上，双掌在胸口上方夹紧一块杠铃片。",
                "一边向内挤压，一边垂直推起，手臂伸直后再慢慢收回。",
            },
            .TipsCN = {
                "选用轻的杠铃片，擦干手汗，不要让它移到脸的上方。",
            },
            .HowToEN = {
                "Lie flat and clamp a plate between your palms just above your breastbone.",
                "Keep squeezing inward as you push it toward the ceiling.",
                "Pause with long arms, then bring it down slowly.",
            },
            .TipsEN = {
                "Use a light plate and dry hands, and never let it drift over your face.",
            },
        },
        // Uneven Pushups
        {
            .ExerciseID = 1208518,
            .StartPosCN = {
                "一只手撑地，另一只手按在球上，双手都在肩膀下方。",
                "双腿向后伸直，两肩尽量保持水平。",
            },
            .HowToCN = {
                "稳住球，屈肘下降，直到胸部靠近球上的手背。",
                "用力撑起，地面一侧的手臂出力更多，下一组把球换到另一边。",
            },
            .TipsCN = {
                "球晃得厉害时，先用稳固的矮台代替。",
                "两侧次数要相同，从较弱的一侧开始。",
            },
            .StartPosEN = {
                "Put one hand on the floor and the other on a ball, each below its shoulder.",
                "Step your legs back and level your shoulders as far as you can.",
            },
            .HowToEN = {
                "Steady the ball and lower until your chest nears the hand on top of it.",
                "Push up, mostly with the floor arm. Move the ball across for the next set.",
            },
            .TipsEN = {
                "If the ball wobbles too much, learn the movement on a low, solid block.",
            },
        },
        // One Arm Half Pushups
        {
            .ExerciseID = 8004885,
            .StartPosCN = {
                "双脚分开俯撑，一只手移到胸骨下方。",
                "另一只手背到腰后。",
            },
            .HowToCN = {
                "单臂屈肘，只下降到全程的一半。",
                "稍停一下，再把身体推回最高点，两只手轮流练。",
            },
            .TipsCN = {
                "可以在髋部下方放一个球，碰到球就起，深度更一致。",
                "肩膀开始歪斜，就结束这一组。",
            },
            .StartPosEN = {
                "From a plank with your feet wide, move one hand under your breastbone.",
                "Tuck the free hand behind your lower back.",
            },
            .HowToEN = {
                "Bend the working elbow and go only halfway to the floor.",
                "Pause there, then drive back to the top. Train both arms in turn.",
            },
            .TipsEN = {
                "A ball under your hips makes a handy depth marker.",
                "End the set once your shoulders start to tilt.",
            },
        },
        // Decline Dumbbell Flys
        {
            .ExerciseID = 5741175,
            .HowToCN = {
                "在下斜凳上勾稳双脚再躺下，掌心相对，把哑铃举在下胸上方。",
                "双臂微屈，缓缓向两侧展开，到手肘与躯干齐平。",
                "用下胸的力量把两只哑铃沿原来的弧线收拢。",
            },
            .TipsCN = {
                "头低位时不要憋气，感到头胀就坐起来休息。",
                "最好请同伴递接哑铃。",
            },
            .HowToEN = {
                "Hook your feet on the decline bench, lie back and hold the weights over your lower chest.",
                "Spread your slightly bent arms until your elbows are level with your body.",
                "Sweep the dumbbells back together with your lower chest.",
            },
            .TipsEN = {
                "Keep breathing while your head is low, and sit up if you feel pressure in it.",
                "Have a partner pass you the dumbbells and take them afterwards.",
            },
        },
        // Incline Dumbbell Flys
        {
            .ExerciseID = 2317734,
            .HowToCN = {
                "靠在约三十度的上斜凳上，哑铃举在上胸上方，掌心相对。",
                "挺胸，双臂略弯，向两侧慢慢打开。",
                "上胸拉开后，呼气把哑铃合拢到锁骨上方。",
            },
            .TipsCN = {
                "靠背太陡，力量就会转到肩膀前侧。",
                "顶端不必让哑铃相碰，保持胸肌紧张。",
            },
            .HowToEN = {
                "Recline at about thirty degrees with the dumbbells above your upper chest, palms in.",
                "Keep your chest high as your arms float apart, elbows a little bent.",
                "When you feel the stretch, close the arc above your collarbones.",
            },
            .TipsEN = {
                "A steeper bench hands the work to your front shoulders.",
                "Stop before the weights touch, so the chest stays loaded.",
            },
        },
        // Push-Ups
        {
            .ExerciseID = 5276764,
            .StartPosCN = {
                "双手撑地，略宽于肩，手指朝前。",
                "双腿向后伸直，前脚掌着地。",
                "收腹夹臀，从头到脚成一条直线。",
            },
            .HowToCN = {
                "吸气屈肘，身体整体下降，直到胸部离地约一拳。",
                "呼气，用力推地，回到手臂伸直。",
            },
            .TipsCN = {
                "手肘朝向斜后方，不要向两侧完全张开。",
                "腰开始往下塌时，改做跪姿或上斜俯卧撑。",
            },
            .StartPosEN = {
                "Place your hands on the floor, slightly wider than your shoulders.",
                "Stretch your legs out behind you and rise onto your toes.",
                "Tighten your stomach and glutes to form one line from head to heel.",
            },
            .HowToEN = {
                "Breathe in and lower your whole body until your chest is a fist from the floor.",
                "Breathe out and push the floor away until your arms are straight.",
            },
            .TipsEN = {
                "Point your elbows diagonally back rather than straight out.",
                "When your hips begin to sag, switch to your knees or raise your hands on a bench.",
            },
        },
        // Incline Dumbbell Press
        {
            .ExerciseID = 2017972,
            .HowToCN = {
                "把靠背调到三十至四十五度，用膝盖把哑铃送到肩前，顺势躺下。",
                "掌心朝前，把哑铃垂直推到上胸上方。",
                "慢慢下放到上胸两侧，再推起。",
            },
            .TipsCN = {
                "小臂始终垂直于地面，手腕在手肘正上方。",
                "不要过分挺腰，否则上斜就变成了平推。",
            },
            .HowToEN = {
                "Set the bench at thirty to forty-five degrees and knee the dumbbells up as you lie back.",
                "With palms forward, press them straight up over your upper chest.",
                "Lower them slowly to either side of your collarbones.",
            },
            .TipsEN = {
                "Keep your forearms vertical, wrists stacked over elbows.",
                "A big arch in your back turns this into a flat press, so stay on the pad.",
            },
        },
        // Dumbbell Ucv High Raise
        {
            .ExerciseID = 4021087,
            .HowToCN = {
                "站立，单手握哑铃放在髋旁，掌心朝前。",
                "手臂微屈，向上、向内划弧，把哑铃送到对侧肩膀前方。",
                "挤压上胸一秒，沿原路放下，做完一组换手。",
            },
            .TipsCN = {
                "想着把上臂贴向胸口，而不是屈肘弯举。",
                "躯干正对前方，不要转身甩动。",
            },
            .HowToEN = {
                "Stand with one dumbbell beside your hip, palm forward.",
                "Scoop it up and across your body toward the opposite shoulder, arm nearly straight.",
                "Squeeze your upper chest, lower along the same path, and swap hands after the set.",
            },
            .TipsEN = {
                "Think of drawing your upper arm across your chest, without curling or twisting.",
            },
        },
        // Bench Bench Press (Neutral Grip)
        {
            .ExerciseID = 8668696,
            .HowToCN = {
                "仰卧在平凳上，掌心相对握住哑铃，两手与肩同宽。",
                "手肘贴近身体，把哑铃放到胸部两侧。",
                "保持两只哑铃平行，向上推直手臂。",
            },
            .HowToEN = {
                "Lie flat holding the dumbbells shoulder-width apart, palms facing.",
                "Lower them beside your chest with your elbows close to your ribs.",
                "Press up, keeping the two handles parallel all the way.",
            },
        },
        // Kneeling pushups
        {
            .ExerciseID = 2415380,
            .StartPosCN = {
                "跪在垫子上，双手撑在胸部两侧的地面。",
                "髋部前送，让肩、髋、膝连成一线。",
            },
            .HowToCN = {
                "以膝盖为支点屈肘，让胸口靠近垫子。",
                "手掌发力撑起，肩膀和髋部同时上升。",
            },
            .TipsCN = {
                "不要把臀部留在后面，只让头往下点。",
                "能轻松做十五次以后，就试试标准俯卧撑。",
            },
            .StartPosEN = {
                "Kneel on a mat and set your hands down either side of your chest.",
                "Bring your hips forward until shoulders, hips and knees line up.",
            },
            .HowToEN = {
                "Pivot on your knees and bring your chest down toward the mat.",
                "Press through your palms so that shoulders and hips rise together.",
            },
            .TipsEN = {
                "Do not leave your hips behind and just dip your head.",
                "Once fifteen feel easy, try a few from your toes.",
            },
        },
        // Close pushup
        {
            .ExerciseID = 1030691,
            .StartPosCN = {
                "双手靠拢撑在胸部下方，间距小于肩宽。",
                "双腿伸直，腹部绷紧。",
            },
            .HowToCN = {
                "手肘擦着肋骨向后弯，胸口落向手背。",
                "用肱三头肌和胸肌发力，把手臂完全撑直。",
            },
            .TipsCN = {
                "手腕或手肘不舒服时，把双手稍微分开。",
                "肩膀远离耳朵，不要缩脖子。",
            },
            .StartPosEN = {
                "Set your hands under your chest, closer than shoulder width.",
                "Straighten your legs and brace your midsection.",
            },
            .HowToEN = {
                "Let your elbows brush your ribs as your chest sinks toward your hands.",
                "Use your triceps and chest to straighten your arms completely.",
            },
            .TipsEN = {
                "Move your hands a little apart if your wrists or elbows complain.",
                "Keep your neck long and your shoulders away from your ears.",
            },
        },
        // Wide Pushups
        {
            .ExerciseID = 2251934,
            .HowToCN = {
                "双手撑地，间距约为肩宽的一倍半，指尖略朝外。",
                "身体绷直，下降到胸部两侧有拉伸感，肩前侧不适就收窄手距。",
                "想象把双手往中间挤，同时撑起身体。",
            },
            .HowToEN = {
                "Plant your hands about one and a half shoulder widths apart, fingers turned slightly out.",
                "Lower in one piece until your chest stretches. Go narrower if your shoulders pinch.",
                "Rise as though you were dragging your hands toward each other.",
            },
        },
        // Dumbbell Bench Press(Narrow Grip)
        {
            .ExerciseID = 6940636,
            .HowToCN = {
                "平躺，掌心相对，把两只哑铃并在一起放在胸口上方。",
                "让哑铃始终互相挤紧，推到手臂伸直，再夹着手肘慢慢放回。",
            },
            .HowToEN = {
                "On a flat bench, hold two dumbbells against each other over your chest.",
                "Crush them together while you press to arm's length.",
                "Return them to your breastbone with your elbows tucked.",
            },
        },
        // Incline Push-Ups
        {
            .ExerciseID = 9854728,
            .HowToCN = {
                "双手撑在稳固的凳子边缘，双脚后退，直到身体成一条斜线。",
                "屈肘，让下胸靠近凳沿。",
                "推凳起身。支撑面越高，动作越轻松。",
            },
            .HowToEN = {
                "Grip the edge of a steady bench and walk your feet back into a straight slope.",
                "Bend your arms to bring your lower chest to the edge.",
                "Push yourself away. The higher the support, the easier it gets.",
            },
        },
        // Decline Dumbbell Press
        {
            .ExerciseID = 9815143,
            .HowToCN = {
                "双脚固定在下斜凳上，抱着哑铃躺下，掌心朝向脚的方向。",
                "把哑铃垂直于地面推起，不要偏向头部。",
                "控制着落到下胸两侧，结束时先放好哑铃再起身。",
            },
            .HowToEN = {
                "Secure your legs on the decline bench and lie back, palms toward your feet.",
                "Press the dumbbells vertically, never back toward your face.",
                "Bring them down beside your lower chest, and set them down before you sit up.",
            },
        },
        // Decline Bench Press (Neutral Grip)
        {
            .ExerciseID = 9128700,
            .HowToCN = {
                "躺在下斜凳上勾住双脚，两手掌心相对，与肩同宽举起哑铃。",
                "手肘沿体侧下落，哑铃到下肋两旁时再平稳推起。",
            },
            .HowToEN = {
                "Lie head-down with your feet anchored and the dumbbells raised, palms facing.",
                "Let your elbows travel down along your sides until the weights reach your lower ribs.",
                "Drive up smoothly with your hands staying shoulder-width apart.",
            },
        },
        // Decline Bench Press (Narrow Grip)
        {
            .ExerciseID = 7178709,
            .TipsCN = {
                "在下斜凳上勾稳双脚，把两只哑铃并紧，从下胸垂直推起，再慢慢放回。",
                "哑铃之间不要出现缝隙，手肘始终贴近身体。",
            },
            .HowToEN = {
                "Lock your feet into the decline bench and press two dumbbells together over your lower chest.",
                "Lower them as one block to the bottom of your breastbone.",
                "Push back up without letting a gap open between them.",
            },
        },
        // Decline Push-Ups
        {
            .ExerciseID = 3023023,
            .HowToCN = {
                "双脚搭在凳上，双手撑地，略宽于肩。",
                "收紧腹部防止塌腰，屈肘下降到鼻尖接近地面。",
                "用上胸和肩部发力推起。脚垫得越高，难度越大。",
            },
            .HowToEN = {
                "Put your feet on a bench and your hands on the floor, just outside your shoulders.",
                "Brace so your back cannot dip, and lower until your nose nears the floor.",
                "Push up with your upper chest and shoulders. Higher feet make it harder.",
            },
        },
        // Plate Pinch/Svend Press
        {
            .ExerciseID = 3643587,
            .HowToCN = {
                "站直，双掌在胸前夹住一块杠铃片，指尖朝前。",
                "持续用力对压，把杠铃片水平向前推出。",
                "手臂伸直时挤压胸肌，再慢慢收回胸口。",
            },
            .TipsCN = {
                "效果来自向内夹的力量，小重量就足够。",
                "感觉杠铃片要滑落时立刻停下，小心砸脚。",
            },
            .MistakesCN = {
                "推出去以后手掌松劲，变成只用肩膀托着重量。",
                "耸肩、后仰，让杠铃片越推越低。",
            },
            .HowToEN = {
                "Stand tall and pinch a plate between your palms at chest height, fingers forward.",
                "Press your hands hard together and slide the plate straight out in front.",
                "Squeeze your chest at full reach, then draw it back in.",
            },
        },
        // Single dumbbell front hammer raise
        {
            .ExerciseID = 2391697,
            .HowToCN = {
                "站立，双手合握一只哑铃垂在身前，掌心相对。",
                "两臂向内夹紧，微屈着抬到肩膀高度，停一下再缓慢放下。",
            },
            .HowToEN = {
                "Stand with both hands clasped round one dumbbell in front of your thighs.",
                "Squeeze your arms inward and lift it to shoulder height, elbows soft.",
                "Hold a moment without leaning back, then let it down slowly.",
            },
        },
        // Dumbbell Flat Press
        {
            .ExerciseID = 5119477,
            .HowToCN = {
                "把哑铃放在大腿上，顺势躺到平凳上，双脚踩稳。",
                "掌心朝前，呼气把哑铃推到胸部上方，略向中间靠拢。",
                "吸气下放，直到哑铃落在胸部两侧。",
            },
            .TipsCN = {
                "肩胛骨始终压在凳面上，推到顶也不要送肩。",
                "两只哑铃同起同落，以较弱的一侧为准选重量。",
            },
            .HowToEN = {
                "Sit with the dumbbells on your thighs, then roll back onto the bench, feet planted.",
                "Breathe out and press them up and slightly inward, palms forward.",
                "Breathe in and lower until they are level with your chest.",
            },
            .TipsEN = {
                "Pin your shoulder blades to the bench, even at the top.",
                "Move both arms at the same speed, and let the weaker one choose the weight.",
            },
        },
        // Dumbbell Flat Straight-arm Pullovers
        {
            .ExerciseID = 5405471,
            .HowToCN = {
                "仰卧在凳上，双手托住一只哑铃的上端，举在胸部上方。",
                "手臂近乎伸直，吸气，把哑铃沿弧线放向头后。",
                "上臂到耳朵两侧时，呼气拉回胸前。",
            },
            .TipsCN = {
                "哑铃会经过脸的上方，先确认铃片牢固、双手握稳。",
                "肋骨下沉，不要靠拱腰换取幅度。",
            },
            .HowToEN = {
                "Lie on the bench and cup one end of a dumbbell in both hands above your chest.",
                "Breathe in and arc it back over your head with nearly straight arms.",
                "When your arms reach your ears, pull it back over your chest.",
            },
            .TipsEN = {
                "The weight passes over your face, so check its collars and your grip first.",
                "Keep your ribs down instead of arching for extra range.",
            },
        },
        // Side To Side Push-Ups
        {
            .ExerciseID = 7797700,
            .HowToCN = {
                "以较宽的手距俯撑，身体保持平直。",
                "重心移向一只手并下降，另一只手臂随之伸展。",
                "推回正中，再向另一侧下降，左右交替。",
            },
            .HowToEN = {
                "Start in a push-up position with your hands set wide.",
                "Sink toward one hand while the other arm lengthens.",
                "Press back to the middle, then go down on the other side.",
            },
        },
        // Parallel Bar Dips
        {
            .ExerciseID = 8628118,
            .HowToCN = {
                "握住双杠撑起身体，肩膀下沉，双腿在身后微屈。",
                "上身前倾，屈肘下降，到上臂与地面平行。",
                "呼气，向下压杠，把身体撑回原位。",
            },
            .TipsCN = {
                "前倾越多越练胸，身体越直越练肱三头肌。",
                "肩前侧或胸骨疼痛时，减小幅度或借助弹力带。",
            },
            .HowToEN = {
                "Support yourself on the bars with straight arms and your shoulders down.",
                "Bend your knees and tip your chest forward.",
                "Descend until your upper arms are parallel to the floor.",
                "Push down on the bars to return to the top.",
            },
            .TipsEN = {
                "Lean more for your chest, or stay upright for your triceps.",
                "If your shoulders or breastbone hurt, shorten the range or use a band for help.",
            },
        },
        // One-arm Pushup
        {
            .ExerciseID = 7370497,
            .StartPosCN = {
                "双脚大幅分开，单手撑在同侧胸部下方。",
                "空着的手放到背后，全身绷紧。",
            },
            .HowToCN = {
                "手肘贴着身体向后弯，慢慢降到胸部接近地面。",
                "掌根用力推地，一口气撑起，两侧做同样的次数。",
            },
            .TipsCN = {
                "夹紧臀部，抵抗躯干的扭转。",
                "做不了全程时，先把手撑在高处练习。",
            },
            .StartPosEN = {
                "Spread your feet wide and plant one hand beneath that side of your chest.",
                "Put your other arm behind you and tense your whole body.",
            },
            .HowToEN = {
                "With your elbow close to your side, lower slowly until your chest almost touches.",
                "Drive through the heel of your hand to rise. Match the reps on the other arm.",
            },
            .TipsEN = {
                "Clench your glutes to stop your trunk from twisting.",
                "Build up with your hand on a raised surface until you own the full range.",
            },
        },
        // Barbell Incline Bench Presses
        {
            .ExerciseID = 3694202,
            .HowToCN = {
                "躺在上斜凳上，握距略宽于肩，把杠铃移到肩膀正上方。",
                "吸气，缓慢下放到锁骨下方的上胸位置。",
                "双脚蹬地，呼气把杠铃推回起点。",
            },
            .TipsCN = {
                "落点是上胸，绝不能落向喉咙。",
                "重量要比平板卧推轻一些，接近力竭时需要有人保护。",
            },
            .HowToEN = {
                "On the incline bench, unrack the bar with a grip just outside your shoulders.",
                "Lower it under control to a spot a little below your collarbones.",
                "Push your feet into the floor and drive the bar back up.",
            },
            .TipsEN = {
                "Aim for the upper chest and keep the bar well clear of your throat.",
                "Expect to lift less than on a flat bench, and get a spotter for hard sets.",
            },
        },
        // Support with elbow flexion
        {
            .ExerciseID = 4529690,
            .StartPosCN = {
                "侧身站在墙边，手肘弯成直角，小臂贴墙。",
                "手肘与肩同高，靠墙一侧的脚向前迈半步。",
            },
            .TipsCN = {
                "身体慢慢转离墙面，胸部有牵拉感时保持住，然后换边。",
                "不要耸肩，手臂发麻就放低手肘、减小力度。",
            },
            .BenefitsCN = {
                "单独放松每一侧的胸肌和肩前侧，很适合在推类训练后做。",
            },
            .StartPosEN = {
                "Stand side-on to a wall or door frame.",
                "Rest your forearm on it, elbow bent square at shoulder height.",
                "Take half a step forward with the nearer foot.",
            },
            .TipsEN = {
                "Turn gently away from the wall until your chest stretches. Hold, then change sides.",
                "If your arm tingles, lower the elbow and ease off.",
            },
            .BenefitsEN = {
                "Loosens each side of the chest and front shoulder separately, ideal after pressing.",
            },
        },
        // Push-Ups lateral raise
        {
            .ExerciseID = 5088014,
            .StartPosCN = {
                "双手撑在肩膀下方，手臂伸直。",
                "双脚比平时分得更开，方便单手支撑。",
            },
            .HowToCN = {
                "先完成一次俯卧撑，回到最高点。",
                "髋部保持水平，把一只手臂向侧面抬到肩高，放回后下一次换手。",
            },
            .StartPosEN = {
                "Begin in a high plank, wrists below your shoulders.",
                "Set your feet wider than usual so you can balance on one hand.",
            },
            .HowToEN = {
                "Do one push-up and come all the way to the top.",
                "With level hips, lift one arm out sideways to shoulder height. Alternate arms each rep.",
            },
        },
        // Push-up Row
        {
            .ExerciseID = 9342990,
            .StartPosCN = {
                "俯撑在地，双手与肩同宽。",
                "两脚分开站稳，骨盆正对地面。",
            },
            .HowToCN = {
                "胸部降到接近地面，再撑起来。",
                "把一侧手肘贴着身体向上提，手到肋骨旁再放回，左右轮流。",
            },
            .BenefitsCN = {
                "一个动作兼顾推和拉，还能锻炼核心抵抗旋转的能力。",
            },
            .StartPosEN = {
                "Get onto your hands and toes, hands shoulder-width apart.",
                "Widen your stance and square your pelvis to the floor.",
            },
            .HowToEN = {
                "Lower your chest to the floor and press back up.",
                "Row one elbow past your side until the hand meets your ribs. Take turns left and right.",
            },
            .BenefitsEN = {
                "Pairs a push with a pull while teaching your core to resist rotation.",
            },
        },
        // Planche Push-Up
        {
            .ExerciseID = 6319286,
            .StartPosCN = {
                "俯撑，手指转向外侧，双脚留在地面。",
                "脚尖向前推，让肩膀明显超过双手。",
            },
            .HowToCN = {
                "保持前倾，夹肘下降，双手位于下肋两侧。",
                "推起时不要后移，在顶端把上背撑圆。",
            },
            .TipsCN = {
                "手腕压力很大，练之前要充分活动手腕。",
                "前倾的距离每次只增加一点。",
            },
            .BenefitsCN = {
                "不加负重，就能大幅提高肩前束和上胸的强度。",
                "为俄式挺身打下肩胛和手腕的力量基础。",
            },
            .StartPosEN = {
                "Take a push-up position with your fingers turned outward and your feet on the floor.",
                "Rock forward until your shoulders are well past your hands.",
            },
            .HowToEN = {
                "Hold the lean as you lower, so your hands end up beside your lower ribs.",
                "Press up without sliding back, and spread your shoulder blades at the top.",
            },
            .TipsEN = {
                "This loads the wrists heavily, so warm them up well.",
                "Add to the lean only a little at a time.",
            },
            .BenefitsEN = {
                "Loads the front shoulders and upper chest hard with body weight alone.",
                "Builds the shoulder blade and wrist strength that a full planche demands.",
            },
        },
    };
    // clang-format on
}

} // namespace zelmora
