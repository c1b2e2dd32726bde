#pragma once

#include "catalogue/muscles/Muscle.h"
#include "source/SourceLine.h"

#include <QStringList>

#include <map>
#include <vector>

namespace zelmora::bake {

/// The pages that the muscle table promises, by path. Throws `BakeError` when the facts for one are missing.
///
/// The facts of a muscle are written as below; a fact may go on in lines indented under it.
///
///     muscle soleus
///         EN
///             lies       A broad, flat muscle under the gastrocnemius.
///             origin     …
std::map<QString, QString> musclePages(const std::vector<Muscle>& muscles, const std::vector<SourceLine>& facts,
                                       const QString& pageTemplate);

/// Writes `pages/`: the muscle pages, the training guides and their style sheet.
void bakePages(const QStringList& arguments);

} // namespace zelmora::bake
