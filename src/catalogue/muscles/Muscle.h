#pragma once

#include <QStringList>

namespace zelmora {

/// Whether a muscle has a packaged page in some language, and where.
enum class MusclePage { None, Packaged, InMusclesFolder };

/// One row of the muscle table.
struct Muscle {
    QString key;
    QString NameCN;
    QString NameEN;
    /// The two objects of the muscle model; both empty for a single muscle, whose object is named by its key.
    QString Left;
    QString Right;
    /// Outside encyclopedia articles; empty when there is none.
    QString BlogEN;
    QString BlogCN;
    MusclePage hasInfoEN = MusclePage::None;
    MusclePage hasInfoCN = MusclePage::None;
    /// Further search words, joined by commas.
    QString SearchKey;
    QString VideoEN;
    QString VideoCN;

    bool isPaired() const { return !Left.isEmpty(); }
    /// The muscle's objects in the muscle model, the left one first.
    QStringList objectNames() const { return isPaired() ? QStringList{Left, Right} : QStringList{key}; }
};

} // namespace zelmora
