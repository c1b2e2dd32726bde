#include "catalogue/data/texts/ExerciseTexts.h"

namespace zelmora {

std::vector<ExerciseTexts> neckTexts()
{
    // clang-format off
    return {
        // Lateral neck tilt
        {
            .ExerciseID = 2680518,
            .StartPosCN = {
                "身体直立，目视前方，双肩放松下沉。",
            },
            .HowToCN = {
                "把一侧耳朵慢慢靠向同侧肩膀。",
                "对侧颈部有拉伸感时保持，回正后换边。",
            },
            .TipsCN = {
                "脸始终朝前，不要转头。",
                "不要抬肩去够耳朵。",
            },
            .StartPosEN = {
                "Stand tall, look ahead and let your shoulders drop.",
            },
            .HowToEN = {
                "Tip one ear slowly toward the shoulder on that side.",
                "Hold the stretch, come back to the centre, then go the other way.",
            },
            .TipsEN = {
                "Keep your nose pointing forward.",
                "Do not lift the shoulder to meet your ear.",
            },
        },
        // Neck flexion and rotation
        {
            .ExerciseID = 6157243,
            .StartPosCN = {
                "挺直后背，把头向一侧转约四十五度。",
            },
            .HowToCN = {
                "保持这个角度低头，看向腋窝。",
                "感到后颈斜侧被拉开时停住，两边都要做。",
            },
            .TipsCN = {
                "对侧肩膀向下沉，才能拉到肩胛提肌。",
            },
            .StartPosEN = {
                "With your back straight, turn your head about forty-five degrees to one side.",
            },
            .HowToEN = {
                "From there, nod down as if looking into your armpit.",
                "Stay where the back corner of your neck stretches, and repeat on the other side.",
            },
            .TipsEN = {
                "Keep the opposite shoulder low to reach the muscle that lifts the shoulder blade.",
            },
        },
        // Four Way Nod
        {
            .ExerciseID = 7856763,
            .HowToCN = {
                "坐直，缓慢地低头、抬头，再向左、向右侧头，每个方向做完都先回正。",
            },
            .TipsCN = {
                "后仰的幅度要小，出现头晕就停下。",
            },
            .BenefitsCN = {
                "依次向前、后、左、右轻轻点头，能活动到颈部四周的肌肉。",
                "便于发现哪个方向比较僵硬。",
            },
            .BenefitsEN = {
                "Nodding gently forward, back and to each side moves the muscles all round the neck.",
                "Shows you which direction has grown stiff.",
            },
        },
        // bi-directional head
        {
            .ExerciseID = 7249870,
            .StartPosCN = {
                "坐在椅子上，双手放在腿上，下巴保持水平。",
            },
            .HowToCN = {
                "慢慢转头看向一侧肩后，停两秒，再转向另一侧。",
            },
            .TipsCN = {
                "肩膀和胸口朝前不动，不要猛地甩头。",
            },
        },
        // neck back and forth
        {
            .ExerciseID = 3581508,
            .StartPosCN = {
                "坐正，头顶向上延伸，眼睛平视。",
            },
            .HowToCN = {
                "让头水平地向前平移一点。",
                "再向后收，像挤出双下巴一样，停两秒。",
            },
            .TipsCN = {
                "这是平移而不是点头，重点放在向后收的那一下。",
            },
            .BenefitsCN = {
                "头部前后平移能唤醒颈部深层的屈肌。",
                "缓解长时间探头看屏幕带来的后颈紧张。",
            },
            .BenefitsEN = {
                "Gliding the head forward and back wakes up the deep muscles at the front of the neck.",
                "Eases the tension that comes from craning at a screen.",
            },
        },
        // neck stretch
        {
            .ExerciseID = 3365289,
            .StartPosCN = {
                "坐稳，放松肩膀，下巴轻轻垂向胸口。",
            },
            .HowToCN = {
                "让头缓慢地画圆，经过后方时只微微抬起，几圈之后换方向。",
            },
            .TipsCN = {
                "圈要小而慢，不要把头完全倒向后方，疼痛或眩晕时立即停止。",
            },
            .BenefitsCN = {
                "缓慢的小幅绕环把低头、侧屈和转动连在一起，减轻颈部僵硬。",
                "可以作为肩部训练前温和的准备活动。",
            },
            .BenefitsEN = {
                "Small, slow circles blend bending and turning to work stiffness out of the neck.",
                "Makes a gentle lead-in to shoulder training.",
            },
        },
        // assisted neck tilt
        {
            .ExerciseID = 7832897,
            .StartPosCN = {
                "坐好，一只手绕过头顶，放在对侧耳朵上方。",
            },
            .HowToCN = {
                "借助手的重量，把头轻轻带向抬手一侧的肩膀。",
                "保持后先松手，再把头回正，换另一侧。",
            },
            .TipsCN = {
                "手只是搭着，绝不要用力扳。",
                "手臂出现麻木或刺痛时，马上停止。",
            },
            .StartPosEN = {
                "Sit and reach one hand over your head to rest above the opposite ear.",
            },
            .HowToEN = {
                "Let the weight of that hand guide your head toward the raised arm's shoulder.",
                "After the hold, let go before you lift your head, then change hands.",
            },
            .TipsEN = {
                "The hand only rests there. Never pull.",
                "Stop at once if you feel numbness or tingling down your arm.",
            },
        },
    };
    // clang-format on
}

} // namespace zelmora
