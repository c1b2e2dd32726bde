/*
 * Builds the recommended programs as literal data, one function to a program, and programRows
 * returns them in listing order. Each program writes its days as nested lists; schedule flattens
 * them into one vector and stamps each exercise with its day number and the program's common
 * number of sets. One int of reps carries three meanings: a positive count, a negated number of
 * seconds for a hold, or the to-failure constant. Nothing here compares RatePerWeek with the
 * number of days written, so the two must be kept equal by hand.
 */
#include "training/programs/data/ProgramTable.h"

#include "catalogue/exercises/Exercise.h"

namespace zelmora {
namespace {

// A local name for the catalogue's constant, which repsText compares for equality; a number typed
// in its place could be taken for a count or a hold.
constexpr int kToFailure = Exercise::kToExhaustion;

// Encodes a duration in the reps field: hold(30) gives -30, which the program's page turns back
// into 30s. The seconds must be positive, since a negative argument would come out as a count of
// repetitions and zero would carry no sign.
constexpr int hold(int seconds)
{
    return -seconds;
}

// One exercise as written in the tables below. Being an aggregate, it lets {2662840} stand for
// that ID with 10 reps, while {3418340, 15} sets both. Members are filled by position, so changing
// their order would swap IDs and reps in the tables without a compile error.
struct Row {
    // The ID with which ExerciseManager is later asked for the name, key points, main body part
    // and equipment.
    int exerciseID;
    // Used by entries that give only an ID. A change here alters the reps of every such entry,
    // among them all thirty of the full-body program.
    int reps = 10;
};

/// The exercises of each day in turn, all with the same number of sets.
std::vector<RecommendProgramExercise> schedule(int sets, std::initializer_list<std::initializer_list<Row>> days)
{
    std::vector<RecommendProgramExercise> exercises;
    // The day is the position of the inner list, counted from 1 to match the code that reads Time.
    // Two lists of four rows with 3 sets give eight exercises, the first four with Time 1 and the
    // rest with Time 2.
    for (int day = 1; const auto& rows : days) {
        // The written order is kept, and it is the order in which the page shows the day's
        // exercises.
        for (const Row& row : rows)
            exercises.push_back({.ExerciseID = row.exerciseID, .Reps = row.reps, .Sets = sets, .Time = day});
        // Advances even after an empty list, so a blank day keeps its number and the later days do
        // not move up.
        ++day;
    }
    return exercises;
}

// clang-format off
RecommendProgram forBeginners()
{
    // Designated initialisers must follow the order of the struct's members, here and in the other
    // programs. trainedPeopleCount is not named, so it starts from the struct's own default.
    // RatePerWeek is 3 and three lists follow: with only two, the third day would show a header
    // without exercises, and a fourth would get no rows on the page although its body parts and
    // equipment would still enter the description. Exercise 5749878 goes to failure on day 1 but
    // takes the default 10 reps on days 2 and 3.
    return {
        .RoutineID = 20002,
        .level = RecommendProgram::kSimple,
        .NameEN = "A program for beginners",
        .NameCN = "适合健身入门爱好者的健身计划",
        .ShortDescriptionCN = "对于刚开始健身的入门者来说，主要的目标应该是建立一个稳定的锻炼习惯，同时确保运动的安全性，制定一个全面、适中的健身计划非常重要。此训练计划是一个非常适合入门爱好者的健身计划。",
        .ShortDescriptionEN = "Creating a workout program for beginners involves focusing on full-body exercises that target major muscle groups while allowing for proper recovery time. The following workout program is designed for beginners.",
        .DescriptionEN = {
            "The following workout program is designed to be performed 3 times a week, with at least one day of rest between sessions.",
            "It's important to start slowly and gradually increase the intensity and duration of the workouts as your fitness level improves.",
            "Remember to listen to your body and adjust the workout as needed. ",
            "It's important to maintain good form during all exercises to avoid injury.",
        },
        .DescriptionCN = {
            "此计划是一个适合健身入门者的基础健身计划。",
            "以下是对健身入门者有用的建议：<br>1.开始时以低强度开始：开始健身时，不要急于求成，要逐渐增加强度和时间。这样可以减少受伤的风险，同时可以帮助你更好地适应锻炼。<br>2.保持良好的饮食习惯：运动只是健康生活方式的一部分，良好的饮食习惯也非常重要。尽量吃整食，多吃蔬菜和水果，少吃加工食品和糖分。<br>3.休息充足：肌肉的恢复和生长主要发生在休息时。确保你每晚都有足够的睡眠，同时在锻炼日之间给自己时间休息。<br>4.安全第一：确保你知道如何正确进行各种动作，以减少受伤的风险。",
        },
        .RatePerWeek = 3,
        .RateCN = "每周训练 3 次",
        .RateEN = "3 times per week",
        .Goal = kGainMuscle,
        .Exercises = schedule(3, {
            {{2662840}, {5119477}, {1610284}, {2103832}, {5749878, kToFailure}},
            {{8840425}, {4376750}, {3722921}, {6010918}, {5749878}},
            {{9854874}, {4862846}, {4554990}, {9055007}, {5749878}},
        }),
        .KeywordsCN = {"健身入门", "运动技巧"},
        .KeywordsEN = {"Getting started with fitness and bodybuilding"},
    };
}

// Two days of six exercises at 3 sets, so each day's header counts 6 exercises and 18 sets. The
// days share their first exercise and their last two, and each of these is stored once per day.
// Every string of a description becomes a paragraph of its own, and a break tag inside it only
// starts a new line. The two languages may differ in their number of paragraphs, here three in
// English and two in Chinese, because just one of the lists is used at a time.
RecommendProgram slimBack()
{
    return {
        .RoutineID = 20003,
        .level = RecommendProgram::kMedium,
        .NameEN = "Line shoulder and slim back",
        .NameCN = "打造一字肩少女背",
        .ShortDescriptionCN = "一字肩和少女背是针对女性身体曲线的强化锻炼，这些运动可以帮助女性加强背部、肩膀及腰部的肌肉，提高身体的纵向延展，从而塑造出更好的身材比例和曲线美。同时可以改善姿态问题，强化肌肉和骨骼，提高身体的运动能力和美感，对身体健康有着非常积极的影响。",
        .ShortDescriptionEN = "Line shoulder and slim back exercises are specifically for enhancing the curves of female bodies. These exercises strengthen the muscles in your back, shoulders, and waist. They also improve your vertical extension, which results in a better body proportion and curvy figure. Additionally, they can improve posture, bone strength, and overall physical fitness.",
        .DescriptionEN = {
            "These exercises are particularly useful for people who sit for long periods of time at work or have to carry heavy objects or bags. ",
            "Women who want a beautiful posture, long necklines, and firm breasts will also benefit from these exercises.",
            "Please remember to choose proper weights, use the correct posture and breathing techniques, and warm-up before starting the workout. Taking breaks as needed is also important to prevent injuries.",
        },
        .DescriptionCN = {
            "此训练计划对以下人群尤其有效：<br>-长期坐办公室、驾车等工作导致姿势不正确，背部肌肉紧张或退化的人。<br>-经常提重物或者需要扛包拎袋走路的人，特别是女性，由于日常照顾家务时间较长，使得背部和肩膀肌肉容易疲劳和僵硬。<br>-希望塑造出美丽姿态、修长颈线、高挺胸部的女性。<br>-其他想要改善身体曲线，提升健康状态和姿态美感的人群。",
            "请注意，练习一字肩和少女背需要选择适当的负荷、正确的姿势和呼吸方法，并且注意热身和休息，这样可以更好地达到训练效果，避免受伤。",
        },
        .RatePerWeek = 2,
        .RateCN = "每周训练 2 次",
        .RateEN = "2 times per week",
        .Goal = kLoseFat,
        .Exercises = schedule(3, {
            {{8968469}, {9055007}, {2240311}, {5276764, kToFailure}, {1093641}, {2662840}},
            {{8968469}, {4554990}, {5088014}, {2415380}, {1093641}, {2662840}},
        }),
        .KeywordsCN = {"塑造更好的身材比例和曲线美"},
        .KeywordsEN = {"Sculpting better body proportions and curvaceous beauty"},
    };
}

// Both days hold the same four exercises, yet they are written out twice: schedule does not repeat
// a day, and with a single list day 2 would be a header with counts of 0. The body parts and
// equipment in the description are gathered from all eight entries and then stripped of repeats,
// so the doubling does not show there.
RecommendProgram broadShoulders()
{
    return {
        .RoutineID = 20007,
        .level = RecommendProgram::kHard,
        .NameEN = "Train for broad shoulders",
        .NameCN = "练出宽阔的肩膀",
        .ShortDescriptionCN = "通过锻炼来发展肩部肌肉，使肩部看起来更宽阔。特别是锻炼三角肌的三个部分（前部、中部和后部）都能有效地增加肩部的宽度和厚度。",
        .ShortDescriptionEN = "develop shoulder muscles through exercise to make your shoulders look wider.",
        .DescriptionEN = {
            "The width of the shoulders is primarily related to two factors: skeletal structure and muscle development.",
            "Skeletal Structure: Everyone's skeletal structure is unique, including shoulder width. The width of the skeleton is mainly determined by genetics and cannot be changed through exercise or diet.",
            "Muscle Development: Although you can't change the width of the skeleton, you can develop shoulder muscles through exercise to make your shoulders look wider. Specifically, exercising all three parts of the deltoid muscle (anterior, middle, and posterior) can effectively increase the width and thickness of the shoulders.",
            "This Program can help you efficiently train for broad shoulders",
        },
        .DescriptionCN = {
            "肩膀的宽度主要与两个因素有关：骨骼结构和肌肉发达程度。",
            "骨骼结构：每个人的骨骼结构都是独特的，其中包括肩膀宽度。骨骼宽度主要由遗传决定，无法通过锻炼或饮食改变。",
            "肌肉发达程度：虽然不能改变骨骼的宽度，但是可以通过锻炼来发展肩部肌肉，使肩部看起来更宽阔。特别是锻炼三角肌的三个部分（前部、中部和后部）都能有效地增加肩部的宽度和厚度。",
            "此训练计划可以帮助您高效的练出宽阔的肩膀",
        },
        .RatePerWeek = 2,
        .RateCN = "每周训练 2 次",
        .RateEN = "2 times per week",
        .Goal = kLoseFat,
        .Exercises = schedule(3, {
            {{4554990}, {2240311}, {1033086}, {7422601}},
            {{4554990}, {2240311}, {1033086}, {7422601}},
        }),
        .KeywordsCN = {"宽阔的肩膀", "好身材"},
        .KeywordsEN = {"broad shoulders", "Good figure"},
    };
}

// Every entry is a hold: hold(30) stores -30, and with the 2 sets passed to schedule the page
// shows 30s and 2 Sets. A plain 30 would read 30reps instead, so the wrapper must stay. Four holds
// of two sets put 4 and 8 in each day's header.
RecommendProgram neckRelief()
{
    return {
        .RoutineID = 20006,
        .level = RecommendProgram::kMedium,
        .NameEN = "Alleviate shoulder and neck pain",
        .NameCN = "改善肩颈酸痛的锻炼计划",
        .ShortDescriptionCN = "肩颈酸痛是现代生活中常见的问题，可能是由于长时间保持不良姿势、肌肉紧张、工作压力等因素引起的。此计划可以帮你改善肩颈酸痛。",
        .ShortDescriptionEN = "Shoulder and neck pain is a common problem in modern life and can be caused by factors such as prolonged poor posture, muscle tension, and work-related stress. This program can help you alleviate shoulder and neck pain.",
        .DescriptionEN = {
            "The causes of shoulder and neck pain can vary, but some common factors include:<br>1.Poor posture: Prolonged periods of sitting or standing with improper alignment can strain the muscles and structures in the shoulder and neck area.<br>2.Muscle tension: Stress, anxiety, and repetitive motions can lead to muscle tightness and tension in the shoulder and neck muscles, causing pain and discomfort.<br>3.Overuse or injury: Engaging in activities that involve repetitive movements of the shoulder and neck, or sustaining an injury such as a strain or sprain, can result in pain and inflammation.4.<br>Desk or computer work: Spending long hours at a desk, especially with improper ergonomics, can lead to muscle imbalances and strain in the shoulder and neck area.",
            "The muscles commonly involved in shoulder and neck pain include:<br>1.Trapezius: Located in the back and neck, the trapezius muscle is responsible for elevating and rotating the shoulders, as well as controlling the movement of the shoulder blades.<br>2.Levator Scapulae: Situated at the back and side of the neck, the levator scapulae muscle helps in lifting and rotating the shoulder blades.<br>3.Rhomboids: Found between the shoulder blades and the spine, the rhomboid muscles are involved in retracting and stabilizing the shoulder blades.<br>4.Sternocleidomastoid: Located at the front of the neck, the sternocleidomastoid muscles assist in rotating the head and flexing the neck.<br>5.Cervical Flexors: Situated at the front of the neck, the cervical flexor muscles are responsible for flexing the neck forward.<br><br>These muscle groups are interconnected, and excessive tension, fatigue, or injury in any of these muscles can contribute to shoulder and neck pain. Therefore, incorporating relaxation, stretching, and strengthening exercises targeting these muscles can help alleviate shoulder and neck pain and promote muscle balance and health.",
        },
        .DescriptionCN = {
            "肩颈酸痛的原因可以有多种，但一些常见因素包括：<br>不良姿势：长时间保持不正确的姿势，如坐姿或站姿不当，会给肩颈肌肉和结构造成过度压力。<br>肌肉紧张：压力、焦虑以及重复性动作会导致肩颈肌肉紧张，引发疼痛和不适感。<br>过度使用或受伤：进行肩颈反复运动或遭受扭伤、拉伤等损伤会导致疼痛和炎症。<br>办公桌或电脑工作：长时间坐在办公桌前，尤其是不正确的人体工学姿势，会导致肩颈区域的肌肉不平衡和过度紧张。",
            "肩颈酸痛通常涉及到以下几个肌肉群：<br>斜方肌（Trapezius）：斜方肌是位于背部和颈部的大肌肉群，其上部连接到颈椎和头部，下部连接到肩胛骨和上臂。斜方肌紧张和疼痛常常是肩颈酸痛的主要原因之一。<br>颈部伸展肌（Levator Scapulae）：颈部伸展肌位于颈部侧后方，连接到颈椎和肩胛骨上缘。当这个肌肉紧张或受伤时，可以引发颈部疼痛和肩颈酸痛。<br>肩胛提肌（Rhomboids）：肩胛提肌位于肩胛骨和背部之间，负责将肩胛骨向脊柱方向收拢。紧张或不平衡的肩胛提肌可能导致肩颈酸痛。<br>颈部旋转肌（Sternocleidomastoid）：颈部旋转肌位于颈侧前方，连接到胸骨和锁骨。当这个肌肉紧张或受伤时，可能引发颈部疼痛和肩颈酸痛。<br>颈部屈曲肌群（Cervical Flexors）：颈部屈曲肌群位于颈部前方，负责向前屈曲颈部。过度使用或紧张的颈部屈曲肌群可能导致颈部不适和肩颈酸痛。<br><br>这些肌肉群之间相互关联，当其中一个肌肉紧张或受伤时，可能会引起其他肌肉的不适和疼痛。针对肩颈酸痛，综合性的肌肉放松、伸展和强化练习可以有助于缓解症状。",
        },
        .RatePerWeek = 2,
        .RateCN = "每周训练 2 次",
        .RateEN = "2 times per week",
        .Goal = kLoseFat,
        .Exercises = schedule(2, {
            {{2680518, hold(30)}, {6157243, hold(30)}, {3365289, hold(30)}, {3525607, hold(30)}},
            {{2680518, hold(30)}, {6157243, hold(30)}, {3365289, hold(30)}, {3525607, hold(30)}},
        }),
        .KeywordsCN = {"肩颈"},
        .KeywordsEN = {"Shoulder", "neck"},
    };
}

// Each day mixes the three kinds of reps: hold(60) becomes -60, kToFailure stays as the constant,
// and 15 replaces the default. The days differ only in their second exercise. The page loops over
// RatePerWeek, so its 2 gives two day sections, while RateCN and RateEN are free text shown as
// they stand and are not derived from that number.
RecommendProgram strongCore()
{
    return {
        .RoutineID = 20001,
        .level = RecommendProgram::kMedium,
        .NameEN = "Program to strengthen the core",
        .NameCN = "加强核心力量的健身计划",
        .ShortDescriptionCN = "训练核心肌群可以提高身体平衡和稳定性，改善运动表现，减轻腰背部疼痛，改善身体形态。此训练计划可以帮你高效训练核心肌肉群。",
        .ShortDescriptionEN = "Strengthen the core provides numerous benefits, It can Improved Balance and Stability, Enhanced Athletic Performance, Relief from Lower Back Pain, Enhanced Physical Appearance, this program can help you effectively train the core muscle group.",
        .DescriptionEN = {
            "In fitness, the term \"core\" refers to the muscles in the central part of your body. \n",
            "This includes not just your abs, but also your lower back, hips, pelvis, and glutes. These muscles work together to stabilize your body, support your spine, and facilitate most movements.\n",
            "Here's a more detailed breakdown of the major muscle groups included in the \"core\":",
            "Abdominal Muscles: This includes the rectus abdominis (known for the \"six-pack\" look), the transverse abdominis (deep abdominal muscles that wrap around your sides and spine), and the obliques (side abs that aid in twisting and side-bending).",
            "Back Muscles: Particularly the erector spinae and multifidus, which run along your spine, and the latissimus dorsi (lats), which are on your sides beneath the armpits.",
            "Pelvic Muscles: These include the gluteus maximus, medius, and minimus (your butt muscles), as well as the pelvic floor muscles.",
            "Hip Muscles: These include the hip flexors (iliopsoas) in front, which help lift your thighs toward your body, and the hip extensors in the back.\n",
            "All of these muscles work together to support posture, balance, and the movements you make in your everyday life, as well as in sports and exercise. ",
            "That's why core strength is such an important part of overall fitness. It can also help prevent injuries and alleviate back pain.\n",
            "Creating a core training program involves selecting exercises that target the various muscles of your core, including the abdominals, lower back, obliques, hips, and glutes. Here's an example of a balanced core training program you can start with. As always, you should adjust based on your current fitness level and increase intensity over time.",
        },
        .DescriptionCN = {
            "\"核心力量\"是指人体中心区域，也就是躯干的肌肉力量。",
            "这些肌肉包括腹肌（包括直腹肌和斜腹肌）、背肌（包括肩胛骨下的肌肉）、骨盆肌肉、臀肌以及周围的肌肉群。",
            "这些肌肉的力量和稳定性对于人体的各种运动能力和日常活动都非常重要。",
            "核心力量的好处包括：\n改善身体平衡和稳定性\n减少受伤的风险，尤其是腰背部伤害\n提高运动表现，无论是跑步、举重，还是其他运动\n提高日常活动的能力，如举重、弯腰等\n改善身体姿势，减轻脊柱和颈部压力\n帮助维持健康的体重",
        },
        .RatePerWeek = 2,
        .RateCN = "每周训练 1-2 次",
        .RateEN = "1-2 times per week",
        .Goal = kGainMuscle,
        .Exercises = schedule(3, {
            {{6602373, hold(60)}, {5749878, kToFailure}, {3418340, 15}, {3253599, 15}},
            {{6602373, hold(60)}, {2918906, kToFailure}, {3418340, 15}, {3253599, 15}},
        }),
        .KeywordsCN = {"核心力量", "平衡训练", "改善体态"},
        .KeywordsEN = {"Improved Balance and Stability", "Enhanced Athletic Performance"},
    };
}

// Three days of ten exercises at 2 sets make thirty entries, and the page gets 1 + 3 * (1 + 10) =
// 34 rows, with 10 and 20 in each day's header. No entry gives its reps, so all of them use the
// default 10. Some exercises recur, such as 2017972 on days 1 and 3; each occurrence is an entry
// with its own Time. The time estimate uses the ten of day 1 alone.
RecommendProgram fullBodyToning()
{
    return {
        .RoutineID = 20004,
        .level = RecommendProgram::kMedium,
        .NameEN = "Full-body toning workout",
        .NameCN = "全身紧致训练方案",
        .ShortDescriptionCN = "无论你是想要改善身体形态，增强身体力量和耐力，还是需要减重或瘦身，请尝试这个来自私人教练韦默的6周训练方案。",
        .ShortDescriptionEN = "Whether you want to improve your body shape, increase strength and endurance, or lose weight and tone up, try this 6-week training plan from personal trainer Venmora.",
        .DescriptionEN = {
            "Full-body toning workouts effectively engage all muscle groups, enhancing their strength and endurance, improving balance and stability, and sculpting a tighter, healthier, and more beautiful physique.",
            "Here are the benefits of full-body toning workouts: <br>1.Shape your figure and create a healthy, toned, and confident appearance, particularly in targeted areas such as the waist, hips, and legs. <br>2.Increase bone density to prevent osteoporosis, a common health issue for women over 30.<br>3.Boost metabolism, increase muscle mass, decrease body fat, and maintain overall health.4.Improve cardiovascular health, lower the risk of heart disease, and enhance lung function and circulation.<br>5.Enhance mood by releasing dopamine and norepinephrine, among other chemicals, and relieving stress and anxiety.",
            "Remember to warm up and stretch properly before the workout, control the intensity and frequency of the training, pay attention to posture and breathing, and avoid excessive intensity or frequency that may cause physical fatigue or injury. Gradually increase the training difficulty and master the timing and frequency of the workout.",
        },
        .DescriptionCN = {
            "全身紧致训练可以全面地锻炼身体各个部位的肌肉，增强肌肉的力量和耐力，提高身体的平衡感和稳定性，使身体线条更加紧致、健康、美丽。",
            "全身紧致训练的好处如下：<br>-塑造身材，在重点部位如腰、臀、腿等，可打造出健康、紧致和自信的体型。<br>-增强骨密度，女性在过了30岁后，容易发生骨质疏松症，紧致训练可预防骨质疏松症的发生。<br>-提高代谢率，增加肌肉质量，减少脂肪并保持身体的健康。<br>-改善心血管健康，降低心血管疾病的风险，提高心肺功能和循环系统的健康状况。<br>-改善情绪，促进身体内多巴胺和去甲肾上腺素等化学物质的释放，减少压力和焦虑。",
            "请注意，在训练前先进行适当的热身运动和拉伸动作，训练中控制训练强度和频率，注意姿势和呼吸，避免强度过大或者频率过高，导致身体疲劳、受伤。建议逐渐增加训练难度，掌握好训练时间和频率。",
        },
        .RatePerWeek = 3,
        .RateCN = "每周训练 3 次",
        .RateEN = "3 times per week",
        .Goal = kLoseFat,
        .Exercises = schedule(2, {
            {{5592968}, {5276764}, {1012934}, {2017972}, {4882587}, {6247933}, {5119477}, {6061371}, {2662840}, {6341824}},
            {{7928291}, {8840425}, {4211797}, {1093641}, {4998260}, {4376750}, {2789398}, {6671066}, {9164776}, {5749878}},
            {{7928291}, {1030691}, {2017972}, {5932443}, {5532015}, {4554990}, {8971091}, {6061371}, {9342990}, {6319286}},
        }),
        .KeywordsCN = {"使身体线条更加紧致、健康、美丽"},
        .KeywordsEN = {"sculpting a tighter, healthier, and more beautiful physique"},
    };
}
// clang-format on

} // namespace

std::vector<RecommendProgram> programRows()
{
    // The order here decides the listing, not RoutineID: the IDs run 20002, 20003, 20007, 20006,
    // 20001, 20004. Since the ID is what a report of a viewed program carries, programs can change
    // places without touching it, and a new one needs an ID of its own to be told apart. A new
    // program's function must also be called here to be part of the result. Each call builds fresh
    // objects, so a pointer into one result does not refer to the next.
    return {forBeginners(), slimBack(), broadShoulders(), neckRelief(), strongCore(), fullBodyToning()};
}

} // namespace zelmora
