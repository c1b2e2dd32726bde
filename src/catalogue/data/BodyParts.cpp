/*
 * Supplies the rows from which BodyPartTable builds its constant table at startup. Each row joins
 * a key and a built-in routine's number to a name and a short text in Chinese and in English. The
 * table keeps the order of the rows, so anything that walks it meets Biceps first and Neck last.
 * The code elsewhere picks the language; here both are always filled in, and a text left out would
 * show up as an empty string rather than as an error.
 */
#include "catalogue/data/Tables.h"

namespace zelmora {

// Builds a new vector on each call and keeps nothing. The keys must be distinct: KeyedTable::set
// lets a later row with the same key overwrite the earlier one in its place, without a word, and
// the table comes out one row short. The names must be distinct within each language as well,
// because getBodyPartKey returns the first row whose name matches and would never reach the
// second.
std::vector<BodyPart> bodyPartRows()
{
    // Fields must be given in the order in which BodyPart declares them, English name before
    // Chinese, or the row doesn't compile. Those left out keep their defaults: only Biceps sets
    // PlanExerciseCount, to 5, so getBodyPartExerciseCount gives 5 for it and 4 for Triceps. A
    // forgotten routineID would quietly become 0, while the present ones run from 10001 to 10012
    // without a gap. Neighbouring literals are joined with nothing between them, so an English
    // piece that breaks off between words needs its own trailing space. Qt reads these literals as
    // UTF-8, so the file must be saved in that encoding.
    return {
        {.key = "Body_Parts_Biceps",
         .NameEN = "Biceps",
         .NameCN = "二头肌",
         .routineID = 10001,
         .PlanExerciseCount = 5,
         .ShortContentCN = "多数人练二头肌，组数都不够。想练出效果，一次训练至少要做20组，每组都做到力竭："
                           "肘部固定，下放要慢，动作一变形，这一组就结束。",
         .ShortContentEN = "Few people give their biceps enough sets. An effective biceps workout takes at least "
                           "20, each taken to exhaustion: keep your elbows still, lower slowly, and end the set "
                           "when your form goes."},
        {.key = "Body_Parts_Triceps",
         .NameEN = "Triceps",
         .NameCN = "三头肌",
         .routineID = 10002,
         .ShortContentCN = "三头肌比二头肌更大，有三个头，需要从更多的角度去练。手臂自然下垂、"
                           "不发力时看上去粗不粗，主要就看它。",
         .ShortContentEN = "The triceps is a larger muscle than the biceps, and its three heads need training "
                           "from more angles. It is what makes an arm look big even when you are not flexing it."},
        {.key = "Body_Parts_Shoulder",
         .NameEN = "Shoulder",
         .NameCN = "肩部",
         .routineID = 10003,
         .ShortContentCN = "健美者追求的倒三角身材，靠的是宽阔、饱满的肩膀。用推举打基础，再用各个方向的平举，"
                           "把三角肌的前、中、后束都练到。",
         .ShortContentEN = "The V shape that bodybuilders work for rests on wide, fully developed shoulders. "
                           "Build them with presses, then round out the front, side and rear with raises."},
        {.key = "Body_Parts_Trapezius",
         .NameEN = "Trapezius",
         .NameCN = "斜方肌",
         .routineID = 10004,
         .ShortContentCN = "斜方肌起自颅骨后方和脊柱，向外止于肩胛骨和锁骨。它能上提、后缩、下沉并旋转肩胛骨，"
                           "也帮助头部后仰和转动。",
         .ShortContentEN = "The trapezius runs from the back of the skull and the spine out to the shoulder blade "
                           "and the collarbone. It lifts, draws back, lowers and rotates the shoulder blade, and "
                           "helps to tilt and turn the head."},
        {.key = "Body_Parts_Abs",
         .NameEN = "Abs",
         .NameCN = "腹肌",
         .routineID = 10005,
         .ShortContentCN = "线条分明的腹肌是身体处于最佳状态的标志。腰腹越紧致，胸部和大腿就显得越壮，"
                           "整个人的比例也越好看。",
         .ShortContentEN = "Well-defined abs are the sign of a body in top condition. A small, tight waist also "
                           "makes your chest and thighs look larger."},
        {.key = "Body_Parts_Back",
         .NameEN = "Back",
         .NameCN = "后背",
         .routineID = 10006,
         .ShortContentCN = "宽阔厚实的背部是好身材必不可少的部分，提起和搬运重物也全靠它。引体和下拉练宽度，"
                           "划船和硬拉练厚度。",
         .ShortContentEN = "A broad, thick back is essential to a good physique, and to lifting and carrying "
                           "anything heavy. Pull-ups and pull-downs build its width, rows and deadlifts its "
                           "thickness."},
        {.key = "Body_Parts_Butt",
         .NameEN = "Butt",
         .NameCN = "臀部",
         .routineID = 10007,
         .ShortContentCN = "臀肌是全身最大、最有力的肌肉，起身、跑跳都由它发力。结实的臀部让体态更挺拔，"
                           "也让人更自信。",
         .ShortContentEN = "The glutes are the largest and strongest muscles of the body, and drive every stride "
                           "and jump. Well trained, they do a great deal for how you look and how confident you "
                           "feel."},
        {.key = "Body_Parts_Chest",
         .NameEN = "Chest",
         .NameCN = "胸部",
         .routineID = 10008,
         .ShortContentCN = "厚实的胸部不是一个动作就能练成的。要变换卧推、飞鸟和俯卧撑的角度与握距，把胸肌的上部、"
                           "下部、内侧和外侧都练到。",
         .ShortContentEN = "No single exercise builds a deep chest. Vary the angle and grip of your presses, "
                           "flyes and push-ups to reach the upper, lower, inner and outer pectorals."},
        {.key = "Body_Parts_Forearm",
         .NameEN = "Forearm",
         .NameCN = "前臂",
         .routineID = 10009,
         .ShortContentCN = "前臂和小腿一样，整天都在工作，早已习惯了轻负荷，要用较大的重量才能刺激它生长。"
                           "循序渐进地加重，给手腕适应的时间。",
         .ShortContentEN = "Like the calves, the forearms work all day and are used to light loads, so it takes "
                           "fairly heavy weights to make them grow. Add weight gradually to give your wrists time "
                           "to adapt."},
        {.key = "Body_Parts_Low_Leg",
         .NameEN = "Low Leg",
         .NameCN = "小腿",
         .routineID = 10010,
         .ShortContentCN = "小腿是极具美感的部位，线条好看，整条腿才显得匀称。提踵时脚跟充分下放，"
                           "再踮到最高处停一下。",
         .ShortContentEN = "The calves are among the most aesthetic parts of the body, and finish the line of the "
                           "whole leg. Lower your heels all the way, and pause at the top of every raise."},
        {.key = "Body_Parts_Upper_Leg",
         .NameEN = "Upper Leg",
         .NameCN = "大腿",
         .routineID = 10011,
         .ShortContentCN = "大腿肌群是全身最大、最有力量的肌群。"
                           "前侧的股四头肌和后侧的腘绳肌主导着下半身的力量与外形，两侧都要练。",
         .ShortContentEN = "The thighs are the largest and most powerful muscle group you have. The quadriceps in "
                           "front and the hamstrings behind dominate the strength and shape of the lower body, so "
                           "train both."},
        {.key = "Body_Parts_Neck",
         .NameEN = "Neck",
         .NameCN = "脖子",
         .routineID = 10012,
         .ShortContentCN = "颈部由七节颈椎和周围的肌肉组成，支撑并转动头部，也保护着脊髓。"
                           "前侧的肌肉负责低头和转头，后侧的肌肉负责抬头并维持姿势。拉伸要轻柔缓慢；"
                           "颈部疼痛持续不退，请及时就医。",
         .ShortContentEN = "The neck is seven vertebrae and the muscles around them. It carries and turns the "
                           "head and protects the spinal cord. The muscles in front nod and turn the head; those "
                           "behind lift it and hold your posture.\nStretch gently and slowly, and see a doctor "
                           "about neck pain that lasts."},
    };
}

} // namespace zelmora
