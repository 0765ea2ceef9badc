#pragma once

#include <array>

#include "host/Database/ZObInterface.h"
#include "host/Utility/HBxPrompter.h"

inline constexpr HBxGUID HBxGuidForOZxErrorNotice = HBxGUID::FromName("OZxErrorNotice");

/// How code without a user interface tells the user of an error.
class OZxErrorNotice : public OZxInterfaceFor<HBxGuidForOZxErrorNotice> {
 public:
  /// Gives the button that the user chose, or 0 when nothing was shown.
  virtual int32_t Notify(std::u16string_view message) const = 0;
  /// Asks even while prompting is off. The arguments fill the "{}" fields of the message.
  virtual HBxPrompter::Answer Prompt(std::u16string_view message,
                                     std::array<std::u16string_view, 3> arguments) const = 0;
};
