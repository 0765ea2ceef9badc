#pragma once

#include <string>
#include <vector>

#include "host/Scene/DisplayLists/GJxDisplayList.h"
#include "host/Scene/DisplayLists/GJxDisplayListText.h"
#include "host/Kernel/Units/WNxUnitManager.h"
#include "host/Kernel/Units/WNxUnitSystem.h"
#include "tests/Support/TestPart.h"

/// The strings of the texts that a dimension drew, each in the list of its text box.
inline std::vector<std::u16string> DimensionTexts(const GJxDisplayList& list) {
  std::vector<std::u16string> texts;
  for (const auto& child : list.GetItemsOfKind<GJxDisplayList>()) {
    for (const auto& text : child->GetItemsOfKind<GJxDisplayListText>()) texts.push_back(text->GetString());
  }
  return texts;
}

/// A part that shows its lengths in centimetres, the unit that values are held in, so that dimensions show the values
/// that the tests give them.
struct CentimetrePart : TestPart {
  CentimetrePart() {
    WNxUnitManager::LookupUnitManager(Fragment())
        ->SetCurrentUnitSystem(WNxUnitSystem(WNxUnitMeter(0.01), WNxUnitDegree(), WNxUnitGram(1000)));
  }
};
