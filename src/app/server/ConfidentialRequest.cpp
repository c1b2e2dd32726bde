#include "app/server/ConfidentialRequest.h"

#include "app/server/Server.h"
#include "platform/Log.h"

namespace zelmora::server {

void ConfidentialRequest::post(Http::Completion completion) const
{
    server::post(action, body, std::move(completion));
}

QString ConfidentialRequest::bodyWithoutCredentials() const
{
    JsonFields harmless = body;
    std::erase_if(harmless, [this](const auto& member) { return credentials.contains(member.first); });
    return toJsonBody(harmless);
}

QString ConfidentialRequest::describe(const HttpResult& result) const
{
    return concatenated(result.url, ", request: ", bodyWithoutCredentials(), ", Finished!, response: ", result.body);
}

} // namespace zelmora::server
