/*
 * Reports usage events to the server and gives access to the signed-in user, whom the account view
 * holds.
 */
#include "app/FitnessApplication.h"

#include "account/AccountView.h"
#include "app/GameObjectManager.h"
#include "app/server/Server.h"
#include "platform/device/Device.h"
#include "platform/storage/SaveFile.h"

namespace zelmora {

void FitnessApplication::LogEvent(const QString& eventName)
{
    server::report("log_event", {{"user_id", signedInUserID()},
                                 {"event_name", eventName},
                                 {"device", Device::model()},
                                 {"country", country},
                                 {"session_id", sessionID}});
}

// Points into the account view's optional, so the result is valid only until that user is replaced
// or reset; fetch it anew rather than keeping it.
User* FitnessApplication::signedInUser()
{
    std::optional<User>& user = gameObjectManager->accountView->user;
    return user ? &*user : nullptr;
}

QString FitnessApplication::signedInUserID()
{
    const User* user = signedInUser();
    return user ? QString::number(user->user_id) : QString("");
}

// With nobody signed in there is nothing to save, and that counts as success.
bool FitnessApplication::saveSignedInUser()
{
    const User* user = signedInUser();
    return !user || saveFileSettings->save(User::kSaveKey, user->toJson());
}

} // namespace zelmora
