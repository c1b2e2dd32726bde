#pragma once

#include "platform/ui/controls/InputField.h"

#include <QString>

namespace zelmora {

/// The most of a text that a label lays out: as much as any field lets a person type, and far more than a screen holds.
constexpr qsizetype kLongestShownText = InputField::kLongestText;

/// A text as a label shows it. One longer than `longest` is cut at the last whole symbol within it and ends in an
/// ellipsis, so that a text that came from elsewhere, such as a name millions of characters long in old records, costs
/// no more to lay out than what can be seen of it.
QString shownText(const QString& text, qsizetype longest = kLongestShownText);

} // namespace zelmora
