/*
 * Supplies the list of training equipment, each piece with a key and its Chinese and English
 * names. It holds literals only and depends on no other state.
 */
#include "catalogue/data/Tables.h"

namespace zelmora {

// Gives the caller a vector of its own on each call, so changing one result doesn't affect the
// next.
std::vector<Equipment> equipmentRows()
{
    // A key can't be worked out from a name: "HyperextensionBench" is shown as "Roman Chair" and
    // "seat101" as "Small Seat". Capitals and underscores vary from key to key too, so copy a key
    // exactly as it stands. Chinese comes before English here, the reverse of the body-part rows,
    // and the initializers must keep to the order of the type's members.
    return {
        {.key = "Barbell_Curl", .NameCN = "曲杆杠铃", .NameEN = "Curl Barbell"},
        {.key = "Barbell", .NameCN = "杠铃", .NameEN = "Barbell"},
        {.key = "Dumbbell", .NameCN = "哑铃", .NameEN = "Dumbbell"},
        {.key = "seat101", .NameCN = "凳子", .NameEN = "Small Seat"},
        {.key = "Bench", .NameCN = "长凳", .NameEN = "Bench"},
        {.key = "InclinedBench", .NameCN = "上斜凳", .NameEN = "Inclined Bench"},
        {.key = "SM_ScottBench", .NameCN = "牧师凳", .NameEN = "Scott Bench"},
        {.key = "HyperextensionBench", .NameCN = "罗马椅", .NameEN = "Roman Chair"},
        {.key = "TBarRow", .NameCN = "T杠划船机", .NameEN = "T Bar Row"},
        {.key = "LegMachine", .NameCN = "倒蹬机", .NameEN = "Leg Machine"},
        {.key = "TheSmithMachine", .NameCN = "史密斯机", .NameEN = "Smith Machine"},
        {.key = "PowerTower", .NameCN = "力量塔", .NameEN = "Power Tower"},
        {.key = "CableCrossover", .NameCN = "龙门架", .NameEN = "Cable Cross over"},
        {.key = "LegCurlMachine", .NameCN = "曲腿肌", .NameEN = "Leg Curl Machine"},
        {.key = "hack_squat_machine", .NameCN = "哈克蹲腿机", .NameEN = "Hack Squat Machine"},
        {.key = "chest_press_machine", .NameCN = "推胸机", .NameEN = "Chest Press Machine"},
        {.key = "SitupBench", .NameCN = "仰卧起坐凳", .NameEN = "Situp Bench"},
        {.key = "declined_bench", .NameCN = "下斜凳", .NameEN = "Declined Bench"},
        {.key = "LatPullDown", .NameCN = "拉力器", .NameEN = "Lat Pull Down"},
    };
}

} // namespace zelmora
