#pragma once

namespace zelmora {

/// Copies the user's routines to the app's server. No screen starts this.
class LocalRemoteDBManager {
public:
    /// Sends each routine that has no server id, and keeps the id that comes back. Does nothing when signed out.
    void SendWorkoutroutineToRemoteDB() const;
};

} // namespace zelmora
