#pragma once

#include <QString>

namespace zelmora {

/// A piece of gym equipment, under the key by which exercises and the equipment model name it.
struct Equipment {
    QString key;
    QString NameCN;
    QString NameEN;
};

} // namespace zelmora
