#pragma once

#include "platform/stage/model/ModelFile.h"

#include <QObject>

namespace zelmora {

/// A packaged model file, read off the main thread when it is first needed and kept for the rest of the run.
class ModelAsset : public QObject {
    Q_OBJECT
public:
    /// An address such as "models/human". Its last part is the object's name.
    ModelAsset(const QString& address, QObject* parent);

    /// Starts the reading, unless that has been done.
    void load();
    bool isLoaded() const { return m_state == State::Loaded; }

    /// Empty until it is loaded. A missing or damaged file is logged once, and counts as loaded and empty.
    const ModelFile& file() const { return m_file; }

signals:
    void loaded();

private:
    enum class State { Unread, Reading, Loaded };

    QString m_address;
    State m_state = State::Unread;
    ModelFile m_file;
};

} // namespace zelmora
