#pragma once

#include "platform/Log.h"

#include <functional>

namespace zelmora {

/// What a control does on some input of the user. A control has one action for each input: setting another replaces
/// it, so a recycled row or the shared dialog never keeps the action of its earlier content.
template <class... Arguments>
class Action {
public:
    void operator()(std::function<void(Arguments...)> action) { m_action = std::move(action); }

    /// A failure is logged here, since it must not unwind through QML.
    void run(Arguments... arguments) const
    {
        // A copy, because an action often replaces itself.
        if (const auto action = m_action)
            guarded([&] { action(arguments...); });
    }

private:
    std::function<void(Arguments...)> m_action;
};

} // namespace zelmora
