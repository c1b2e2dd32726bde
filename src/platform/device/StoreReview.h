#pragma once

#include "platform/Log.h"

namespace zelmora {

/// The store's review prompt. The desktop has no store, so a request is only logged and counted.
class StoreReview {
public:
    void request()
    {
        ++m_requestCount;
        logInfo("The store's review prompt was requested");
    }

    int requestCount() const { return m_requestCount; }

private:
    int m_requestCount = 0;
};

} // namespace zelmora
