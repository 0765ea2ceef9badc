#pragma once

#include <string>
#include <vector>

#include "host/Scene/DisplayLists/GJxDisplayList.h"
#include "host/Scene/DisplayLists/GJxDisplayListText.h"

/// The strings of the texts that a dimension drew, each in the list of its text box.
inline std::vector<std::u16string> DimensionTexts(const GJxDisplayList& list) {
  std::vector<std::u16string> texts;
  for (const auto& child : list.GetItemsOfKind<GJxDisplayList>()) {
    for (const auto& text : child->GetItemsOfKind<GJxDisplayListText>()) texts.push_back(text->GetString());
  }
  return texts;
}
