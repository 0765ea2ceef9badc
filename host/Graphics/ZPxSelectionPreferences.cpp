/*
 * Holds the one set of selection options, created on first use.
 */
#include "host/Graphics/ZPxSelectionPreferences.h"

ZPxSelectionPreferences& ZPxSelectionPreferences::GetSelectionPreferences() {
  static ZPxSelectionPreferences preferences;
  return preferences;
}
