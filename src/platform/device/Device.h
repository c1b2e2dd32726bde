#pragma once

#include <QString>

namespace zelmora {

/// What the app may know of the machine it runs on.
class Device {
public:
    Device() = delete;

    static QString model();
    static QString name();
    /// "Desktop", or "Handheld" when the app behaves as a phone.
    static QString type();
    /// Made at random for a data folder and kept there. It signs the user in, so it says nothing of the machine.
    static QString uniqueIdentifier();
    static bool isNetworkReachable();
};

} // namespace zelmora
