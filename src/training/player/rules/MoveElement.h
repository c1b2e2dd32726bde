#pragma once

#include <vector>

namespace zelmora {

/// Takes the element at `from` out and puts it in again so that it stands at `to`.
template <class Element>
void moveElement(std::vector<Element>& elements, int from, int to)
{
    Element moved = std::move(elements.at(from));
    elements.erase(elements.begin() + from);
    elements.insert(elements.begin() + to, std::move(moved));
}

} // namespace zelmora
