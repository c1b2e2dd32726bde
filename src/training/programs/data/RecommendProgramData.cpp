/*
 * Holds the one table of built-in programs, looks programs up by id and exchanges usage figures
 * with the server. GetTrainedCount only sends the request; onTrainedCounts later writes the answer
 * into the same table, so a count may still be kUnknownCount when it is read.
 */
#include "training/programs/data/RecommendProgramData.h"

#include "app/FitnessApplication.h"
#include "app/server/Server.h"
#include "platform/Log.h"
#include "platform/device/Device.h"
#include "training/programs/data/ProgramTable.h"

#include <algorithm>
#include <array>

namespace zelmora {
namespace {

void onTrainedCounts(const HttpResult& result)
{
    if (!server::succeeded(result))
        return;
    server::logExchange(result);
    // A body that is not a JSON object counts as an empty one, so no program changes.
    const QJsonObject counts = result.json().value_or(QJsonObject());
    for (RecommendProgram& program : RecommendProgramData::Data) {
        const QJsonValue count = counts[QString::number(program.RoutineID)];
        if (count.isUndefined())
            continue;
        if (!count.isDouble())
            break;
        // A number that is not whole, such as 12.5, leaves the count as it was.
        program.trainedPeopleCount = count.toInteger(program.trainedPeopleCount);
    }
}

} // namespace

std::vector<RecommendProgram> RecommendProgramData::Data = programRows();

const RecommendProgram* RecommendProgramData::find(int routineID)
{
    const auto program = std::ranges::find(Data, routineID, &RecommendProgram::RoutineID);
    return program == Data.end() ? nullptr : &*program;
}

QString RecommendProgramData::GetProgramName(int routineID)
{
    if (const RecommendProgram* program = find(routineID))
        return program->GetName(false);
    logError("Can't find RecommendProgram: ", routineID);
    return {};
}

void RecommendProgramData::GetTrainedCount()
{
    server::get("program_trained_count", onTrainedCounts);
}

void RecommendProgramData::report(Event event, int routineID)
{
    // Indexed by the value of Event, so the names must keep the order of its enumerators.
    constexpr std::array kActions{"program_view_detail", "program_start", "program_add_to_my", "program_finished"};
    const JsonFields body{{"program_id", QString::number(routineID)},
                          {"country", FitnessApplication::country},
                          {"device", Device::model()}};
    if (event != Event::Finished)
        logInfo("program_view_detail, json data: ", toJsonBody(body));
    server::report(kActions.at(qToUnderlying(event)), body);
}

} // namespace zelmora
