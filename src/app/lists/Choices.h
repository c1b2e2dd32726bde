#pragma once

#include "app/FitnessApplication.h"
#include "app/lists/SingleTextWithLineViewHolder.h"
#include "platform/ui/controls/RecyclingList.h"

#include <QStringList>

namespace zelmora {

/// A list of texts of which one is chosen, coloured and underlined: tabs, or the rows beside a chart.
class Choices : public RecyclingList {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Controls belong to their screen.")
public:
    using RecyclingList::RecyclingList;

    QColor chosenColor = App::baseColor;
    QColor otherColor = App::baseColor3;

    /// Shows the texts from the start, with none chosen.
    void setTitles(const QStringList& titles);

    /// Marks it and runs onChosen, as a tap on it does.
    void choose(int index);
    Action<int> onChosen;

private:
    void UpdateViewsHolder(SingleTextWithLineViewHolder& row, const QString& title);

    int selectedIndex = -1;
    ListData<QString, SingleTextWithLineViewHolder> Data{this, std::bind_front(&Choices::UpdateViewsHolder, this)};
};

} // namespace zelmora
