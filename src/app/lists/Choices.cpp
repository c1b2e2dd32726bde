#include "app/lists/Choices.h"

namespace zelmora {

void Choices::setTitles(const QStringList& titles)
{
    selectedIndex = -1;
    Data.ResetItems({titles.begin(), titles.end()});
    scrollTo(0);
}

void Choices::choose(int index)
{
    selectedIndex = index;
    refresh();
    onChosen.run(index);
}

void Choices::UpdateViewsHolder(SingleTextWithLineViewHolder& row, const QString& title)
{
    const bool isChosen = row.itemIndex() == selectedIndex;
    row.titleText->setText(title);
    row.titleText->setColor(isChosen ? chosenColor : otherColor);
    row.titleTextLine->setActive(isChosen);
    row.onClick([this, index = row.itemIndex()] { choose(index); });
}

} // namespace zelmora

#include "moc_Choices.cpp"
